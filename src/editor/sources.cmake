# Files of src/editor.
