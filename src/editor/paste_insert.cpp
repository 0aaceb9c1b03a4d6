// Paste and Duplicate: reading a copied drawing and putting its objects into
// the tables under fresh indices.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "editor/clipboard_copy.h"
#include "editor/editor_env.h"
#include "editor/editor_texts.h"
#include "editor/paste.h"
#include "editor/placement.h"
#include "editor/selection.h"
#include "model/circuit_file_apply.h"
#include "model/circuit_file_reader.h"
#include "model/coil_links.h"
#include "model/program_info.h"

namespace veltro {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// An index is free only when neither the table nor a loaded control holds it.
int free_junction_indices(const Circuit& c) {
    int n = 0;
    for (int i = 1; i <= kMaxJunctions; ++i)
        if (!c.nd_in_use(i) && !c.nd.exists(i)) ++n;
    return n;
}

int free_segment_indices(const Circuit& c) {
    int n = 0;
    for (int i = 1; i <= kMaxIndex; ++i)
        if (c.line_eleman[at(i)] == 0 && !c.l.exists(i)) ++n;
    return n;
}

int free_positions(const std::array<std::int16_t, kListPositions>& list) {
    return static_cast<int>(std::count(list.begin(), list.end(), 0));
}

// Compares every table's need with its room before anything is changed. Records can come from the
// free stack or from above eleman_top, so 3 stacked ones and 10 above the top make room for 13.
bool fits(const Circuit& c, const CircuitFileData& d) {
    auto size = [](const auto& v) { return static_cast<int>(v.size()); };
    return size(d.components) <= Free_Component_Indices(c) &&
           size(d.junctions) <= free_junction_indices(c) &&
           size(d.segments) <= free_segment_indices(c) &&
           size(d.records) <= c.free_eleman_count + (kMaxIndex - c.eleman_top) &&
           size(d.r0_lines) <= free_positions(c.r0_lines) &&
           size(d.r1_lines) <= free_positions(c.r1_lines);
}

// The pasted objects' new indices, by their index in the text.
struct NewIndices {
    std::map<int, int> k, line, nd, record;
    // An index that the text does not define maps to 0, which stands for no object.
    static int of(const std::map<int, int>& m, int i) {
        auto it = m.find(i);
        return it == m.end() ? 0 : it->second;
    }
    // The rails keep their own indices, r(0) and r(1).
    EndRef ref(const FileRef& r) const {
        const std::map<int, int>* table = r.kind == kKindSegment     ? &line
                                          : r.kind == kKindComponent ? &k
                                          : r.kind == kKindJunction  ? &nd
                                                                     : nullptr;
        if (table == nullptr)
            return EndRef{static_cast<std::int16_t>(r.index), static_cast<float>(r.kind)};
        // A link to an object left out of the copy loses its kind along with its index, so the
        // slot reads as empty instead of naming object 0.
        const int i = of(*table, r.index);
        return EndRef{static_cast<std::int16_t>(i), static_cast<float>(i == 0 ? 0 : r.kind)};
    }
};

// Takes every index first, so that a table that holds less than its counts
// promised shows before anything is filled in. False when one ran out.
bool take_indices(const EditorEnv& w, const CircuitFileData& d, NewIndices& n) {
    // Each index goes into the paste group as soon as it is taken. On a false return the group
    // therefore lists exactly what Paste_Abandon has to take out again.
    Circuit& c = w.c;
    PasteGroup& g = w.ed.paste;
    for (const FileComponent& f : d.components) {
        const int i = c.Load_K();
        if (i == 0) return false;
        c.k.load(i); // Load_K hands out the next index only once this one exists
        g.k.push_back(i);
        n.k[f.index] = i;
    }
    for (const FileSegment& s : d.segments) {
        const int i = c.Load_Line();
        if (i == 0) return false;
        g.lines.push_back(i);
        n.line[s.index] = i;
    }
    for (const FileJunction& j : d.junctions) {
        const int i = c.Load_Nd();
        if (i == 0) return false;
        c.nd.load(i);
        g.nd.push_back(i);
        n.nd[j.index] = i;
    }
    for (const FileRecord& r : d.records) {
        const int e = c.Load_Eleman();
        if (e == 0) return false;
        g.records.push_back(e);
        n.record[r.index] = e;
    }
    return true;
}

// Names a coil, button or lamp of the drawing bears (contacts share their coil's).
std::set<std::string> names_taken(const Circuit& c) {
    std::set<std::string> names;
    for (int j = 1; j <= c.k_top(); ++j)
        if (c.k_in_use(j) && !Is_Contact(c.k_info[j].k_type) && c.Label1.exists(j))
            names.insert(c.Label1[j].Caption);
    return names;
}

void fill_in(const EditorEnv& w, const CircuitFileData& d, const NewIndices& n) {
    Circuit& c = w.c;
    // Gathered before any pasted component is filled in, so names are checked against the drawing
    // and not against the rest of the group.
    const std::set<std::string> taken = names_taken(c);
    for (FileRecord r : d.records)
        c.eleman[at(NewIndices::of(n.record, r.index))] =
            Eleman{n.ref(r.slot1), n.ref(r.slot2), n.ref(r.slot3)};
    // The loop works on copies of the file's objects, so renumbering leaves d as it was read and
    // each old index is looked up once.
    for (FileSegment s : d.segments) {
        s.index = NewIndices::of(n.line, s.index);
        s.record = NewIndices::of(n.record, s.record);
        Apply_Segment(c, s);
    }
    for (FileComponent f : d.components) {
        f.index = NewIndices::of(n.k, f.index);
        f.record = NewIndices::of(n.record, f.record);
        // The value of a two-contact device is its partner's index as text: if partner 7 was given
        // index 12, "7" becomes "12".
        if (Has_Partner(f.k_type))
            f.value = std::to_string(NewIndices::of(n.k, std::atoi(f.value.c_str())));
        // A contact keeps its name even when it is taken, since link_names finds its coil by that
        // name.
        if (!Is_Contact(f.k_type) && taken.count(f.name) != 0) f.name = "Label";
        Apply_Component(c, f);
    }
    for (FileJunction j : d.junctions) {
        j.index = NewIndices::of(n.nd, j.index);
        Apply_Junction(c, j);
    }
    // Lines keep their positions in a junction's list; only their numbers change.
    for (const FileListEntry& e : d.junction_lists)
        c.nd_lines[at(NewIndices::of(n.nd, e.junction))].lines[at(e.position)] =
            static_cast<std::int16_t>(NewIndices::of(n.line, e.segment));
    // The positions from the text are not used here, because the drawing's own wires already
    // occupy places in the rail lists.
    for (int rail : {0, 1})
        for (const FileRailEntry& e : rail == 0 ? d.r0_lines : d.r1_lines)
            c.Rail_Add_Line(rail, NewIndices::of(n.line, e.segment));
}

// Pasted coils join the coil list; a contact keeps its link when the drawing
// now has its coil, and is unnamed otherwise.
void link_names(const EditorEnv& w) {
    Circuit& c = w.c;
    auto& items = w.ed.Combo1.items;
    // New coils are only appended, so the coil_pos of contacts already in the drawing stays valid.
    // The old size tells at the end whether the motor slots have to follow.
    const std::size_t before = items.size();
    for (int i : w.ed.paste.k) {
        const std::string& name = c.Label1[i].Caption;
        if (Is_Coil(c.k_info[at(i)].k_type) && name != "Label" &&
            std::find(items.begin(), items.end(), name) == items.end())
            items.push_back(name);
    }
    const CoilLinks links(c);
    // This second pass runs once all pasted coils are listed, so a contact finds its coil even
    // when it comes before it in the group.
    for (int i : w.ed.paste.k) {
        if (!Is_Contact(c.k_info[at(i)].k_type)) continue;
        LabelCtl& name = c.Label1[i];
        const auto pos = std::find(items.begin(), items.end(), name.Caption);
        if (pos == items.end()) name.Caption = "Label";
        // With the coils A, B and C listed, a contact named B gets position 1. An unlinked one
        // gets 0, the same as a contact of A, and only the name "Label" tells them apart.
        c.k_info[at(i)].coil_pos =
            static_cast<std::int16_t>(pos == items.end() ? 0 : pos - items.begin());
        const int relay = pos == items.end() ? 0 : links.relay_named(name.Caption);
        // A relay's contact shows the relay's own second label; for other contacts, and for hidden
        // images, that label is hidden.
        if (relay != 0) c.label2[i].Caption = c.label2[relay].Caption;
        c.label2[i].Visible = relay != 0 && c.k[i].Visible;
    }
    if (items.size() != before) w.host.Motor_Slots_Follow_Coil_List();
}

// Records the wire ends that lie on a rail, so that each move of the group can put them back at
// the rail's X. Slots 1 and 3 are a segment's two ends, and a segment with both on rails is
// entered twice.
void note_rail_ends(const EditorEnv& w) {
    const Circuit& c = w.c;
    PasteGroup& g = w.ed.paste;
    for (int s : g.lines)
        for (int end : {1, 3}) {
            const Eleman& e = c.line_rec(s);
            const int kind = e.slot(end).kindInt();
            if (kind != kKindLeftRail && kind != kKindRightRail) continue;
            PasteGroup::RailEnd r{s, end, kind - kKindLeftRail};
            const LineCtl& l = c.l[s];
            const EndRef& next = e.slot(end == 1 ? 3 : 1);
            // A vertical segment joined to another one runs along the rail. It has to keep its X
            // as a whole, so the neighbour is noted as the part that stretches.
            if (l.X1 == l.X2 && l.Y1 != l.Y2 && next.kindInt() == kKindSegment) {
                r.before = next.index;
                // If segment 8 lies on the rail and slot 1 of its neighbour 7 names 8, before_end
                // is 1 and moves adjust the X1 of segment 7.
                r.before_end = c.line_rec(next.index).slot1.is(s, kKindSegment) ? 1 : 3;
            }
            g.rail_ends.push_back(r);
        }
}

void begin(const EditorEnv& w) {
    Circuit& c = w.c;
    PasteGroup& g = w.ed.paste;
    // The stack depths and coil names must be saved before the first Load call, because
    // Paste_Abandon restores the tables from them.
    g = PasteGroup{};
    g.on = true;
    g.eleman_top = c.eleman_top;
    g.free_eleman_count = c.free_eleman_count;
    g.free_k_count = c.free_k_count;
    g.free_line_count = c.free_line_count;
    g.free_nd_count = c.free_nd_count;
    g.coil_names = w.ed.Combo1.items;
    // The value -1 together with paste.on makes Follow_Cursor and k_Click_Edit act on the group
    // instead of a single component.
    w.ed.placing_k = -1;
    Set_Component_Buttons(w, false);
    w.ui.Timer1.Enabled = false;
    Forget_Hover(w);
}

// Wires alone follow the pointer by the corner of the box around them.
void top_left(const EditorEnv& w) {
    PasteGroup& g = w.ed.paste;
    // Starts beyond any drawing coordinate. The caller comes here only without components, and
    // such a text has at least one segment to bring these down.
    float x = 1e9f, y = 1e9f;
    for (int s : g.lines) {
        const LineCtl& l = w.c.l[s];
        x = std::min({x, l.X1, l.X2});
        y = std::min({y, l.Y1, l.Y2});
    }
    // Whole units are kept so that the group moves in whole steps: with a corner at 12.5 and the
    // pointer at 20.7 it moves by 20 - 12 = 8, to 20.5.
    g.at_x = static_cast<int>(std::floor(x));
    g.at_y = static_cast<int>(std::floor(y));
}

// Hidden partners lie at the origin and cannot serve as the anchor; 0 means that no image is
// shown.
int first_shown(const EditorEnv& w) {
    for (int i : w.ed.paste.k)
        if (w.c.k[i].Visible) return i;
    return 0;
}

void refuse(const EditorEnv& w, EditorText why) {
    w.desktop.message(Editor_Text(why, w.texts), kAppTitle);
}

} // namespace

