# Files of src/schematic.
list(APPEND VELTRO_CORE_SOURCES
    schematic/rung_table.cpp
    schematic/xref_table.cpp
    schematic/schematic_notes.cpp
    schematic/terminal_marks.cpp
    schematic/note_room.cpp
    schematic/wire_table.cpp
)
