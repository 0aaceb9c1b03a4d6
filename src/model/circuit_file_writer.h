#pragma once
// Writing the circuit file.

#include <string>
#include <string_view>

namespace veltro {

class Circuit;
struct FileContents;

// The whole file for the current document, sections 1 to 16, in CP1254 with
// CR LF line ends. The stamp line holds f.save_stamp as it stands.
std::string Write_Circuit_Text(const FileContents& f);

// A string field's contents in CP1254, without what no string field can
// hold: a double quote, a line break, a character without a CP1254 byte.
// Names are refused where they are typed; this keeps any other text from
// producing a file the reader refuses.
std::string Writable_Text(std::string_view utf8);

// "Tarvo. ver:1.0.1 Last saved: " followed by `now`.
std::string Save_Stamp(const std::string& now);

// Position in the lamp palette of lamp i's colour (0 if none).
int Lamp_Colour(const Circuit& c, int i);

} // namespace veltro
