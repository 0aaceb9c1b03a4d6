# Files of src/motor.
list(APPEND VELTRO_CORE_SOURCES
    motor/motor_panel.cpp
)
