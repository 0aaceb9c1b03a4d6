#pragma once
// What the motor panel and the motor animation reach: their own state, the
// window's motor button, menu item and surface size, the texts, the message
// boxes and fault boxes, the run that a motor fault ends, the document's unsaved mark and
// the coil list that the slot lists offer.

#include <string>
#include <vector>

#include "model/change_mark.h"
#include "model/desktop.h"
#include "model/fault_report.h"
#include "model/run_exit.h"
#include "model/texts.h"
#include "model/ui_state.h"
#include "motor/motor_state.h"

namespace veltro {

struct MotorEnv {
    MotorState& motor;
    UiState& ui;
    Texts texts;
    Desktop& desktop;
    int& running; // -1 while the run goes on
    RunExit& exit;
    ChangeMark& mark;
    const std::vector<std::string>& coil_names;
    FaultReport& faults;

    const std::string& str(int n) const { return texts.str(n); }
};

} // namespace veltro
