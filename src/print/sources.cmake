# Files of src/print.
list(APPEND VELTRO_CORE_SOURCES
    print/control_picture.cpp
    print/print_layout.cpp
    print/print_commands.cpp
    print/page_output.cpp
    print/parts_texts.cpp
    print/parts_list.cpp
    print/parts_picture.cpp
    print/timing_picture.cpp
)
list(APPEND VELTRO_GUI_SOURCES
    print/page_painter.cpp
    print/qt_page_output.cpp
    print/png_bands.cpp
    print/dialog_artwork.cpp
    print/print_dialog_parts.cpp
    print/print_dialog.cpp
    print/timing_painter.cpp
)
