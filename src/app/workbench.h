#pragma once
// Everything of one main window: the circuit, its document, the editor,
// compiler, simulation, motor and print state, and what the window shows.

#include <string>

#include "app/desktop.h"
#include "app/string_table.h"
#include "app/ui_state.h"
#include "compiler/compiler_state.h"
#include "editor/editor_state.h"
#include "model/circuit.h"
#include "model/document_state.h"
#include "motor/motor_state.h"
#include "print/print_state.h"
#include "sim/sim_state.h"

namespace veltro {

inline constexpr const char* kAppTitle = "Veltro";
inline constexpr const char* kCaptionPrefix = "Veltro 1.0 - ";
inline constexpr int kVersionMajor = 1, kVersionMinor = 0, kVersionRevision = 1;

class Workbench {
  public:
    explicit Workbench(Desktop& d);
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    Desktop& desktop;
    StringTable strings;
    int cur_lang = 0;
    std::string untitled_caption; // "Veltro 1.0 - " + entry 33 of the current language

    Circuit c;
    DocumentState doc;
    UiState ui;
    EditorState ed;
    CompilerState comp;
    SimState sim;
    MotorState motor;
    PrintState print;

    // Modes.
    int running = 0;   // -1 in run mode
    int drawing = 0;   // -1 while a wire is drawn
    int placing_k = 0; // -1 while a placed component follows the cursor

    // Entry n of the string table in the current language.
    const std::string& str(int n) const { return strings.at(cur_lang, n); }

    // The start-up steps of the main window.
    void Form_Load();
};

} // namespace veltro
