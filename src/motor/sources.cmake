# Files of src/motor.
