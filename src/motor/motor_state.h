#pragma once
// The motor circuit panel and the motor circuit's run state, as plain data.

#include <array>
#include <string>

#include "editor/editor_state.h"
#include "model/controls.h"

namespace veltro {

inline constexpr int kMotorCircuits = 10; // list positions 0..9

struct MotorPanel {
    // Position in grid units; size in units (width) as the collapse rule uses it.
    float Left = 24, Top = 1.6f;
    float Width = 5775.0f / 150.0f, Height = 4335.0f / 150.0f;
    bool Visible = false;
    Rgb BackColor = colors::kPanelGrey;

    LabelCtl Label9;  // title text
    LabelCtl Label8;  // the collapse/expand toggle
    float Label8_LeftTwips = 0;
    LabelCtl label3;  // name of the circuit selected in the list
    std::array<bool, kMotorCircuits> Motor_Visible{}; // picture boxes Motor(0..9)
    std::string Frame1_Caption;
    ListCtl List1;
    std::array<ListCtl, 3> Combo2;
    std::string Command1_Caption; // OK
    std::string Command2_Caption; // Cancel
};

struct MotorState {
    MotorPanel M_option;
    int motor_type = 0;
    std::array<std::string, 3> motor_k_label;
    std::array<int, 3> motor_k_state{};
    std::array<int, 3> relay_x{};
    int motor_step = 40;
    float drag_x = 0, drag_y = 0;
    // The slot name labels of the diagrams, as their captions.
    std::array<std::string, 3> slot_caption{"Empty 1", "Empty 2", "Empty 3"};

    MotorState() {
        M_option.Label8.Caption = " << ";
        M_option.Label8_LeftTwips = 5775 - 370;
    }
};

} // namespace veltro
