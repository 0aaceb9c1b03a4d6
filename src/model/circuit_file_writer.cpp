#include "model/circuit_file_writer.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "model/circuit_file_check_limits.h"
#include "model/circuit_file_contents.h"
#include "model/circuit_file_io.h"
#include "model/circuit_file_number.h"
#include "model/cp1254.h"
#include "model/drawing_at_rest.h"
#include "model/lamp_palette.h"
#include "model/program_info.h"

namespace veltro {

namespace {

// The first thing in `utf8` that no string field can hold, described for a
// message; nullopt when all of it can be written. `bytes` receives the text
// in CP1254 without it.
std::optional<std::string> field_bytes(std::string_view utf8, std::string& bytes) {
    std::optional<std::string> culprit;
    for (std::size_t pos = 0; pos < utf8.size();) {
        std::size_t len = utf8_char_length(utf8, pos);
        if (len == 0) {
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

// True when every byte is printable ASCII other than the double quote: such
// a text is its own CP1254 and can always be written.
bool plain_ascii(std::string_view utf8) {
    return std::all_of(utf8.begin(), utf8.end(),
                       [](char ch) { return ch >= 0x20 && ch < 0x7f && ch != '"'; });
}

// One line of comma-separated fields at a time. The first text that cannot
// be written is kept as the problem.
class LineWriter {
  public:
    LineWriter& real(double v) {
        char buf[kRealChars];
        return field(std::string_view(buf, Format_Real_To(buf, Clamp_File_Number(v))));
    }
    LineWriter& integer(double v) {
        char buf[16];
        return field(std::string_view(buf, std::to_chars(buf, buf + sizeof buf, File_Int(v)).ptr));
    }
    LineWriter& text(std::string_view utf8, const std::string& what) {
        if (plain_ascii(utf8)) return quoted(utf8);
        std::string bytes;
        if (auto culprit = field_bytes(utf8, bytes))
            problem(what + " \"" + std::string(utf8) + "\" holds " + *culprit +
                    ", which a circuit file cannot store");
        return quoted(bytes);
    }
    void end() {
        out_ += "\r\n";
        first_ = true;
    }
    void line(double v) {
        real(v);
        end();
    }
    void problem(std::string why) {
        if (!problem_) problem_ = std::move(why);
    }
    const std::optional<std::string>& problem() const { return problem_; }
    std::size_t size() const { return out_.size(); }
    void reserve(std::size_t n) { out_.reserve(n); }
    std::string take() { return std::move(out_); }

  private:
    LineWriter& field(std::string_view f) {
        if (!first_) out_ += ',';
        out_ += f;
        first_ = false;
        return *this;
    }
    LineWriter& quoted(std::string_view bytes) {
        if (!first_) out_ += ',';
        out_ += '"';
        out_ += bytes;
        out_ += '"';
        first_ = false;
        return *this;
    }
    std::string out_;
    bool first_ = true;
    std::optional<std::string> problem_;
};

// A free stack with one entry more than its depth.
template <class Stack> void write_stack(LineWriter& out, const Stack& stack, int depth) {
    for (int p = 0; p <= depth; ++p)
        out.line(stack[static_cast<std::size_t>(p)]);
}

void write_records(LineWriter& out, const Circuit& c, int top) {
    std::vector<int> used;
    for (int i = 1; i <= top; ++i)
        if (c.eleman[static_cast<std::size_t>(i)].inUse()) used.push_back(i);
    out.line(static_cast<double>(used.size()));
    for (int i : used) {
        const Eleman& e = c.eleman[static_cast<std::size_t>(i)];
        // Kinds are whole numbers; rounding keeps a stray fraction out of the file.
        out.real(i).real(e.slot3.index).real(e.slot3.kindInt());
        out.real(e.slot2.index).integer(e.slot2.kindInt());
        out.integer(e.slot1.index).integer(e.slot1.kindInt());
        out.end();
    }
}

void write_segments(LineWriter& out, const Circuit& c) {
    std::vector<int> used;
    for (int i = 1; i <= kMaxIndex; ++i)
        if (c.line_eleman[static_cast<std::size_t>(i)] != 0) used.push_back(i);
    out.line(static_cast<double>(used.size()));
    for (int i : used) {
        static const LineCtl kNoLine;
        const LineCtl* l = c.l.find(i);
        if (l == nullptr) l = &kNoLine;
        out.real(i).real(c.line_eleman[static_cast<std::size_t>(i)]);
        out.real(l->X1).real(l->X2).integer(l->Y1).integer(l->Y2);
        out.end();
    }
}

void write_components(LineWriter& out, const Circuit& c) {
    std::vector<int> used;
    for (int i = 1; i <= kMaxComponents; ++i)
        if (c.k_eleman[i] != 0) used.push_back(i);
    out.line(static_cast<double>(used.size()));
    static const ImageCtl kNoImage;
    static const LabelCtl kNoLabel;
    for (int i : used) {
        const ImageCtl* img = c.k.find(i);
        const LabelCtl* name = c.Label1.find(i);
        const LabelCtl* value = c.label2.find(i);
        if (img == nullptr) img = &kNoImage;
        if (name == nullptr) name = &kNoLabel;
        if (value == nullptr) value = &kNoLabel;
        const KInfo& info = c.k_info[i];
        out.real(i).real(c.k_eleman[i]).real(info.coil_pos).real(info.k_type);
        out.integer(img->Left).integer(img->Top).integer(value->Visible ? 1 : 0);
        std::string of = " of component " + std::to_string(i);
        out.text(name->Caption, "the name" + of).text(value->Caption, "the value" + of);
        out.text(img->Visible ? "1" : "0", "");
        out.integer(info.k_type == kLamp ? Lamp_Colour(c, i) : 0);
        out.end();
    }
}

int junction_count(const Circuit& c, int i) {
    return std::clamp<int>(c.nd_lines[i].count, 0, kMaxJunctionLines);
}

void write_junctions(LineWriter& out, const Circuit& c) {
    std::vector<int> used;
    for (int i = 1; i <= kMaxJunctions; ++i)
        if (junction_count(c, i) > 0) used.push_back(i);
    out.line(static_cast<double>(used.size()));
    static const ShapeCtl kNoDot;
    for (int i : used) {
        const ShapeCtl* dot = c.nd.find(i);
        const ShapeCtl rest = Junction_At_Rest(dot ? *dot : kNoDot);
        out.real(i).real(junction_count(c, i)).real(rest.Left).real(rest.Top);
        out.end();
    }
}

// Each junction's list with the entry just past its end.
void write_junction_lists(LineWriter& out, const Circuit& c) {
    std::vector<int> used;
    for (int i = 1; i <= kMaxJunctions; ++i)
        if (junction_count(c, i) > 0) used.push_back(i);
    int entries = 0;
    for (int i : used)
        entries += junction_count(c, i) + 1;
    out.line(entries);
    for (int i : used)
        for (int p = 0; p <= junction_count(c, i); ++p)
            out.real(i).real(p).real(c.nd_lines[i].lines[static_cast<std::size_t>(p)]).end();
}

void write_rail_list(LineWriter& out, const std::array<std::int16_t, kListPositions>& list) {
    out.line(static_cast<double>(
        std::count_if(list.begin(), list.end(), [](auto v) { return v != 0; })));
    for (int p = 0; p < kListPositions; ++p)
        if (list[static_cast<std::size_t>(p)] != 0)
            out.real(p).real(list[static_cast<std::size_t>(p)]).end();
}

} // namespace

std::string Save_Stamp(const std::string& now) {
    return "Tarvo. ver:" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
           "." + std::to_string(kVersionRevision) + " Last saved: " + now;
}

int Lamp_Colour(const Circuit& c, int i) {
    const ShapeCtl* disc = c.lamp.find(i);
    return disc ? Lamp_Palette_Index(disc->FillColor) : 0;
}

std::optional<std::string> Write_Circuit_File(const FileContents& f, std::string& bytes) {
    const Circuit& c = f.c;
    LineWriter out;
    // A record's line and its segment's line take about sixty bytes.
    out.reserve(4096 + 64 * static_cast<std::size_t>(std::clamp(c.eleman_top, 0, kMaxIndex)));
    out.text("-", "").text(f.save_stamp, "the save stamp").end();

    // Depths beyond what the file can hold would be refused on reading.
    int top = std::clamp(c.eleman_top, 0, kMaxIndex);
    int free_eleman = std::clamp(c.free_eleman_count, 0, kMaxIndex);
    int free_k = std::clamp(c.free_k_count, 0, kMaxComponents);
    int free_line = std::clamp(c.free_line_count, 0, kMaxIndex);
    int free_nd = std::clamp(c.free_nd_count, 0, kMaxJunctions);
    out.integer(top).integer(free_eleman).integer(free_k).integer(free_line).integer(free_nd);
    out.integer(f.rung_y_max).end();

    write_records(out, c, top);
    write_stack(out, c.free_eleman, free_eleman);
    write_segments(out, c);
    write_stack(out, c.free_line, free_line);
    write_components(out, c);
    write_stack(out, c.free_k, free_k);
    write_junctions(out, c);
    write_stack(out, c.free_nd, free_nd);
    write_junction_lists(out, c);
    write_rail_list(out, c.r0_lines);
    write_rail_list(out, c.r1_lines);

    static const LineCtl kNoRail;
    const LineCtl* r0 = c.r.find(0);
    const LineCtl* r1 = c.r.find(1);
    out.real((r0 ? r0 : &kNoRail)->Y2)
        .real((r1 ? r1 : &kNoRail)->X1)
        .real((r1 ? r1 : &kNoRail)->Y2);
    out.end();

    out.real(std::clamp(f.motor_type, -1, kFileMotorCircuits - 1))
        .real(f.panel_left)
        .real(f.panel_top);
    for (std::size_t m = 0; m < f.motor_k_label.size(); ++m)
        out.text(f.motor_k_label[m], "the coil of motor slot " + std::to_string(m + 1));
    out.end();

    const auto& coils = f.coil_names;
    if (coils.size() > static_cast<std::size_t>(kMaxComponents))
        out.problem("the coil-name list holds " + std::to_string(coils.size()) +
                    " names; a circuit file holds at most " + std::to_string(kMaxComponents));
    for (std::size_t n = 0; n < coils.size(); ++n)
        out.text(coils[n], "coil name " + std::to_string(n + 1)).end();
    if (out.size() > kMaxCircuitFileBytes)
        out.problem("the file would take " + std::to_string(out.size()) +
                    " bytes; a circuit file holds at most " + std::to_string(kMaxCircuitFileBytes));
    bytes = out.take();
    return out.problem();
}

std::string Write_Circuit_Text(const FileContents& f) {
    std::string bytes;
    Write_Circuit_File(f, bytes);
    return bytes;
}

} // namespace veltro
