#pragma once
// Everything of one main window: the circuit, its document, the editor,
// compiler, simulation, motor and print state, and what the window shows.

#include <string>

#include "app/fault_pick.h"
#include "app/history.h"
#include "app/meter_tool.h"
#include "app/run_panel.h"
#include "compiler/compile_env.h"
#include "editor/editor_env.h"
#include "editor/ladder_scene.h"
#include "model/circuit_file_contents.h"
#include "model/document_state.h"
#include "model/program_info.h"
#include "model/string_table.h"
#include "motor/motor_env.h"
#include "print/print_state.h"
#include "sim/run_log.h"
#include "sim/sim_env.h"

namespace veltro {

class Workbench final : public RunExit, public ChangeMark, public EditorHost, public FaultReport {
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
    History history;
    RunLog run_log; // the record of the run told in the interface language
    WhyNote why;
    MeterTool meter;      // the virtual meter in a run
    FaultPick fault_pick; // a click on the drawing that chooses a fault

    int running = 0;       // -1 in run mode
    long run_drawing = -1; // the history's state the last run was of

    // Entry n of the string table in the current language.
    const std::string& str(int n) const { return strings.at(cur_lang, n); }

    // The start-up steps of the main window.
    void Form_Load();

    // Each subsystem is handed only the part of the window it works on.
    Texts texts() const { return Texts{strings, cur_lang}; }
    operator CompileEnv() { return {c, comp, desktop, running, *this, *this}; }
    operator MotorEnv() {
        return {motor, ui, texts(), desktop, running, *this, *this, ed.Combo1.items, *this};
    }
    operator SimEnv() { return {c, comp, sim, running, ui.MousePointer, *this, motor}; }
    operator EditorEnv() { return {c, ed, ui, desktop, texts(), *this, *this, running}; }
    operator LadderScene() const { return {c, ed, ui, running}; }
    operator FileContents() {
        return {c,
                ed.Combo1.items,
                ed.rung_y_max,
                motor.motor_type,
                motor.M_option.Left,
                motor.M_option.Top,
                motor.motor_k_label,
                doc.save_stamp};
    }

    // A fault inside a run leaves run mode as Stop does.
    void Leave_Run() override;
    // Outlines the parts and shows the box with its plain sentence.
    void Report_Fault(const std::string& text, const std::string& title,
                      const FaultParts& parts) override;
    void Mark_Changed() override;

    // The motor panel's share of the coil list, for the editor.
    void Rename_Motor_Slots(const std::string& old_name, const std::string& new_name) override;
    void Motor_Slots_Follow_Coil_List() override;
    void Motor_Slots_Drop_Coil(int position) override;
    void Motor_Ok() override;
};

} // namespace veltro
