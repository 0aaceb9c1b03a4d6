# Files of src/editor.
list(APPEND VELTRO_CORE_SOURCES
    editor/editor_state.cpp
    editor/editor_commands.cpp
    editor/surface_events.cpp
    editor/hover_look.cpp
    editor/rails.cpp
    editor/zoom_steps.cpp
)
list(APPEND VELTRO_GUI_SOURCES
    editor/symbols.cpp
    editor/plane_view.cpp
    editor/ladder_painter.cpp
    editor/scene_snapshot.cpp
)
