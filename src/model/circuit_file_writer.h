#pragma once
// Writing the circuit file.

#include <optional>
#include <string>
#include <string_view>

namespace veltro {

class Circuit;
struct FileContents;
struct CircuitFileData;

// The whole file for the current document, sections 1 to 16, in CP1254 with
// CR LF line ends, into `bytes`. The stamp line holds f.save_stamp as it
// stands. Returns why the document cannot be written when a text holds what
// no string field can (a double quote, a line break, a character without a
// CP1254 byte) or the file would break a limit the reader keeps; `bytes` is
// then not a file to keep. Nothing is left out silently.
std::optional<std::string> Write_Circuit_File(const FileContents& f, std::string& bytes);

// Write_Circuit_File's bytes alone, for documents whose texts are known to
// be writable (tests, comparisons); what cannot be written is left out.
std::string Write_Circuit_Text(const FileContents& f);

// The file's bytes for what a circuit file holds (as Capture_Circuit_Data takes it).
std::string Write_Circuit_Data(const CircuitFileData& d);

// "Tarvo. ver:1.0.1 Last saved: " followed by `now`.
std::string Save_Stamp(const std::string& now);

// Position in the lamp palette of lamp i's colour (0 if none).
int Lamp_Colour(const Circuit& c, int i);

} // namespace veltro
