/*
 * Hands out, links and takes back the indices of a circuit's components, segments, junctions and
 * connection records, and walks a wire from end to end. An allocation pops the matching free stack
 * first and moves on to an unused index only when that stack is empty; 0 means there is none left.
 * Components and segments find their record through k_eleman and line_eleman, where 0 means no
 * record. An index has to be obtained before its record is created, and a release does not look
 * for references held by other objects, so callers must clear those themselves.
 */
#include "model/circuit.h"

#include <algorithm>
#include <cassert>

namespace veltro {

Circuit::Circuit()
    : eleman(kTablePositions), free_eleman(kTablePositions), line_eleman(kTablePositions),
      free_line(kTablePositions) {
    // Design-time templates: new objects are copies of these.
    k.load(0);
    LabelCtl& name = Label1.load(0);
    name.Caption = "Label";
    LabelCtl& value = label2.load(0);
    value.Caption = "0";
    ShapeCtl& disc = lamp.load(0);
    disc.Width = disc.Height = 1.3f;
    disc.FillColor = colors::kLampOrange;
    disc.BorderWidth = 0;
    LineCtl& wire = l.load(0);
    wire.BorderColor = colors::kBlue;
    wire.BorderWidth = 2;
    // Code that places a junction takes this marker's Left + 0.3 and Top + 0.3 as its centre, so
    // the size of 0.6 must change together with those offsets.
    ShapeCtl& marker = nd.load(0);
    marker.Width = marker.Height = 0.6f;
    LineCtl& rail = r.load(0);
    rail.BorderColor = colors::kRail;
    rail.BorderWidth = 2;
    dot.Width = dot.Height = 0.7f;
    Shape1.Shape = ShapeKind::Rectangle;
    Shape1.Filled = false;
    Shape1.BorderStyle = LineStyle::Dot;
}

int Circuit::Load_Eleman() {
    if (free_eleman_count > 0) {
        --free_eleman_count;
        return free_eleman[static_cast<std::size_t>(free_eleman_count)];
    }
    if (eleman_top >= kMaxIndex) return 0;
    return ++eleman_top;
}

// Only picks the index: the image and the record are still to be made by the caller. With the
// template and images 1 to 3 present and an empty stack, count() is 4 and 4 is returned.
int Circuit::Load_K() {
    if (free_k_count > 0) {
        --free_k_count;
        return free_k[static_cast<std::size_t>(free_k_count)];
    }
    // The next never-used index is the number of existing images, template
    // included. Skipping an index already in use keeps damaged data from
    // handing out a live index twice.
    int i = k.count();
    while (i <= kMaxComponents && (k.exists(i) || k_eleman[i] != 0))
        ++i;
    return i <= kMaxComponents ? i : 0;
}

int Circuit::Load_Nd() {
    if (free_nd_count > 0) {
        --free_nd_count;
        return free_nd[static_cast<std::size_t>(free_nd_count)];
    }
    int i = nd.count();
    while (i <= kMaxJunctions && (nd.exists(i) || nd_lines[i].count != 0))
        ++i;
    return i <= kMaxJunctions ? i : 0;
}

// Unlike Load_K and Load_Nd, this also creates the drawn object, so a caller only has to add the
// record.
int Circuit::Load_Line() {
    int i = 0;
    if (free_line_count > 0) {
        i = free_line[static_cast<std::size_t>(free_line_count - 1)];
        if (i < 1 || i > kMaxIndex) return 0;
        l.load(i);
        --free_line_count;
        return i;
    }
    i = l.count();
    while (i <= kMaxIndex && (l.exists(i) || line_eleman[static_cast<std::size_t>(i)] != 0))
        ++i;
    if (i > kMaxIndex) return 0;
    l.load(i);
    return i;
}

// The second bound keeps the search inside the table even when count is larger than the stack.
bool Circuit::on_stack(const ZeroedTable<std::int16_t>& stack, int count, int i) const {
    for (int n = 0; n < count && n < static_cast<int>(stack.size()); ++n)
        if (stack[static_cast<std::size_t>(n)] == i) return true;
    return false;
}

// A release of something already released changes nothing: pushing an index
// twice would hand it out twice.
void Circuit::Del_Eleman(int e_index) {
    // Index 0 fails record_valid, so Del_Line and Release_K may pass on the 0 of an object that
    // has no record.
    if (!record_valid(e_index) || on_stack(free_eleman, free_eleman_count, e_index)) return;
    Eleman& e = eleman[static_cast<std::size_t>(e_index)];
    e.slot1 = EndRef{};
    e.slot2 = EndRef{};
    e.slot3 = EndRef{};
    if (free_eleman_count >= kTablePositions) return;
    free_eleman[static_cast<std::size_t>(free_eleman_count)] = static_cast<std::int16_t>(e_index);
    ++free_eleman_count;
}

void Circuit::Del_Line(int line_index) {
    if (line_index < 1 || line_index >= kTablePositions) return;
    // With neither a drawn line nor a record the index counts as released already, which keeps it
    // from being pushed a second time.
    if (!l.exists(line_index) && line_eleman[static_cast<std::size_t>(line_index)] == 0) return;
    l.unload(line_index);
    if (free_line_count < kTablePositions) {
        free_line[static_cast<std::size_t>(free_line_count)] =
            static_cast<std::int16_t>(line_index);
        ++free_line_count;
    }
    // The record goes first, because the next line erases the only link to it from this segment.
    Del_Eleman(line_eleman[static_cast<std::size_t>(line_index)]);
    line_eleman[static_cast<std::size_t>(line_index)] = 0;
}

// FNC picks the slot: 2 names the object that owns the record, 1 and 3 what its two ends touch.
// Any other value is ignored.
void Circuit::Change_Eleman(int e_index, int val_i, int TYP, int FNC) {
    if (FNC < 1 || FNC > 3 || !record_valid(e_index)) return;
    eleman[static_cast<std::size_t>(e_index)].slot(FNC) =
        EndRef{static_cast<std::int16_t>(val_i), static_cast<float>(TYP)};
}

// Walks back through slot1 to the first segment, then forward through slot3, filling set_line. For
// a chain 5, 8, 9, a call with 8 steps back to 5 and lists 5, 8, 9 with a count of 3.
bool Circuit::Find_Set_Line(int line_index) {
    const Circuit& self = *this; // reads only: a damaged chain may name any index
    // A damaged file can chain segments into a ring; no walk may exceed the
    // number of segments that can exist.
    int s = line_index;
    for (int steps = 0; self.line_rec(s).slot1.kindInt() == kKindSegment; ++steps) {
        if (steps > kMaxIndex) break;
        int prev = self.line_rec(s).slot1.index;
        // Coming round to line_index again means a ring. If 4, 5, 6 lead back to 4, a call with 5
        // goes back over 4 to 6 and stops; the forward walk lists 6, 4, 5, meets 6 again and
        // returns false.
        if (!line_in_use(prev) || prev == line_index) break;
        s = prev;
    }
    // A ring shows as a segment met twice: each one on the list is marked
    // with this walk's number, so no walk searches the list.
    if (on_set_line_.empty()) on_set_line_.assign(std::size_t{1} << 16, 0);
    // The walk number wraps to 0 after 65535, and 0 is also the value of an unmarked entry.
    // Clearing the table and restarting at 1 keeps old marks from passing for this walk's.
    if (++set_line_walk_ == 0) {
        std::fill(on_set_line_.begin(), on_set_line_.end(), 0);
        set_line_walk_ = 1;
    }
    // Going through 16 unsigned bits maps a negative index into the table as well: -1 becomes
    // 65535, its last entry.
    auto mark = [this](int index) -> std::uint16_t& {
        return on_set_line_[static_cast<std::size_t>(static_cast<std::uint16_t>(index))];
    };
    set_line_count = 0;
    set_line[0] = static_cast<std::int16_t>(s);
    mark(s) = set_line_walk_;
    for (;;) {
        ++set_line_count;
        const EndRef& next =
            self.line_rec(set_line[static_cast<std::size_t>(set_line_count - 1)]).slot3;
        if (next.kindInt() != kKindSegment) return true;
        // Tested before the write below, so a full list returns false with its entries intact.
        if (set_line_count >= kSetLinePositions) return false;
        if (mark(next.index) == set_line_walk_) return false;
        mark(next.index) = set_line_walk_;
        set_line[static_cast<std::size_t>(set_line_count)] = next.index;
    }
}

// A coordinate given as 0 keeps its present value: (0, 5, 0, 5) sets both heights to 5 and leaves
// the x values alone. To place an end at 0, set the field directly.
void Circuit::Move_Line(LineCtl& line, float x1, float Y1, float x2, float Y2) {
    if (x1 == 0) x1 = line.X1;
    if (Y1 == 0) Y1 = line.Y1;
    if (x2 == 0) x2 = line.X2;
    if (Y2 == 0) Y2 = line.Y2;
    line.X1 = x1;
    line.X2 = x2;
    line.Y1 = Y1;
    line.Y2 = Y2;
}

bool Circuit::Create_K_Record(int i, int t) {
    if (i < 1 || i > kMaxComponents) return false;
    int e = Load_Eleman();
    // Leaving before anything is stored means a failure changes neither k_info nor k_eleman.
    if (e == 0) return false;
    k_info[i].k_type = static_cast<std::int16_t>(t);
    k_eleman[i] = static_cast<std::int16_t>(e);
    Change_Eleman(e, i, kKindComponent, 2);
    return true;
}

bool Circuit::Create_Line_Record(int i) {
    if (i < 1 || i > kMaxIndex) return false;
    int e = Load_Eleman();
    if (e == 0) return false;
    line_eleman[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(e);
    Change_Eleman(e, i, kKindSegment, 2);
    return true;
}

void Circuit::Release_K(int i) {
    if (i < 1 || i > kMaxComponents || (!k.exists(i) && k_eleman[i] == 0)) return;
    k.unload(i);
    Label1.unload(i);
    label2.unload(i);
    lamp.unload(i);
    if (free_k_count <= kMaxComponents) {
        free_k[static_cast<std::size_t>(free_k_count)] = static_cast<std::int16_t>(i);
        ++free_k_count;
    }
    Del_Eleman(k_eleman[i]);
    k_eleman[i] = 0;
}

void Circuit::Release_Nd(int i) {
    if (i < 1 || i > kMaxJunctions || (!nd.exists(i) && nd_lines[i].count == 0)) return;
    nd.unload(i);
    if (free_nd_count <= kMaxJunctions) {
        free_nd[static_cast<std::size_t>(free_nd_count)] = static_cast<std::int16_t>(i);
        ++free_nd_count;
    }
    // The count alone decides which entries are valid, so the old line numbers can stay in the
    // list.
    nd_lines[i].count = 0;
}

bool Circuit::Nd_Add_Line(int n, int line_index) {
    if (n < 1 || n > kMaxJunctions) return false;
    NodeLines& list = nd_lines[n];
    if (list.count < 0 || list.count >= kMaxJunctionLines) return false;
    list.lines[static_cast<std::size_t>(list.count)] = static_cast<std::int16_t>(line_index);
    ++list.count;
    return true;
}

bool Circuit::Rail_Add_Line(int rail, int line_index) {
    auto& list = rail == 0 ? r0_lines : r1_lines;
    // Takes the first 0, so a position emptied in the middle is filled before later ones.
    for (auto& entry : list) {
        if (entry == 0) {
            entry = static_cast<std::int16_t>(line_index);
            return true;
        }
    }
    return false;
}

// Example: template and segments 1 to 5 with 3 released leave 5 objects and a stack depth of 1, so
// the top is 5 + 1 - 1 = 5.
int Circuit::top_of(int count, int depth, int highest) const {
    // Under the table invariants this is count + depth - 1; never report less
    // than an index that exists.
    return std::max(count + depth - 1, highest);
}

int Circuit::k_top() const {
    return std::min(kMaxComponents, top_of(k.count(), free_k_count, k.highest()));
}
int Circuit::line_top() const {
    return std::min(kMaxIndex, top_of(l.count(), free_line_count, l.highest()));
}
int Circuit::nd_top() const {
    return std::min(kMaxJunctions, top_of(nd.count(), free_nd_count, nd.highest()));
}

const Eleman* Circuit::k_record(int i) const {
    if (i < 1 || i > kMaxComponents || !record_valid(k_eleman[i])) return nullptr;
    return &eleman[static_cast<std::size_t>(k_eleman[i])];
}

const Eleman* Circuit::line_record(int i) const {
    if (i < 1 || i >= kTablePositions) return nullptr;
    int e = line_eleman[static_cast<std::size_t>(i)];
    return record_valid(e) ? &eleman[static_cast<std::size_t>(e)] : nullptr;
}

namespace {
const Eleman kBlankRecord{};
} // namespace

const Eleman& Circuit::k_rec(int i) const {
    const Eleman* e = k_record(i);
    return e ? *e : kBlankRecord;
}

const Eleman& Circuit::line_rec(int i) const {
    const Eleman* e = line_record(i);
    return e ? *e : kBlankRecord;
}

// Turns the result of a const lookup into a writable reference by its position in eleman, so the
// lookups exist once. The scratch record is blanked on each use, so an earlier stray write cannot
// be read back.
Eleman& Circuit::writable(const Eleman* record) {
    assert(record != nullptr && "a record of an object that does not exist");
    if (record) return eleman[static_cast<std::size_t>(record - eleman.data())];
    scratch_ = Eleman{};
    return scratch_;
}

Eleman& Circuit::k_rec(int i) {
    return writable(k_record(i));
}

Eleman& Circuit::line_rec(int i) {
    return writable(line_record(i));
}

void Circuit::Reset() {
    hidden_faults.clear();
    fault_lock.clear();
    for (int i = 1; i <= kMaxComponents; ++i) {
        if (k_eleman[i] != 0) eleman[static_cast<std::size_t>(k_eleman[i])] = Eleman{};
        k_eleman[i] = 0;
    }
    // line_top() depends on the drawn lines and the free stack, so this loop must run before both
    // are emptied below.
    for (int i = 1; i <= line_top(); ++i) {
        auto e = line_eleman[static_cast<std::size_t>(i)];
        if (e != 0) eleman[static_cast<std::size_t>(e)] = Eleman{};
        line_eleman[static_cast<std::size_t>(i)] = 0;
    }
    for (auto& n : nd_lines)
        n.count = 0;
    k.unloadAllButTemplate();
    Label1.unloadAllButTemplate();
    label2.unloadAllButTemplate();
    lamp.unloadAllButTemplate();
    l.unloadAllButTemplate();
    nd.unloadAllButTemplate();
    free_eleman_count = eleman_top = free_line_count = free_k_count = free_nd_count = 0;
    set_line_count = 0;
    r0_lines.fill(0);
    r1_lines.fill(0);
    outline.clear();
    focus_ring = 0;
    Place_Rails();
}

void Circuit::Place_Rails() {
    // The constructor makes only rail 0; rail 1 first exists after this call.
    if (!r.exists(1)) r.load(1);
    Move_Line(r[0], 3, 1, 3, 30);
    Move_Line(r[1], 30, 1, 30, 30);
    r[0].Visible = r[1].Visible = true;
}

} // namespace veltro
