/*
 * Turns a circuit into the bytes of a circuit file. Write_Circuit_File has the capture fill a
 * CircuitFileData, and Write_Circuit_Data then passes one LineWriter through the sections in a
 * fixed order. The lines carry no section names apart from the mark before the fault text, so
 * order and counts alone give them meaning. Fields gather on a line until end() closes it.
 */
#include "model/circuit_file_writer.h"

#include <algorithm>
#include <charconv>

#include "model/circuit.h"
#include "model/circuit_file_capture.h"
#include "model/circuit_file_io.h"
#include "model/circuit_file_number.h"
#include "model/fault_section.h"
#include "model/lamp_palette.h"
#include "model/program_info.h"

namespace veltro {

namespace {

// True when every byte is printable ASCII other than the double quote: such
// a text is its own CP1254 and can always be written.
bool plain_ascii(std::string_view utf8) {
    // Bytes of 0x80 and up fail on either kind of char: as negative values they are below 0x20, as
    // unsigned ones not below 0x7f.
    return std::all_of(utf8.begin(), utf8.end(),
                       [](char ch) { return ch >= 0x20 && ch < 0x7f && ch != '"'; });
}

// One line of comma-separated fields at a time.
class LineWriter {
  public:
    LineWriter& real(double v) {
        char buf[kRealChars];
        // The view points into the local buffer, which is enough because field() copies it at
        // once.
        return field(std::string_view(buf, Format_Real_To(buf, Clamp_File_Number(v))));
    }
    LineWriter& integer(double v) {
        char buf[16];
        // to_chars writes no terminating zero, so its end pointer bounds the view.
        return field(std::string_view(buf, std::to_chars(buf, buf + sizeof buf, File_Int(v)).ptr));
    }
    // Texts come from the capture, which holds only what can be written.
    LineWriter& text(std::string_view utf8) {
        // Plain texts skip the conversion, as their UTF-8 and CP1254 bytes are the same.
        if (plain_ascii(utf8)) return quoted(utf8);
        std::string bytes;
        Field_Bytes(utf8, bytes);
        return quoted(bytes);
    }
    void end() {
        out_ += "\r\n";
        // Without this the next line would begin with a comma.
        first_ = true;
    }
    void line(double v) {
        real(v);
        end();
    }
    void reserve(std::size_t n) { out_.reserve(n); }
    // Empties the writer, so it is the last call on it.
    std::string take() { return std::move(out_); }

