# Files of src/app.
list(APPEND VELTRO_CORE_SOURCES
    app/string_table.cpp
    app/language.cpp
    app/workbench.cpp
    app/commands.cpp
    app/check_cli.cpp
)
list(APPEND VELTRO_GUI_SOURCES
    app/symbols.cpp
    app/toolbar_icons.cpp
    app/qt_desktop.cpp
    app/main_form_widget.cpp
    app/main_window.cpp
    app/about_window.cpp
)
