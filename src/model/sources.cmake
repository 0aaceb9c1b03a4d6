# Files of src/model.
list(APPEND VELTRO_CORE_SOURCES
    model/cp1254.cpp
    model/rgb.cpp
    model/val.cpp
    model/circuit.cpp
    model/coil_links.cpp
    model/string_table.cpp
    model/circuit_file_number.cpp
    model/circuit_file_fields.cpp
    model/circuit_file_reader.cpp
    model/circuit_file_check.cpp
    model/drawing_at_rest.cpp
    model/circuit_file_capture.cpp
    model/circuit_file_writer.cpp
    model/circuit_file_apply.cpp
    model/circuit_file_io.cpp
    model/circuit_file_replace.cpp
    model/file_reasons.cpp
    model/file_message_texts.cpp
    model/disk_mark.cpp
    model/hidden_faults.cpp
    model/fault_section.cpp
    model/fault_carry.cpp
    model/sha256.cpp
    model/fault_lock.cpp
)
