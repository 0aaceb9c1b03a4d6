/*
 * Takes a snapshot of a document in the form that reading its file would give, without producing
 * the text. Capture_Circuit_Data first clamps the counters, because the helpers use them as loop
 * bounds and stack depths, then gathers each table with its free stack. Numbers pass through
 * file_real or File_Int, and texts through one shared TextTaker, which remembers the first problem
 * found. A problem does not stop the capture: the data is filled to the end and the problem is
 * returned.
 */
#include "model/circuit_file_capture.h"

#include <algorithm>
#include <cmath>

#include "model/circuit_file_check_limits.h"
#include "model/circuit_file_contents.h"
#include "model/circuit_file_number.h"
#include "model/circuit_file_writer.h"
#include "model/cp1254.h"
#include "model/drawing_at_rest.h"

namespace veltro {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// A real as reading its written text gives it back. Values whose exact
// decimal has at most seven significant digits (whole numbers, halves,
// quarters and tenths of a unit as a drawing holds them) are written exactly
// and so read back unchanged; the rest go through the text.
float file_real(double v) {
    // Clamping comes first because the casts to long long below are defined only for values that
    // fit.
    v = Clamp_File_Number(v);
    if (v == 0) return 0; // -0 is written "0"
    // Whole numbers and halves, as most coordinates are, are written exactly.
    const double twice = v * 2;
    if (twice == static_cast<double>(static_cast<long long>(twice))) return static_cast<float>(v);
    // In the file's range the scaled value fits a long long whole.
    const double scaled = v * 1e4;
    auto m = static_cast<long long>(scaled);
    // A value with at most four decimals gives a whole number here. 12.25 becomes 122500 and is
    // returned directly; 1000.25 becomes 10002500, which loses a zero to fit in seven digits;
    // 1234.5625 becomes 12345625, which has eight digits and no zero to drop, so it goes through
    // the text.
    if (static_cast<double>(m) == scaled) {
        if (m < 0) m = -m;
        // Trailing zeros only matter while the digits are too many.
        while (m >= 10'000'000 && m % 10 == 0)
            m /= 10;
        // The cast back to double proves that the float holds v exactly; without it a value could
        // differ from the one read from the text.
        if (m < 10'000'000 && static_cast<double>(static_cast<float>(v)) == v)
            return static_cast<float>(v);
    }
    return static_cast<float>(Parse_Decimal(Format_Real(v)).value_or(0));
}

// Collects what the texts of the document become in the file, and the first
// one that cannot be written.
class TextTaker {
  public:
    // Gives the text as it will come back from the file. For a name K"1 the result is K1, and the
    // message built from `what` is kept unless an earlier one is already there; a text that can be
    // stored whole is returned unchanged.
    std::string take(std::string_view utf8, const std::string& what) {
        std::string bytes;
        if (auto culprit = Field_Bytes(utf8, bytes)) {
            if (!problem_)
                problem_ = what + " \"" + std::string(utf8) + "\" holds " + *culprit +
                           ", which a circuit file cannot store";
            return cp1254_to_utf8(bytes);
        }
        return std::string(utf8);
    }
    void problem(std::string why) {
        if (!problem_) problem_ = std::move(why);
    }
    std::optional<std::string> problem_;
};

FileRef ref(const EndRef& r) {
    return FileRef{r.index, File_Int(r.kindInt())};
}

// A free stack with one entry more than its depth.
template <class Stack> std::vector<FileStackEntry> stack_of(const Stack& stack, int depth) {
    // Depth 0 still gives one entry. The extra one at the end is what the check skips as lying
    // past the stack's depth.
    std::vector<FileStackEntry> out;
    out.reserve(at(depth) + 1);
    for (int p = 0; p <= depth; ++p)
        out.push_back(FileStackEntry{0, stack[at(p)]});
    return out;
}

// The history keeps many states: each table is sized once, to fit.
void capture_records(const Circuit& c, CircuitFileData& d) {
    // Counts first and fills second, with the same test in both passes, so that the reserve is
    // exact. The bound is the clamped d.eleman_top, which must therefore be set before this runs.
    std::size_t n = 0;
    for (int i = 1; i <= d.eleman_top; ++i)
        n += c.eleman[at(i)].inUse() ? 1 : 0;
    d.records.reserve(n);
    for (int i = 1; i <= d.eleman_top; ++i) {
        const Eleman& e = c.eleman[at(i)];
        if (e.inUse())
            d.records.push_back(FileRecord{0, i, ref(e.slot1), ref(e.slot2), ref(e.slot3)});
    }
}

void capture_segments(const Circuit& c, CircuitFileData& d) {
    static const LineCtl kNoLine;
    // The range skips index 0 and ends with kMaxIndex included, matching the loop below.
    d.segments.reserve(static_cast<std::size_t>(
        std::count_if(c.line_eleman.begin() + 1, c.line_eleman.begin() + kMaxIndex + 1,
                      [](std::int16_t record) { return record != 0; })));
    for (int i = 1; i <= kMaxIndex; ++i) {
        const int record = c.line_eleman[at(i)];
        if (record == 0) continue;
        const LineCtl* l = c.l.find(i);
        // A segment counts as present by its record, not by its drawn line; without a line it is
        // still listed, with the coordinates of a default one.
        if (l == nullptr) l = &kNoLine;
        d.segments.push_back(FileSegment{0, i, record, file_real(l->X1), file_real(l->X2),
                                         File_Int(l->Y1), File_Int(l->Y2)});
    }
}

void capture_components(const Circuit& c, CircuitFileData& d, TextTaker& texts) {
    static const ImageCtl kNoImage;
    static const LabelCtl kNoLabel;
    for (int i = 1; i <= kMaxComponents; ++i) {
        // As with segments, the record decides whether the component exists; missing controls are
        // replaced by default ones.
        if (c.k_eleman[at(i)] == 0) continue;
        const ImageCtl* img = c.k.find(i);
        const LabelCtl* name = c.Label1.find(i);
        const LabelCtl* value = c.label2.find(i);
        if (img == nullptr) img = &kNoImage;
        if (name == nullptr) name = &kNoLabel;
        if (value == nullptr) value = &kNoLabel;
        const KInfo& info = c.k_info[at(i)];
        FileComponent f;
        f.index = i;
        f.record = c.k_eleman[at(i)];
        f.coil_pos = info.coil_pos;
        f.k_type = info.k_type;
        f.left = File_Int(img->Left);
        f.top = File_Int(img->Top);
        f.value_shown = value->Visible ? 1 : 0;
        const std::string of = " of component " + std::to_string(i);
        f.name = texts.take(name->Caption, "the name" + of);
        f.value = texts.take(value->Caption, "the value" + of);
        f.shown = img->Visible;
        // Only lamps carry a colour; other types get 0, which the check does not look at.
        f.colour = info.k_type == kLamp ? File_Int(Lamp_Colour(c, i)) : 0;
        d.components.push_back(std::move(f));
    }
}

int junction_count(const Circuit& c, int i) {
    // A count outside this range would be refused on reading. A result of 0 or less means the
    // junction is left out, and the upper limit also bounds the list positions read below.
    return std::clamp<int>(c.nd_lines[at(i)].count, 0, kMaxJunctionLines);
}

void capture_junctions(const Circuit& c, CircuitFileData& d) {
    static const ShapeCtl kNoDot;
    for (int i = 1; i <= kMaxJunctions; ++i) {
        const int count = junction_count(c, i);
        if (count == 0) continue;
        const ShapeCtl* dot = c.nd.find(i);
        // The position is taken from the dot's resting form, so a passing change in how it is
        // drawn does not reach the data.
        const ShapeCtl rest = Junction_At_Rest(dot ? *dot : kNoDot);
        d.junctions.push_back(FileJunction{0, i, count, file_real(rest.Left), file_real(rest.Top)});
    }
    // Each junction's list with the entry just past its end.
    std::size_t entries = 0;
    // Junctions with counts 3 and 2 need 4 + 3 = 7 entries.
    for (const FileJunction& j : d.junctions)
        entries += at(j.count) + 1;
    d.junction_lists.reserve(entries);
    for (const FileJunction& j : d.junctions)
        for (int p = 0; p <= j.count; ++p)
            d.junction_lists.push_back(
                FileListEntry{0, j.index, p, c.nd_lines[at(j.index)].lines[at(p)]});
}

std::vector<FileRailEntry> rail_list(const std::array<std::int16_t, kListPositions>& list) {
    std::vector<FileRailEntry> out;
    // Empty positions are dropped but the others keep their number, so gaps survive: a list
    // starting 0, 14, 0, 9 gives 14 at position 1 and 9 at position 3.
    for (int p = 0; p < kListPositions; ++p)
        if (list[at(p)] != 0) out.push_back(FileRailEntry{0, p, list[at(p)]});
    return out;
}

} // namespace

