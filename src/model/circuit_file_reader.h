#pragma once
// Reading a circuit file into a fresh CircuitFileData, without touching any
// document.

#include <optional>
#include <string_view>

#include "model/circuit_file_data.h"

namespace veltro {

// Reads every section, checking the form of each field and the capacity of
// each count and stack depth. Both layouts are read: with the stamp line, and
// the older one that begins with the header.
std::optional<FileError> Parse_Circuit_Text(std::string_view bytes, CircuitFileData& out);

// Parse_Circuit_Text, then Check_Circuit_Data: nullopt when the circuit can
// be opened.
std::optional<FileError> Read_Circuit_Text(std::string_view bytes, CircuitFileData& out);

} // namespace veltro
