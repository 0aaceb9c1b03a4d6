# Files of src/print.
