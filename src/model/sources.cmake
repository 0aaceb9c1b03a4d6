# Files of src/model.
list(APPEND VELTRO_CORE_SOURCES
    model/cp1254.cpp
    model/rgb.cpp
    model/circuit.cpp
    model/document.cpp
)
