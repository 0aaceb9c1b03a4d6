#include "motor/motor_state.h"

#include "model/circuit_file_check_limits.h"
#include "motor/motor_picture_builder.h"

namespace veltro {

// The file stores a position in the panel's list.
static_assert(kFileMotorCircuits == kMotorCircuits);

MotorState::MotorState() {
    M_option.Label8.Caption = " << ";
    M_option.Label8_LeftTwips = 5775 - 370;
    Load_Motor_Pictures(*this);
}

} // namespace veltro
