# Files of src/app.
list(APPEND VELTRO_CORE_SOURCES
    app/language.cpp
    app/workbench.cpp
    app/document_commands.cpp
    app/history.cpp
    app/drawing_key.cpp
    app/undo_commands.cpp
    app/app_texts.cpp
    app/fault_explanations.cpp
    app/run_stop.cpp
    app/status_line.cpp
    app/surface_router.cpp
    app/commands.cpp
    app/check_report.cpp
    app/step_script.cpp
    app/step_player.cpp
    app/check_cli.cpp
    app/view_zoom.cpp
    app/shipped_files.cpp
    app/lessons.cpp
    app/recent_files.cpp
    app/help_pages.cpp
    app/compile_watch.cpp
)
list(APPEND VELTRO_GUI_SOURCES
    app/toolbar_icons.cpp
    app/qt_desktop.cpp
    app/qt_translations.cpp
    app/compile_progress.cpp
    app/main_form_widget.cpp
    app/main_window.cpp
    app/main_window_view.cpp
    app/about_window.cpp
    app/help_window.cpp
    app/file_menu_extras.cpp
)
