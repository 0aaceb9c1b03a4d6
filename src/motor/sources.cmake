# Files of src/motor.
list(APPEND VELTRO_CORE_SOURCES
    motor/motor_state.cpp
    motor/motor_picture_builder.cpp
    motor/motor_pictures_single_phase.cpp
    motor/motor_pictures_three_phase.cpp
    motor/motor_pictures_starters.cpp
    motor/motor_panel.cpp
    motor/motor_panel_layout.cpp
    motor/motor_animation.cpp
    motor/motor_look.cpp
    motor/phase_loss.cpp
)
list(APPEND VELTRO_GUI_SOURCES
    motor/motor_diagram_painter.cpp
    motor/motor_panel_widget.cpp
)
