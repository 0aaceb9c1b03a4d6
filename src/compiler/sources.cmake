# Files of src/compiler.