// Appends to `bytes` without clearing it, and goes on after the first culprit so that everything
// storable is still collected.
std::optional<std::string> Field_Bytes(std::string_view utf8, std::string& bytes) {
    std::optional<std::string> culprit;
    for (std::size_t pos = 0; pos < utf8.size();) {
        std::size_t len = utf8_char_length(utf8, pos);
        if (len == 0) {
            // Skipping a single byte lets the scan pick up again at the next valid character.
            ++pos;
            if (!culprit) culprit = "a byte that is not UTF-8";
            continue;
        }
        std::string_view ch = utf8.substr(pos, len);
        pos += len;
        auto b = utf8_to_cp1254(ch);
        if (b && *b != "\"" && *b != "\r" && *b != "\n") {
            bytes += *b;
            continue;
        }
        if (culprit) continue;
        if (!b)
            culprit = "\"" + std::string(ch) + "\"";
        else
            culprit = *b == "\"" ? "a double quote" : "a line break";
    }
    return culprit;
}

std::optional<std::string> Capture_Circuit_Data(const FileContents& f, CircuitFileData& d) {
    const Circuit& c = f.c;
    TextTaker texts;
    // Starting from fresh data matters because the helpers append to its vectors.
    d = CircuitFileData{};
    d.stamped = true;
    d.save_stamp = texts.take(f.save_stamp, "the save stamp");

    // Depths beyond what the file can hold would be refused on reading.
    d.eleman_top = std::clamp(c.eleman_top, 0, kMaxIndex);
    d.free_eleman_count = std::clamp(c.free_eleman_count, 0, kMaxIndex);
    d.free_k_count = std::clamp(c.free_k_count, 0, kMaxComponents);
    d.free_line_count = std::clamp(c.free_line_count, 0, kMaxIndex);
    d.free_nd_count = std::clamp(c.free_nd_count, 0, kMaxJunctions);
    d.rung_y_max = File_Int(f.rung_y_max);

    capture_records(c, d);
    d.free_eleman = stack_of(c.free_eleman, d.free_eleman_count);
    capture_segments(c, d);
    d.free_line = stack_of(c.free_line, d.free_line_count);
    capture_components(c, d, texts);
    d.free_k = stack_of(c.free_k, d.free_k_count);
    capture_junctions(c, d);
    d.free_nd = stack_of(c.free_nd, d.free_nd_count);
    d.r0_lines = rail_list(c.r0_lines);
    d.r1_lines = rail_list(c.r1_lines);

    // A missing rail is captured with a default line's ends. One X is enough for r(1), since
    // applying the data gives both of its ends the same one.
    static const LineCtl kNoRail;
    const LineCtl* r0 = c.r.find(0);
    const LineCtl* r1 = c.r.find(1);
    d.r0_bottom = file_real((r0 ? r0 : &kNoRail)->Y2);
    d.r1_x = file_real((r1 ? r1 : &kNoRail)->X1);
    d.r1_bottom = file_real((r1 ? r1 : &kNoRail)->Y2);

    d.motor_type = std::clamp(f.motor_type, -1, kFileMotorCircuits - 1);
    d.panel_left = file_real(f.panel_left);
    d.panel_top = file_real(f.panel_top);
    for (std::size_t m = 0; m < f.motor_k_label.size(); ++m)
        d.motor_k_label[m] =
            texts.take(f.motor_k_label[m], "the coil of motor slot " + std::to_string(m + 1));

    const auto& coils = f.coil_names;
    // The names are still captured in full; an earlier problem with a text takes precedence over
    // this one.
    if (coils.size() > static_cast<std::size_t>(kMaxComponents))
        texts.problem("the coil-name list holds " + std::to_string(coils.size()) +
                      " names; a circuit file holds at most " + std::to_string(kMaxComponents));
    d.coil_names.reserve(coils.size());
    for (std::size_t n = 0; n < coils.size(); ++n)
        d.coil_names.push_back(texts.take(coils[n], "coil name " + std::to_string(n + 1)));
    d.faults = f.c.hidden_faults;
    d.fault_lock = f.c.fault_lock;
    return texts.problem_;
}

} // namespace veltro
