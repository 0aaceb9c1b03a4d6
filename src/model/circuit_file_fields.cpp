#include "model/circuit_file_fields.h"

#include <cmath>

#include "model/circuit_file_number.h"
#include "model/cp1254.h"
#include "model/file_message_texts.h"

namespace veltro {

namespace {

bool is_blank(char ch) {
    return ch == ' ' || ch == '\t';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A field's text for a message: UTF-8, quoted, shortened.
std::string shown(std::string_view bytes) {
    constexpr std::size_t kShown = 24;
    std::string s = cp1254_to_utf8(bytes.substr(0, kShown));
    if (bytes.size() > kShown) s += "...";
    return "\"" + s + "\"";
}

} // namespace

std::string FileError::describe(int lang) const {
    const std::string said = File_Message_In(text, lang);
    if (line <= 0) return said;
    return (lang == 1 ? std::to_string(line) + ". satır: "
                      : "line " + std::to_string(line) + ": ") +
           said;
}

bool FieldReader::scan() {
    while (!in_line_) {
        if (line_start_ >= bytes_.size()) return false;
        // By hand: find_first_of looks each byte up in its set.
        std::size_t end = line_start_;
        while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n')
            ++end;
        rest_ = bytes_.substr(line_start_, end - line_start_);
        if (end < bytes_.size() && bytes_[end] == '\r' && end + 1 < bytes_.size() &&
            bytes_[end + 1] == '\n')
            ++end;
        line_start_ = end + 1;
        ++line_number_;
        in_line_ = !trim(rest_).empty();
    }
    std::size_t pos = 0;
    while (pos < rest_.size() && is_blank(rest_[pos]))
        ++pos;
    next_ = FileField{};
    next_.line = line_number_;
    if (pos < rest_.size() && rest_[pos] == '"') {
        std::size_t close = rest_.find('"', pos + 1);
        if (close == std::string_view::npos)
            throw FileFailure{{line_number_, "a string has no closing quote."}};
        next_.text = rest_.substr(pos + 1, close - pos - 1);
        next_.quoted = true;
        pos = close + 1;
        while (pos < rest_.size() && is_blank(rest_[pos]))
            ++pos;
        if (pos < rest_.size() && rest_[pos] != ',')
            throw FileFailure{{line_number_, "unexpected text after a string."}};
    } else {
        std::size_t comma = rest_.find(',', pos);
        std::size_t end = comma == std::string_view::npos ? rest_.size() : comma;
        next_.text = trim(rest_.substr(pos, end - pos));
        // No string field could write it back.
        if (next_.text.find('"') != std::string_view::npos)
            throw FileFailure{{line_number_, "a field holds a quote but does not begin with one."}};
        pos = end;
    }
    // A comma at the line's end leaves one more, empty field.
    in_line_ = pos < rest_.size();
    if (in_line_) rest_.remove_prefix(pos + 1);
    return true;
}

bool FieldReader::peek() {
    if (!has_next_) has_next_ = scan();
    return has_next_;
}

bool FieldReader::at_end() {
    return !peek();
}

int FieldReader::next_line() {
    // At the end, line_number_ is the number of lines.
    return peek() ? next_.line : line_number_ + 1;
}

void FieldReader::fail(int line, std::string text) const {
    throw FileFailure{{line, std::move(text)}};
}

FileField FieldReader::take() {
    if (at_end()) fail(line_number_ + 1, std::string("the file ends in the ") + section_ + ".");
    has_next_ = false;
    const FileField f = next_;
    line_ = f.line;
    last_ = f.text;
    return f;
}

double FieldReader::number() {
    const FileField f = take();
    if (f.quoted) fail(f.line, "a number was expected, not the text " + shown(f.text) + ".");
    if (f.text.empty()) fail(f.line, "a number is missing.");
    auto v = Parse_Decimal(f.text);
    if (!v) fail(f.line, shown(f.text) + " is not a number.");
    return *v;
}

bool FieldReader::take_if(std::string_view text) {
    if (at_end() || next_.text != text) return false;
    take();
    return true;
}

bool FieldReader::next_is_number() {
    return !at_end() && !next_.quoted && Parse_Decimal(next_.text).has_value();
}

int FieldReader::integer_part(int min, int max) {
    double v = std::trunc(number());
    if (v < min || v > max)
        fail(line_, shown(last_) + " is out of range (" + std::to_string(min) + " to " +
                        std::to_string(max) + ").");
    return static_cast<int>(v);
}

int FieldReader::whole(int min, int max) {
    // Halves go to the even neighbour, as the writer rounds.
    double v = std::nearbyint(number());
    if (v < min || v > max)
        fail(line_, shown(last_) + " is out of range (" + std::to_string(min) + " to " +
                        std::to_string(max) + ").");
    return static_cast<int>(v);
}

float FieldReader::real() {
    double v = number();
    if (v < kFileNumberMin || v > kFileNumberMax)
        fail(line_, shown(last_) + " is out of range (" + Format_Real(kFileNumberMin) + " to " +
                        Format_Real(kFileNumberMax) + ").");
    return static_cast<float>(v);
}

int FieldReader::depth(int capacity, const char* stack) {
    int n = whole();
    if (n < 0) fail(line_, std::string("the ") + stack + " cannot have a negative depth.");
    if (n > capacity)
        fail(line_, std::string("the ") + stack + " is " + std::to_string(n) +
                        " deep; it holds at most " + std::to_string(capacity) + ".");
    return n;
}

std::string FieldReader::text() {
    return cp1254_to_utf8(take().text);
}

int FieldReader::count(int capacity, const char* what) {
    int n = whole();
    if (n < 0) fail(line_, std::string("the number of ") + what + " cannot be negative.");
    if (n > capacity)
        fail(line_, std::to_string(n) + " " + what + " are listed; at most " +
                        std::to_string(capacity) + " fit.");
    return n;
}

} // namespace veltro
