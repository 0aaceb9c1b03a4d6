# Files of src/compiler.
list(APPEND VELTRO_CORE_SOURCES
    compiler/run_stop.cpp
)
