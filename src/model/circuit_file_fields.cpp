#include "model/circuit_file_fields.h"

#include <cmath>

#include "model/circuit_file_number.h"
#include "model/cp1254.h"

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

// Splits one line into fields.
void split_line(std::string_view line, int number, std::vector<FileField>& out) {
    if (trim(line).empty()) return;
    std::size_t pos = 0;
    for (;;) {
        while (pos < line.size() && is_blank(line[pos]))
            ++pos;
        FileField field;
        field.line = number;
        if (pos < line.size() && line[pos] == '"') {
            std::size_t close = line.find('"', pos + 1);
            if (close == std::string_view::npos)
                throw FileFailure{{number, "a string has no closing quote."}};
            field.text = line.substr(pos + 1, close - pos - 1);
            field.quoted = true;
            pos = close + 1;
            while (pos < line.size() && is_blank(line[pos]))
                ++pos;
            if (pos < line.size() && line[pos] != ',')
                throw FileFailure{{number, "unexpected text after a string."}};
        } else {
            std::size_t comma = line.find(',', pos);
            std::size_t end = comma == std::string_view::npos ? line.size() : comma;
            field.text = trim(line.substr(pos, end - pos));
            pos = end;
        }
        out.push_back(field);
        if (pos >= line.size()) return;
        ++pos; // the comma
    }
}

} // namespace

std::string FileError::describe() const {
    return line > 0 ? "line " + std::to_string(line) + ": " + text : text;
}

std::vector<FileField> Split_Fields(std::string_view bytes, int& line_count) {
    std::vector<FileField> fields;
    int number = 1;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        split_line(bytes.substr(start, end - start), number, fields);
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() &&
            bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
        ++number;
    }
    line_count = number - 1;
    return fields;
}

FieldReader::FieldReader(std::vector<FileField> fields, int line_count)
    : fields_(std::move(fields)), line_count_(line_count) {}

int FieldReader::next_line() const {
    return at_end() ? line_count_ + 1 : fields_[pos_].line;
}

void FieldReader::fail(int line, std::string text) const {
    throw FileFailure{{line, std::move(text)}};
}

const FileField& FieldReader::take() {
    if (at_end()) fail(line_count_ + 1, std::string("the file ends in the ") + section_ + ".");
    const FileField& f = fields_[pos_++];
    line_ = f.line;
    last_ = f.text;
    return f;
}

double FieldReader::number() {
    const FileField& f = take();
    if (f.quoted) fail(f.line, "a number was expected, not the text " + shown(f.text) + ".");
    if (f.text.empty()) fail(f.line, "a number is missing.");
    auto v = Parse_Decimal(f.text);
    if (!v) fail(f.line, shown(f.text) + " is not a number.");
    return *v;
}

bool FieldReader::take_if(std::string_view text) {
    if (at_end() || fields_[pos_].text != text) return false;
    take();
    return true;
}

bool FieldReader::next_is_number() const {
    return !at_end() && !fields_[pos_].quoted && Parse_Decimal(fields_[pos_].text).has_value();
}

int FieldReader::integer_part(int min, int max) {
    double v = std::trunc(number());
    if (v < min || v > max)
        fail(line_, shown(last_) + " is out of range (" + std::to_string(min) + " to " +
                        std::to_string(max) + ").");
    return static_cast<int>(v);
}

int FieldReader::whole(int min, int max) {
    double v = number();
    if (v != std::floor(v)) fail(line_, shown(last_) + " is not a whole number.");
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
