# Files of src/print.
list(APPEND VELTRO_CORE_SOURCES
    print/print_commands.cpp
)
