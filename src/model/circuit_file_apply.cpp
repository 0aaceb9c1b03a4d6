/*
 * Turns checked circuit data back into a live document. Apply_Circuit_Data copies the counters,
 * then writes each table followed by its free stack, and ends with the rails, the motor settings
 * and the faults. Entries land at the index they carry, not in their order in the vectors, and
 * nothing here tests a range, so the earlier check is what keeps the array accesses in bounds.
 * Positions no entry names keep what the emptied document held, except in the free stacks and
 * junction lists, which are cleared here.
 */
#include "model/circuit_file_apply.h"

#include <algorithm>

#include "model/circuit_file_check_limits.h"
#include "model/circuit_file_contents.h"
#include "model/lamp_palette.h"

namespace veltro {

// The check accepts lamp colours below kFileLampColours and Apply_Component hands them to the
// palette; if the two counts drifted apart, a colour could pass the check without having a palette
// entry.
static_assert(kFileLampColours == kLampColours);

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

EndRef ref(const FileRef& r) {
    return EndRef{static_cast<std::int16_t>(r.index), static_cast<float>(r.kind)};
}

// Entries past the stored ones are cleared, so that what an opened
// document holds depends on its file alone.
template <class Stack> void fill_stack(Stack& stack, const std::vector<FileStackEntry>& entries) {
    std::fill(stack.begin(), stack.end(), 0);
    for (std::size_t p = 0; p < entries.size() && p < stack.size(); ++p)
        stack[p] = static_cast<std::int16_t>(entries[p].value);
}

} // namespace

// Besides the drawn line this sets line_eleman, whose nonzero entry is what marks the index as
// taken when the circuit is captured again.
void Apply_Segment(Circuit& c, const FileSegment& s) {
    LineCtl& l = c.l.load(s.index);
    l.BorderColor = colors::kBlack;
    l.BorderWidth = 1;
    c.line_eleman[at(s.index)] = static_cast<std::int16_t>(s.record);
    l.X1 = s.X1;
    l.X2 = s.X2;
    l.Y1 = static_cast<float>(s.Y1);
    l.Y2 = static_cast<float>(s.Y2);
    l.Visible = true;
}

void Apply_Component(Circuit& c, const FileComponent& f) {
    int i = f.index;
    ImageCtl& img = c.k.load(i);
    LabelCtl& name = c.Label1.load(i);
    LabelCtl& value = c.label2.load(i);
    c.k_eleman[at(i)] = static_cast<std::int16_t>(f.record);
    // Run-time members start idle.
    c.k_info[at(i)] = KInfo{};
    // These two must follow the reset above, which would wipe them.
    c.k_info[at(i)].coil_pos = static_cast<std::int16_t>(f.coil_pos);
    c.k_info[at(i)].k_type = static_cast<std::int16_t>(f.k_type);
    img.Left = static_cast<float>(f.left);
    img.Top = static_cast<float>(f.top);
    name.Caption = f.name;
    value.Caption = f.value;
    name.Enabled = value.Enabled = true;
    if (f.shown) {
        img.Picture = f.k_type;
        img.Visible = true;
        // The captions are placed from the image: with it at Left 10 and Top 20, both start at
        // 9.5, the name at 18.5 and the value at 22.
        name.Left = value.Left = img.Left - 0.5f;
        name.Top = img.Top - 1.5f;
        value.Top = img.Top + 2;
        name.Visible = true;
        value.Visible = f.value_shown == 1;
    } else {
        // A hidden partner of a jog button or limit switch.
        img.Picture = 0;
        img.Visible = false;
        name.Left = name.Top = value.Left = value.Top = 0;
        name.Visible = value.Visible = false;
    }
    // The disc is placed from img as well, so this has to come after Left and Top are set.
    if (f.k_type == kLamp) {
        ShapeCtl& disc = c.lamp.load(i);
        disc.Left = img.Left + 0.5f;
        disc.Top = img.Top + 0.5f;
        disc.FillColor = Lamp_Palette_Colour(f.colour);
    }
}

void Apply_Junction(Circuit& c, const FileJunction& j) {
    // nd(0) is the hover marker; a junction takes the idle look.
    ShapeCtl& dot = c.nd.load(j.index);
    dot.Shape = ShapeKind::Circle;
    dot.Filled = true;
    dot.FillColor = dot.BorderColor = colors::kBlack;
    dot.Width = dot.Height = 0.4f;
    c.nd_lines[at(j.index)].count = static_cast<std::int16_t>(j.count);
    dot.Left = j.left;
    dot.Top = j.top;
    dot.Visible = true;
}

namespace {

void apply_junctions(Circuit& c, const CircuitFileData& d) {
    for (const FileJunction& j : d.junctions)
        Apply_Junction(c, j);
    // Apply_Junction has set only the counts. The lists are emptied before the entries go in,
    // since an entry may be absent for a position and clearing later would lose those written.
    for (NodeLines& list : c.nd_lines)
        list.lines.fill(0);
    for (const FileListEntry& e : d.junction_lists)
        c.nd_lines[at(e.junction)].lines[at(e.position)] = static_cast<std::int16_t>(e.segment);
}

void apply_rails(Circuit& c, const CircuitFileData& d) {
    for (const FileRailEntry& e : d.r0_lines)
        c.r0_lines[at(e.position)] = static_cast<std::int16_t>(e.segment);
    for (const FileRailEntry& e : d.r1_lines)
        c.r1_lines[at(e.position)] = static_cast<std::int16_t>(e.segment);
    // The rails' ends are set from the file afterwards, so both lines have to exist by then.
    if (!c.r.exists(1)) c.Place_Rails();
    c.r[0].Y2 = d.r0_bottom;
    c.r[1].X1 = c.r[1].X2 = d.r1_x;
    c.r[1].Y2 = d.r1_bottom;
}

} // namespace

void Apply_Circuit_Data(const FileContents& f, const CircuitFileData& d) {
    Circuit& c = f.c;
    // Data without a stamp leaves the document's present one alone.
    if (d.stamped) f.save_stamp = d.save_stamp;
    c.eleman_top = d.eleman_top;
    c.free_eleman_count = d.free_eleman_count;
    c.free_k_count = d.free_k_count;
    c.free_line_count = d.free_line_count;
    c.free_nd_count = d.free_nd_count;
    f.rung_y_max = d.rung_y_max;

    for (const FileRecord& r : d.records)
        c.eleman[at(r.index)] = Eleman{ref(r.slot1), ref(r.slot2), ref(r.slot3)};
    fill_stack(c.free_eleman, d.free_eleman);
    for (const FileSegment& s : d.segments)
        Apply_Segment(c, s);
    fill_stack(c.free_line, d.free_line);
    for (const FileComponent& k : d.components)
        Apply_Component(c, k);
    fill_stack(c.free_k, d.free_k);
    apply_junctions(c, d);
    fill_stack(c.free_nd, d.free_nd);
    apply_rails(c, d);

    f.motor_type = d.motor_type;
    f.panel_left = d.panel_left;
    f.panel_top = d.panel_top;
    f.motor_k_label = d.motor_k_label;
    f.coil_names = d.coil_names;
    c.hidden_faults = d.faults;
    c.fault_lock = d.fault_lock;
}

} // namespace veltro