  private:
    // The comma goes before a field, not after it, so no line ends in one:
    // integer(1).integer(2).end() gives 1,2 and the line end.
    LineWriter& field(std::string_view f) {
        if (!first_) out_ += ',';
        out_ += f;
        first_ = false;
        return *this;
    }
    // Nothing is escaped, so a double quote inside would end the field early. An empty text still
    // writes its two quotes and keeps its place on the line.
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
};

// One value per line and no count line, unlike the tables; an empty stack writes nothing.
void write_stack(LineWriter& out, const std::vector<FileStackEntry>& stack) {
    for (const FileStackEntry& e : stack)
        out.line(e.value);
}

// The slots go out in the order 3, 2, 1, and only the kind of slot 3 is written as a real. The
// statements together make one line of seven fields, since only end() breaks it.
void write_records(LineWriter& out, const CircuitFileData& d) {
    out.line(static_cast<double>(d.records.size()));
    for (const FileRecord& r : d.records) {
        out.real(r.index).real(r.slot3.index).real(r.slot3.kind);
        out.real(r.slot2.index).integer(r.slot2.kind);
        out.integer(r.slot1.index).integer(r.slot1.kind);
        out.end();
    }
}

void write_segments(LineWriter& out, const CircuitFileData& d) {
    out.line(static_cast<double>(d.segments.size()));
    for (const FileSegment& s : d.segments) {
        // Both X values come before both Y values, not point by point.
        out.real(s.index).real(s.record).real(s.X1).real(s.X2).integer(s.Y1).integer(s.Y2);
        out.end();
    }
}

void write_components(LineWriter& out, const CircuitFileData& d) {
    out.line(static_cast<double>(d.components.size()));
    for (const FileComponent& f : d.components) {
        out.real(f.index).real(f.record).real(f.coil_pos).real(f.k_type);
        out.integer(f.left).integer(f.top).integer(f.value_shown);
        // The shown flag is a quoted "1" or "0", while value_shown above is a bare integer.
        out.text(f.name).text(f.value).text(f.shown ? "1" : "0").integer(f.colour);
        out.end();
    }
}

void write_junctions(LineWriter& out, const CircuitFileData& d) {
    out.line(static_cast<double>(d.junctions.size()));
    for (const FileJunction& j : d.junctions)
        out.real(j.index).real(j.count).real(j.left).real(j.top).end();
}

// One flat table for all junctions: the count is of entries, and each line names its junction.
void write_junction_lists(LineWriter& out, const CircuitFileData& d) {
    out.line(static_cast<double>(d.junction_lists.size()));
    for (const FileListEntry& e : d.junction_lists)
        out.real(e.junction).real(e.position).real(e.segment).end();
}

// The lines don't say which rail they belong to; only the order of the two calls does.
void write_rail_list(LineWriter& out, const std::vector<FileRailEntry>& list) {
    out.line(static_cast<double>(list.size()));
    for (const FileRailEntry& e : list)
        out.real(e.position).real(e.segment).end();
}

} // namespace

std::string Save_Stamp(const std::string& now) {
    return "Tarvo. ver:" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
           "." + std::to_string(kVersionRevision) + " Last saved: " + now;
}

// The index is worked out from the fill colour of the lamp's disc, so it follows what is drawn.
int Lamp_Colour(const Circuit& c, int i) {
    const ShapeCtl* disc = c.lamp.find(i);
    return disc ? Lamp_Palette_Index(disc->FillColor) : 0;
}

std::optional<std::string> Write_Circuit_File(const FileContents& f, std::string& bytes) {
    CircuitFileData d;
    auto problem = Capture_Circuit_Data(f, d);
    // The bytes are made even after a failed capture, because Write_Circuit_Text hands them out
    // regardless.
    bytes = Write_Circuit_Data(d);
    // A capture problem is reported ahead of the size; a file of exactly the limit passes.
    if (!problem && bytes.size() > kMaxCircuitFileBytes)
        problem = "the file would take " + std::to_string(bytes.size()) +
                  " bytes; a circuit file holds at most " + std::to_string(kMaxCircuitFileBytes);
    return problem;
}

std::string Write_Circuit_Data(const CircuitFileData& d) {
    LineWriter out;
    // A record's line and its segment's line take about sixty bytes.
    out.reserve(4096 + 64 * d.records.size());
    out.text("-").text(d.save_stamp).end();
    // The header's two statements form one line of six integers.
    out.integer(d.eleman_top).integer(d.free_eleman_count).integer(d.free_k_count);
    out.integer(d.free_line_count).integer(d.free_nd_count).integer(d.rung_y_max).end();

    write_records(out, d);
    write_stack(out, d.free_eleman);
    write_segments(out, d);
    write_stack(out, d.free_line);
    write_components(out, d);
    write_stack(out, d.free_k);
    write_junctions(out, d);
    write_stack(out, d.free_nd);
    write_junction_lists(out, d);
    write_rail_list(out, d.r0_lines);
    write_rail_list(out, d.r1_lines);
    out.real(d.r0_bottom).real(d.r1_x).real(d.r1_bottom).end();

    // Type, panel position and all motor labels share one line, whereas each coil name below gets
    // its own.
    out.real(d.motor_type).real(d.panel_left).real(d.panel_top);
    for (const std::string& label : d.motor_k_label)
        out.text(label);
    out.end();
    for (const std::string& coil : d.coil_names)
        out.text(coil).end();
    // Only a lesson's file has the section, so every other file stays as it was.
    if (!d.faults.empty() || !d.fault_lock.empty())
        out.text(kFaultSectionMark).text(Seal_Faults(d.faults, d.fault_lock)).end();
    return out.take();
}

std::string Write_Circuit_Text(const FileContents& f) {
    std::string bytes;
    // The returned reason is dropped on purpose; the bytes are filled either way.
    Write_Circuit_File(f, bytes);
    return bytes;
}

} // namespace veltro
