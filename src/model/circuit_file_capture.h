#pragma once
// What the circuit file holds of a document, taken straight from it.

#include <optional>
#include <string>
#include <string_view>

#include "model/circuit_file_data.h"

namespace veltro {

struct FileContents;

// Exactly what reading the file written for `f` gives (with every line 0):
// the same entries, reals rounded as their text, texts as they come back.
// Returns why the document cannot be written, as Write_Circuit_File does
// (except the file's size, which only writing knows); `d` then holds the
// texts without what cannot be written. Lets the undo history hold a state
// without writing and reading the text.
std::optional<std::string> Capture_Circuit_Data(const FileContents& f, CircuitFileData& d);

// `utf8` in CP1254 into `bytes`, leaving out what no string field can hold;
// the first such thing described for a message, nullopt when there is none.
std::optional<std::string> Field_Bytes(std::string_view utf8, std::string& bytes);

} // namespace veltro
