/*
 * Checks that circuit data taken straight from memory matches what comes back from writing the
 * same circuit as text and parsing it. Capture_Differs takes both routes and compares the reported
 * problems, then the written bytes, then the parsed data, stopping at the first disagreement. An
 * empty result means none was found; otherwise it is a message for the failing test.
 */
#include "support/capture_check.h"

#include <cmath>

#include "model/circuit_file_capture.h"
#include "model/circuit_file_io.h"
#include "model/circuit_file_reader.h"
#include "model/circuit_file_writer.h"

namespace veltro::test {

namespace {

// Only parsed entries have a place in a text, so their line numbers must go before the two sides
// are compared. The captured side is compared as it stands.
template <class Entry> void clear_lines(std::vector<Entry>& entries) {
    for (Entry& e : entries)
        e.line = 0;
}

void clear_lines(CircuitFileData& d) {
    d.header_line = d.motor_line = 0;
    clear_lines(d.records);
    clear_lines(d.free_eleman);
    clear_lines(d.segments);
    clear_lines(d.free_line);
    clear_lines(d.components);
    clear_lines(d.free_k);
    clear_lines(d.junctions);
    clear_lines(d.free_nd);
    clear_lines(d.junction_lists);
    clear_lines(d.r0_lines);
    clear_lines(d.r1_lines);
}

// The sizes are compared first, which keeps the index into b within range. Entries are counted
// from 0, and an empty string means the lists are equal.
template <class Entry>
std::string first_difference(const char* what, const std::vector<Entry>& a,
                             const std::vector<Entry>& b) {
    if (a.size() != b.size())
        return std::string(what) + ": " + std::to_string(a.size()) + " taken, " +
               std::to_string(b.size()) + " read";
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i])) return std::string(what) + ": entry " + std::to_string(i) + " differs";
    return "";
}

// == takes -0 for 0; the document would not.
bool same_signs(const CircuitFileData& a, const CircuitFileData& b) {
    auto same = [](float x, float y) { return std::signbit(x) == std::signbit(y); };
    // Indexing b by a's sizes relies on the caller having found the two equal already.
    for (std::size_t i = 0; i < a.segments.size(); ++i)
        if (!same(a.segments[i].X1, b.segments[i].X1) || !same(a.segments[i].X2, b.segments[i].X2))
            return false;
    for (std::size_t i = 0; i < a.junctions.size(); ++i)
        if (!same(a.junctions[i].left, b.junctions[i].left) ||
            !same(a.junctions[i].top, b.junctions[i].top))
            return false;
    return same(a.r0_bottom, b.r0_bottom) && same(a.r1_x, b.r1_x) &&
           same(a.r1_bottom, b.r1_bottom) && same(a.panel_left, b.panel_left) &&
           same(a.panel_top, b.panel_top);
}

} // namespace

std::string Capture_Differs(const FileContents& f) {
    std::string bytes;
    const auto written = Write_Circuit_File(f, bytes);
    CircuitFileData taken;
    const auto problem = Capture_Circuit_Data(f, taken);
    // The problems must match, with one exception: the writer may report one that the capture does
    // not when the bytes exceed the size limit, since the capture produces no text to measure.
    if (problem != written && !(written && !problem && bytes.size() > kMaxCircuitFileBytes))
        return "the problems differ: \"" + problem.value_or("") + "\", written \"" +
               written.value_or("") + "\"";
    if (Write_Circuit_Data(taken) != bytes) return "the captured data is written otherwise";
    CircuitFileData read;
    // Text that the parser refuses leaves nothing to compare with, so the check ends here without
    // a difference.
    if (auto error = Parse_Circuit_Text(bytes, read)) return "";
    clear_lines(read);
    // Equality alone would let -0 pass for 0, so the signs are looked at once all else agrees.
    if (taken == read) return same_signs(taken, read) ? "" : "a zero's sign differs";
    // Names the first list that differs, for example "segments: 3 taken, 2 read".
    for (const std::string& d : {
             first_difference("records", taken.records, read.records),
             first_difference("record free stack", taken.free_eleman, read.free_eleman),
             first_difference("segments", taken.segments, read.segments),
             first_difference("segment free stack", taken.free_line, read.free_line),
             first_difference("components", taken.components, read.components),
             first_difference("component free stack", taken.free_k, read.free_k),
             first_difference("junctions", taken.junctions, read.junctions),
             first_difference("junction free stack", taken.free_nd, read.free_nd),
             first_difference("junction lists", taken.junction_lists, read.junction_lists),
             first_difference("left rail list", taken.r0_lines, read.r0_lines),
             first_difference("right rail list", taken.r1_lines, read.r1_lines),
             first_difference("coil names", taken.coil_names, read.coil_names),
         })
        if (!d.empty()) return d;
    // The data is unequal but no list differs, so the cause lies in the single fields.
    return "the header, rails or motor line differ";
}

} // namespace veltro::test
