#pragma once
// The field layer of the circuit file: splitting the bytes into fields and
// taking them one by one in the forms the sections ask for.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/circuit_file_data.h"

namespace veltro {

struct FileField {
    std::string_view text; // blanks trimmed, quotes removed; CP1254 bytes
    bool quoted = false;
    int line = 0;
};

// Thrown inside the reader; the reader turns it into its result.
struct FileFailure {
    FileError error;
};

// Fields end at a comma or a line end (CR LF, LF or CR); blanks around a
// field are skipped and a quoted field runs to its closing quote. Blank
// lines hold no field. The fields view `bytes`, which must outlive them;
// line_count receives the number of lines. Throws FileFailure for a quote
// left open or text after a closing quote.
std::vector<FileField> Split_Fields(std::string_view bytes, int& line_count);

class FieldReader {
  public:
    explicit FieldReader(std::vector<FileField> fields, int line_count);

    // Names what is being read, for the message when the file ends early.
    void section(const char* name) { section_ = name; }
    bool at_end() const { return pos_ >= fields_.size(); }
    // The line of the next field (the line after the last at the end).
    int next_line() const;
    // The line of the field taken last.
    int line() const { return line_; }

    // Takes the next field if its text is `text`, quoted or not.
    bool take_if(std::string_view text);
    bool next_is_number() const;
    // The integer part of a number, in [min, max].
    int integer_part(int min, int max);
    // A whole number in [min, max]; "3" and "3.0" alike.
    int whole(int min = -32768, int max = 32767);
    // A real in the file's number range.
    float real();
    // A string, quoted or not, as UTF-8.
    std::string text();
    // A count line: a whole number from 0 to capacity.
    int count(int capacity, const char* what);
    // A stack depth of the header, from 0 to capacity.
    int depth(int capacity, const char* stack);

    [[noreturn]] void fail(int line, std::string text) const;

  private:
    const FileField& take();
    double number();

    std::vector<FileField> fields_;
    std::size_t pos_ = 0;
    int line_count_ = 0;
    int line_ = 0;
    std::string_view last_;
    const char* section_ = "";
};

} // namespace veltro
