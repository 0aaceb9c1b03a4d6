#pragma once
// The field layer of the circuit file: splitting the bytes into fields and
// taking them one by one in the forms the sections ask for.

#include <cstddef>
#include <string>
#include <string_view>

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

// Takes the fields one at a time straight from the bytes, so that reading
// needs no memory beyond the file and what the fields become. Fields end at
// a comma or a line end (CR LF, LF or CR); blanks around a field are skipped
// and a quoted field runs to its closing quote. Blank lines hold no field.
// `bytes` must outlive the reader. A quote left open or text after a
// closing quote throws FileFailure when the reader comes to it.
class FieldReader {
  public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

    // Names what is being read, for the message when the file ends early.
    void section(const char* name) { section_ = name; }
    bool at_end();
    // The line of the next field (the line after the last at the end).
    int next_line();
    // The line of the field taken last.
    int line() const { return line_; }

    // Takes the next field if its text is `text`, quoted or not.
    bool take_if(std::string_view text);
    bool next_is_number();
    // The integer part of a number, in [min, max].
    int integer_part(int min, int max);
    // A whole number in [min, max]: the nearest integer, halves to even
    // ("3", "3.0" and "3.4" give 3, "2.5" gives 2).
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
    // Scans the next field into next_; false at the end of the bytes.
    bool scan();
    bool peek();
    FileField take();
    double number();

    std::string_view bytes_;
    std::size_t line_start_ = 0; // where the line after the current one begins
    std::string_view rest_;      // what is left of the current line
    bool in_line_ = false;       // rest_ holds at least one more field
    int line_number_ = 0;        // of the current line
    FileField next_;
    bool has_next_ = false;
    int line_ = 0;
    std::string_view last_;
    const char* section_ = "";
};

} // namespace veltro
