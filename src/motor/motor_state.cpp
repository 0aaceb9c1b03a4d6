#include "motor/motor_state.h"

#include "motor/motor_picture_builder.h"

namespace veltro {

MotorState::MotorState() {
    M_option.Label8.Caption = " << ";
    M_option.Label8_LeftTwips = 5775 - 370;
    Load_Motor_Pictures(*this);
}

} // namespace veltro
