# Files of src/app.
list(APPEND VELTRO_CORE_SOURCES app/string_table.cpp)
