/*
 * Cuts the bytes of a circuit file into fields and hands them out as numbers, texts, counts and
 * depths. scan() isolates one field in next_, peek() keeps it there until it is wanted, and take()
 * releases it, noting its line and text for later messages. Plain numbers skip that path: they are
 * read directly at pos_, which is only right while no field is waiting in next_. Bad input leaves
 * through a thrown FileFailure.
 */
#include "model/circuit_file_fields.h"

#include <cmath>
#include <cstdint>

#include "model/circuit_file_number.h"
#include "model/cp1254.h"
#include "model/file_message_texts.h"

namespace veltro {

namespace {

// Line ends are not blanks here, since they end a field and must survive the skipping.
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
    // The cut is made on the CP1254 bytes, one per character, so it cannot split a UTF-8 sequence.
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

namespace {

bool ends_field(char ch) {
    return ch == ',' || ch == '\r' || ch == '\n';
}

bool ends_line(char ch) {
    return ch == '\r' || ch == '\n';
}

} // namespace

bool FieldReader::scan() {
    const char* b = bytes_.data();
    const std::size_t n = bytes_.size();
    // Skipped blank lines still raise line_number_, so messages give the line as an editor counts
    // it.
    while (!in_line_) {
        if (pos_ >= n) return false;
        ++line_number_;
        std::size_t p = pos_;
        while (p < n && is_blank(b[p]))
            ++p;
        // A line holding just a comma counts as a line with fields: it gives two empty ones.
        in_line_ = p < n && !ends_line(b[p]);
        pos_ = in_line_ ? p : after_line(p);
    }
    std::size_t p = pos_;
    while (p < n && is_blank(b[p]))
        ++p;
    next_ = FileField{};
    next_.line = line_number_;
    std::size_t end = p; // the comma or line end after the field
    if (p < n && b[p] == '"') {
        std::size_t close = p + 1;
        // Commas inside the quotes belong to the text, but a line end does not: a string must
        // close on its own line.
        while (close < n && b[close] != '"' && !ends_line(b[close]))
            ++close;
        if (close == n || b[close] != '"')
            throw FileFailure{{line_number_, "a string has no closing quote."}};
        // Blanks inside the quotes are kept; only unquoted text is trimmed. The view points into
        // bytes_.
        next_.text = bytes_.substr(p + 1, close - p - 1);
        next_.quoted = true;
        end = close + 1;
        while (end < n && is_blank(b[end]))
            ++end;
        if (end < n && !ends_field(b[end]))
            throw FileFailure{{line_number_, "unexpected text after a string."}};
    } else {
        bool quote = false;
        while (end < n && !ends_field(b[end])) {
            quote |= b[end] == '"';
            ++end;
        }
        // No string field could write it back.
        if (quote)
            throw FileFailure{{line_number_, "a field holds a quote but does not begin with one."}};
        next_.text = trim(bytes_.substr(p, end - p));
    }
    // A comma at the line's end leaves one more, empty field.
    in_line_ = end < n && b[end] == ',';
    pos_ = in_line_ ? end + 1 : after_line(end);
    return true;
}

// Reads a plain number without touching the reader's state until it is sure of it. For "12.50" the
// loop gives m = 1250 and fraction = 2, and the division by 100 gives 12.5.
bool FieldReader::plain_number(double& v) {
    const char* b = bytes_.data();
    const std::size_t n = bytes_.size();
    std::size_t p = pos_;
    if (p >= n) return false;
    const bool negative = b[p] == '-';
    if (negative || b[p] == '+') ++p;
    std::uint64_t m = 0;
    int digits = 0, fraction = -1;
    for (; p < n; ++p) {
        // Characters below '0' wrap to large unsigned values, so one comparison rejects both sides
        // of the digit range.
        const unsigned d = static_cast<unsigned char>(b[p]) - unsigned{'0'};
        if (d <= 9) {
            // A very long run of digits may wrap m, which does no harm: the digit limit below then
            // discards it.
            m = m * 10 + d;
            ++digits;
            if (fraction >= 0) ++fraction;
        } else if (b[p] == '.' && fraction < 0) {
            fraction = 0;
        } else {
            break;
        }
    }
    // Longer numbers, blanks and any other text go the general way.
    if (digits == 0 || digits > kExactDigits || (p < n && !ends_field(b[p]))) return false;
    took_plain(p);
    v = Exact_Decimal(m, fraction, negative);
    return true;
}

bool FieldReader::peek() {
    if (!has_next_) has_next_ = scan();
    return has_next_;
}

bool FieldReader::at_end() {
    return !peek();
}

// Peeks without taking, so callers can note a line before they read the field.
int FieldReader::next_line() {
    // At the end, line_number_ is the number of lines.
    return peek() ? next_.line : line_number_ + 1;
}

void FieldReader::fail(int line, std::string text) const {
    throw FileFailure{{line, std::move(text)}};
}

FileField FieldReader::take() {
    // fail() throws, so the code below runs only with a field in next_.
    if (at_end()) fail(line_number_ + 1, std::string("the file ends in the ") + section_ + ".");
    has_next_ = false;
    const FileField f = next_;
    // Set before the callers judge the value, so that their range messages name this field.
    line_ = f.line;
    last_ = f.text;
    return f;
}

double FieldReader::number() {
    double v = 0;
    // With a field waiting in next_, pos_ is already past it, and reading there would skip it.
    if (!has_next_ && plain_number(v)) return v;
    return general_number();
}

double FieldReader::general_number() {
    const FileField f = take();
    // Quoted digits are text: "12" in quotes is refused where a number is due.
    if (f.quoted) fail(f.line, "a number was expected, not the text " + shown(f.text) + ".");
    if (f.text.empty()) fail(f.line, "a number is missing.");
    auto read = Parse_Decimal(f.text);
    if (!read) fail(f.line, shown(f.text) + " is not a number.");
    return *read;
}

bool FieldReader::take_if(std::string_view text) {
    // On a mismatch the field stays in next_ and the following call gets it.
    if (at_end() || next_.text != text) return false;
    take();
    return true;
}

bool FieldReader::next_is_number() {
    return !at_end() && !next_.quoted && Parse_Decimal(next_.text).has_value();
}

int FieldReader::integer_part(int min, int max) {
    // Truncated before the check, so -0.5 passes a minimum of 0. The check is made on the double
    // because converting one outside int's range is undefined.
    double v = std::trunc(number());
    if (v < min || v > max) out_of_range(min, max);
    return static_cast<int>(v);
}

void FieldReader::out_of_range(int min, int max) const {
    fail(line_, shown(last_) + " is out of range (" + std::to_string(min) + " to " +
                    std::to_string(max) + ").");
}

// Takes what plain_whole() declines, such as a decimal, a plus sign, surrounding blanks or a field
// already peeked at. For example, 3.5 gives 4.
int FieldReader::general_whole(int min, int max) {
    // Halves go to the even neighbour, as the writer rounds.
    double v = std::nearbyint(number());
    if (v < min || v > max) out_of_range(min, max);
    return static_cast<int>(v);
}

void FieldReader::real_out_of_range() const {
    fail(line_, shown(last_) + " is out of range (" + Format_Real(kFileNumberMin) + " to " +
                    Format_Real(kFileNumberMax) + ").");
}

float FieldReader::real() {
    double v = number();
    if (v < kFileNumberMin || v > kFileNumberMax) real_out_of_range();
    return static_cast<float>(v);
}

// A number outside the 16-bit range already fails in whole() with the general range message; the
// messages here cover the rest.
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

// Checked before it is returned, so callers can reserve memory by it.
int FieldReader::count(int capacity, const char* what) {
    int n = whole();
    if (n < 0) fail(line_, std::string("the number of ") + what + " cannot be negative.");
    if (n > capacity)
        fail(line_, std::to_string(n) + " " + what + " are listed; at most " +
                        std::to_string(capacity) + " fit.");
    return n;
}

} // namespace veltro
