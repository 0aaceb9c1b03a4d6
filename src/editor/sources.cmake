# Files of src/editor.
list(APPEND VELTRO_CORE_SOURCES
    editor/editor_state.cpp
    editor/editor_commands.cpp
)
list(APPEND VELTRO_GUI_SOURCES
)
