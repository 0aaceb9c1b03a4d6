/*
 * Turns the bytes of a circuit file into CircuitFileData, section by section. The read functions
 * share one FieldReader, and its position is what tells them where they are, so the order of the
 * calls is the file's layout and cannot be changed alone. The depths taken from the header later
 * decide how many entries each free stack has. A FileFailure thrown at any depth ends the parse
 * and becomes the returned error, and the caller's data is replaced only on success.
 */
#include "model/circuit_file_reader.h"

#include <string>

#include "model/circuit_file_check.h"
#include "model/circuit_file_fields.h"
#include "model/circuit_file_number.h"
#include "model/circuit_records.h"
#include "model/fault_section.h"

namespace veltro {

namespace {

// The depth is the index of the top entry, so the loop includes it: depth 0 reads one value and
// depth 2 reads three.
std::vector<FileStackEntry> read_stack(FieldReader& in, const char* name, int depth) {
    in.section(name);
    std::vector<FileStackEntry> stack;
    stack.reserve(static_cast<std::size_t>(depth) + 1);
    for (int p = 0; p <= depth; ++p) {
        FileStackEntry e;
        e.value = in.whole();
        e.line = in.line();
        stack.push_back(e);
    }
    return stack;
}

void read_header(FieldReader& in, CircuitFileData& d) {
    in.section("header");
    // Only a field that is exactly "-" matches; a negative number stays in place for the older
    // layout.
    d.stamped = in.take_if("-");
    if (d.stamped) {
        d.save_stamp = in.text();
        d.header_line = in.next_line();
        d.eleman_top = in.whole(0, kMaxIndex);
    } else {
        // The older layout begins with eleman_top, of which only the integer
        // part counts.
        d.header_line = in.next_line();
        // Tested without taking the field, so that a file of another sort gets this message and
        // not a complaint about one bad number.
        if (!in.next_is_number())
            in.fail(d.header_line, "this is not a circuit file: it begins with neither the "
                                   "stamp nor a header.");
        // Here 12.9 gives 12, where whole() would round it to 13.
        d.eleman_top = in.integer_part(0, kMaxIndex);
    }
    // The depths stand in the order record, component, segment, junction, while the stacks
    // themselves follow later with segment before component.
    d.free_eleman_count = in.depth(kMaxIndex, "record free stack");
    d.free_k_count = in.depth(kMaxComponents, "component free stack");
    d.free_line_count = in.depth(kMaxIndex, "segment free stack");
    d.free_nd_count = in.depth(kMaxJunctions, "junction free stack");
    d.rung_y_max = in.whole();
}

// Index and kind are read in separate statements because their order in the file matters.
FileRef read_ref(FieldReader& in) {
    FileRef r;
    r.index = in.whole();
    r.kind = in.whole();
    return r;
}

void read_records(FieldReader& in, CircuitFileData& d) {
    in.section("connection records");
    int n = in.count(kMaxIndex, "connection records");
    d.records.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        FileRecord r;
        r.index = in.whole();
        // line() tells of the field taken last, so it is asked right after the index to give the
        // line where the entry begins.
        r.line = in.line();
        // The file holds the slots from third to first; reading them in number order would swap
        // slots 1 and 3.
        r.slot3 = read_ref(in);
        r.slot2 = read_ref(in);
        r.slot1 = read_ref(in);
        d.records.push_back(r);
    }
}

void read_segments(FieldReader& in, CircuitFileData& d) {
    in.section("segment table");
    int n = in.count(kMaxIndex, "segments");
    d.segments.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        FileSegment s;
        s.index = in.whole();
        s.line = in.line();
        s.record = in.whole();
        // The X values keep their fraction, while the Y values are rounded to whole numbers: 10.5
        // stays 10.5 as X1 but becomes 10 as Y1.
        s.X1 = in.real();
        s.X2 = in.real();
        s.Y1 = in.whole();
        s.Y2 = in.whole();
        d.segments.push_back(s);
    }
}

void read_components(FieldReader& in, CircuitFileData& d) {
    in.section("component table");
    int n = in.count(kMaxComponents, "components");
    d.components.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        FileComponent c;
        c.index = in.whole();
        c.line = in.line();
        c.record = in.whole();
        c.coil_pos = in.whole();
        c.k_type = in.whole();
        c.left = in.whole();
        c.top = in.whole();
        c.value_shown = in.whole();
        c.name = in.text();
        c.value = in.text();
        // Any text other than "1" means hidden and is not an error.
        c.shown = in.text() == "1";
        c.colour = in.whole();
        d.components.push_back(std::move(c));
    }
}

