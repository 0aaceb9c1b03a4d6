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
    int whole(int min = -32768, int max = 32767) {
        int v = 0;
        if (!plain_whole(v)) return general_whole(min, max);
        if (v < min || v > max) out_of_range(min, max);
        return v;
    }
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
    // The next field as a whole number when it plainly is one (an optional
    // minus and up to nine digits, then a comma or the line's end), which is
    // what nearly every field is; false, taking nothing, for any other.
    bool plain_whole(int& v) {
        const char* b = bytes_.data();
        const std::size_t n = bytes_.size();
        std::size_t p = pos_;
        if (has_next_ || p >= n) return false;
        const bool negative = b[p] == '-';
        if (negative) ++p;
        const std::size_t first = p;
        int x = 0;
        for (; p < n && p - first < 9; ++p) {
            const unsigned d = static_cast<unsigned char>(b[p]) - unsigned{'0'};
            if (d > 9) break;
            x = x * 10 + static_cast<int>(d);
        }
        if (p == first || (p < n && b[p] != ',' && b[p] != '\r' && b[p] != '\n')) return false;
        took_plain(p);
        v = negative ? -x : x;
        return true;
    }
    // Takes the plain field from pos_ to `end`, which ends it.
    void took_plain(std::size_t end) {
        // A field at a line's start makes the line one that holds fields.
        if (!in_line_) ++line_number_;
        line_ = line_number_;
        last_ = bytes_.substr(pos_, end - pos_);
        in_line_ = end < bytes_.size() && bytes_[end] == ',';
        pos_ = in_line_ ? end + 1 : after_line(end);
    }
    int general_whole(int min, int max);
    [[noreturn, gnu::cold]] void out_of_range(int min, int max) const;
    // Scans the next field into next_; false at the end of the bytes.
    bool scan();
    bool peek();
    FileField take();
    double number();
    double general_number();
    [[noreturn, gnu::cold]] void real_out_of_range() const;
    // The next field taken straight as a number when it is a plain one
    // (digits, a sign, a point; nothing else, not even a blank), which is
    // what nearly every field is; false leaves everything to number().
    bool plain_number(double& v);
    // Where the line after the one ending at `end` begins.
    std::size_t after_line(std::size_t end) const {
        if (end + 1 < bytes_.size() && bytes_[end] == '\r' && bytes_[end + 1] == '\n')
            return end + 2;
        return end + 1;
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;  // the next field's start (in_line_), else the next line's
    bool in_line_ = false; // the current line holds at least one more field
    int line_number_ = 0;  // of the current line
    FileField next_;
    bool has_next_ = false;
    int line_ = 0;
    std::string_view last_;
    const char* section_ = "";
};

} // namespace veltro