bool Paste_Circuit_Text(const EditorEnv& w, std::string_view text, float X, float Y) {
    EditorState& ed = w.ed;
    // During a run, a wire being drawn, another placement or a held button, the request is dropped
    // without a message.
    if (w.running != 0 || ed.drawing != 0 || ed.placing_k != 0 || ed.buttons_held != 0)
        return false;
    CircuitFileData d;
    // A true result from the reader means that the text could not be read. Junctions alone do not
    // count as a drawing either.
    if (Read_Circuit_Text(text, d) || (d.components.empty() && d.segments.empty())) {
        refuse(w, EditorText::PasteNoDrawing);
        return false;
    }
    if (!fits(w.c, d)) {
        refuse(w, EditorText::PasteTooLarge);
        return false;
    }
    // The marks are cleared only after the checks, so a paste refused by them leaves the selection
    // alone.
    Deselect(w);
    begin(w);
    NewIndices n;
    if (!take_indices(w, d, n)) {
        Paste_Abandon(w);
        refuse(w, EditorText::PasteTooLarge);
        return false;
    }
    // The order matters: linking names needs the captions and types filled in, and finding rail
    // ends needs the records and segments.
    fill_in(w, d, n);
    link_names(w);
    note_rail_ends(w);
    ed.paste.anchor = first_shown(w);
    if (ed.paste.anchor == 0 && !ed.paste.k.empty()) {
        // Only hidden partners: nothing the pointer could carry.
        Paste_Abandon(w);
        refuse(w, EditorText::PasteNoDrawing);
        return false;
    }
    if (ed.paste.k.empty()) top_left(w);
    ed.placed_k = ed.hot_k = ed.paste.anchor;
    // The labels take no clicks until the group is set down.
    for (int i : ed.paste.k)
        w.c.Label1[i].Enabled = w.c.label2[i].Enabled = false;
    // A pointer nearer the edge than 1 counts as 1, so 0.4 puts the anchor at 1 and not at 0. The
    // drawing is not marked as changed until the group is set down.
    Paste_Follow(w, std::max(X, 1.0f), std::max(Y, 1.0f));
    return true;
}

void Edit_Paste(const EditorEnv& w) {
    // Checked here as well, so that an empty clipboard brings no message while pasting is not
    // possible anyway.
    if (w.running != 0 || w.ed.placing_k != 0 || w.ed.drawing != 0) return;
    if (auto text = w.desktop.circuitClipboard())
        Paste_Circuit_Text(w, *text, w.ed.mouse_x, w.ed.mouse_y);
    else
        refuse(w, EditorText::PasteNoDrawing);
}

void Edit_Duplicate(const EditorEnv& w) {
    // The marks take the same route through circuit text as a paste, and so get the same
    // renumbering and name rules. When there is no text to copy, nothing happens.
    if (auto text = Copied_Text(w)) Paste_Circuit_Text(w, *text, w.ed.mouse_x, w.ed.mouse_y);
}

} // namespace veltro
