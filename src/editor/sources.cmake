# Files of src/editor.
list(APPEND VELTRO_CORE_SOURCES
    editor/editor_state.cpp
    editor/editor_texts.cpp
    editor/surface_events.cpp
    editor/hover_look.cpp
    editor/rails.cpp
    editor/zoom_steps.cpp
    editor/hover.cpp
    editor/crossings.cpp
    editor/drag_tidy.cpp
    editor/segment_ops.cpp
    editor/placement.cpp
    editor/set_down_room.cpp
    editor/properties.cpp
    editor/name_box.cpp
    editor/coil_list.cpp
    editor/time_box.cpp
    editor/name_rules.cpp
    editor/lamp_colour.cpp
    editor/terminals.cpp
    editor/wire_drawing.cpp
    editor/wire_ends.cpp
    editor/end_draw.cpp
    editor/wire_abandon.cpp
    editor/selection.cpp
    editor/deletion.cpp
    editor/unused_nodes.cpp
    editor/moving.cpp
    editor/drag_steps.cpp
)
list(APPEND VELTRO_GUI_SOURCES
    editor/symbols.cpp
    editor/plane_view.cpp
    editor/ladder_painter.cpp
    editor/scene_snapshot.cpp
    editor/editor_boxes.cpp
)
