# Files of src/model.
list(APPEND VELTRO_CORE_SOURCES model/cp1254.cpp)