void read_junctions(FieldReader& in, CircuitFileData& d) {
    in.section("junction table");
    int n = in.count(kMaxJunctions, "junctions");
    d.junctions.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        FileJunction j;
        j.index = in.whole();
        j.line = in.line();
        // This count is only stored; the list entries come in a section of their own with its own
        // count.
        j.count = in.whole();
        j.left = in.real();
        j.top = in.real();
        d.junctions.push_back(j);
    }
}

// Each entry names its junction and position, so the entries are stored as they come. Whether
// those numbers fit the tables is left to the checks after the parse.
void read_junction_lists(FieldReader& in, CircuitFileData& d) {
    in.section("junction lists");
    int n = in.count(kMaxJunctions * kListPositions, "junction list entries");
    d.junction_lists.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        FileListEntry e;
        e.junction = in.whole();
        e.line = in.line();
        e.position = in.whole();
        e.segment = in.whole();
        d.junction_lists.push_back(e);
    }
}

// Serves both rails; the name only changes the message for a file that ends inside the list.
std::vector<FileRailEntry> read_rail_list(FieldReader& in, const char* name) {
    in.section(name);
    int n = in.count(kListPositions, "rail list entries");
    std::vector<FileRailEntry> list;
    list.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        FileRailEntry e;
        e.position = in.whole();
        e.line = in.line();
        e.segment = in.whole();
        list.push_back(e);
    }
    return list;
}

void read_tail(FieldReader& in, CircuitFileData& d) {
    in.section("rails line");
    d.r0_bottom = in.real();
    d.r1_x = in.real();
    d.r1_bottom = in.real();
    in.section("motor line");
    d.motor_type = in.whole();
    d.motor_line = in.line();
    d.panel_left = in.real();
    d.panel_top = in.real();
    for (auto& label : d.motor_k_label)
        label = in.text();
    // A name per coil: no more than the components.
    in.section("coil names");
    // The names have no count line, so they run to the fault section's mark or the end of the
    // file.
    while (!in.at_end()) {
        // Looked for before the limit below, so a full list of names can still be followed by the
        // fault section.
        if (in.take_if(kFaultSectionMark)) {
            in.section("hidden faults");
            const std::string sealed = in.text();
            // Kept now, because the message about the sealed text must give that text's own line.
            const int at = in.line();
            if (auto why = Open_Faults(sealed, d.faults, d.fault_lock)) in.fail(at, *why + ".");
            // Blank lines after the section are accepted, as they hold no field.
            if (!in.at_end()) in.fail(in.next_line(), "the hidden faults must end the file.");
            break;
        }
        // Checked before the name is taken, so next_line() gives the line of the first name too
        // many.
        if (d.coil_names.size() == static_cast<std::size_t>(kMaxComponents))
            in.fail(in.next_line(), "more than " + std::to_string(kMaxComponents) +
                                        " coil names are listed; at most " +
                                        std::to_string(kMaxComponents) + " fit.");
        d.coil_names.push_back(in.text());
    }
}

} // namespace

// Reads the layout only, without the checks between tables. Everything goes into a local d, so a
// failure halfway leaves out as it was.
std::optional<FileError> Parse_Circuit_Text(std::string_view bytes, CircuitFileData& out) {
    CircuitFileData d;
    try {
        FieldReader in(bytes);
        if (in.at_end()) return FileError{0, "the file is empty."};
        read_header(in, d);
        read_records(in, d);
        d.free_eleman = read_stack(in, "record free stack", d.free_eleman_count);
        read_segments(in, d);
        d.free_line = read_stack(in, "segment free stack", d.free_line_count);
        read_components(in, d);
        d.free_k = read_stack(in, "component free stack", d.free_k_count);
        read_junctions(in, d);
        d.free_nd = read_stack(in, "junction free stack", d.free_nd_count);
        read_junction_lists(in, d);
        d.r0_lines = read_rail_list(in, "left rail list");
        d.r1_lines = read_rail_list(in, "right rail list");
        read_tail(in, d);
    } catch (const FileFailure& f) {
        return f.error;
    }
    out = std::move(d);
    return std::nullopt;
}

// Parses first, since the checks need complete tables, and uses its own local d so that data which
// parses but fails the checks never reaches out.
std::optional<FileError> Read_Circuit_Text(std::string_view bytes, CircuitFileData& out) {
    CircuitFileData d;
    if (auto e = Parse_Circuit_Text(bytes, d)) return e;
    if (auto e = Check_Circuit_Data(d)) return e;
    out = std::move(d);
    return std::nullopt;
}

} // namespace veltro
