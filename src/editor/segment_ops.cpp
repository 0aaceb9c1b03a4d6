/*
 * Changes the segments of a wire together with the references that tie them to other objects. A
 * segment's record names what its first end touches in slot1 and its second end in slot3, and the
 * touched object refers back, so both sides must change together. Change_Line handles the touched
 * object's side, while the callers set the segments' own records. Zero_Line takes a segment out
 * and links its neighbours; Add_Zero_Line puts two in.
 */
#include "editor/segment_ops.h"

#include "editor/editor_env.h"
#include "editor/editor_texts.h"
#include "model/program_info.h"

namespace veltro {

namespace {

void design_error(const EditorEnv& w, const char* text) {
    w.desktop.message(text, kAppTitle);
}

// Replaces the reference (old_l, 1) in slot 1, else slot 3, of a record.
bool replace_in(Eleman& e, int old_l, const EndRef& with) {
    if (e.slot1.is(old_l, kKindSegment)) {
        e.slot1 = with;
        return true;
    }
    if (e.slot3.is(old_l, kKindSegment)) {
        e.slot3 = with;
        return true;
    }
    return false;
}

// Only the first match changes. Removing 7 from {4, 7, 9} leaves {4, 9, 0} with a count of 2.
void replace_in_junction(NodeLines& list, int old_l, int new_l) {
    for (int n = 0; n < list.count && n < kListPositions; ++n) {
        if (list.lines[static_cast<std::size_t>(n)] != old_l) continue;
        if (new_l != 0) {
            list.lines[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(new_l);
            return;
        }
        // Removing keeps the order of the others and leaves no stale last entry.
        for (int m = n; m + 1 < list.count && m + 1 < kListPositions; ++m)
            list.lines[static_cast<std::size_t>(m)] = list.lines[static_cast<std::size_t>(m + 1)];
        list.lines[static_cast<std::size_t>(list.count - 1)] = 0;
        --list.count;
        return;
    }
}

// Rail lists carry no count, so removing a segment writes 0 in its place and the other entries do
// not move. Readers have to skip zeros.
void replace_in_rail(std::array<std::int16_t, kListPositions>& list, int old_l, int new_l) {
    for (auto& entry : list) {
        if (entry == old_l) {
            entry = static_cast<std::int16_t>(new_l);
            return;
        }
    }
}

// A zero-length segment is neither vertical nor horizontal by these two tests.
bool vertical(const LineCtl& s) {
    return s.X1 == s.X2 && s.Y1 != s.Y2;
}
bool horizontal(const LineCtl& s) {
    return s.Y1 == s.Y2 && s.X1 != s.X2;
}

// Case 1 of Zero_Line: P and N are parallel and meet at Z's point; P absorbs N.
void absorb(const EditorEnv& w, int P, int N) {
    Circuit& c = w.c;
    LineCtl& p = c.l[P];
    const LineCtl& n = c.l[N];
    const EndRef far = c.line_rec(N).slot3;
    // N ends at something other than a segment, so P takes over that end. Since P and N are
    // parallel, only the coordinate along them has to be copied.
    if (far.kindInt() != kKindSegment) {
        c.line_rec(P).slot3 = far;
        if (vertical(p))
            p.Y2 = n.Y2;
        else if (horizontal(p))
            p.X2 = n.X2;
        Change_Line(w, far.kindInt(), far.index, N, P);
    } else {
        // N leads on to a segment M, which is taken to start at N, as P is taken to end at Z. Both
        // slots already have the segment kind, so only their indexes are rewritten.
        const int M = far.index;
        LineCtl& m = c.l[M];
        c.line_rec(M).slot1.index = static_cast<std::int16_t>(P);
        c.line_rec(P).slot3.index = static_cast<std::int16_t>(M);
        // P and M now form the corner. With P from (2, 0) to (2, 3) and M from (2.5, 6) to (9, 6),
        // P is extended to (2, 6) and M starts there.
        if (vertical(p)) {
            p.Y2 = m.Y1;
            m.X1 = p.X2;
        } else if (horizontal(p)) {
            p.X2 = m.X1;
            m.Y1 = p.Y2;
        }
    }
    Discard_Line(w, N);
}

} // namespace

void Discard_Line(const EditorEnv& w, int i) {
    w.c.Del_Line(i);
    // A stale hot_line would let the next Ctrl-press select a segment that has been deleted.
    if (w.ed.hot_line == i) w.ed.hot_line = 0;
}

void Finished_Look(const EditorEnv& w, int i) {
    if (LineCtl* s = w.c.l.find(i)) {
        s->Visible = true;
        s->BorderColor = colors::kBlack;
        s->BorderWidth = 1;
    }
}

void Change_Line(const EditorEnv& w, int TYP, int T_index, int old_l, int new_l) {
    Circuit& c = w.c;
    const EndRef with =
        new_l != 0 ? EndRef{static_cast<std::int16_t>(new_l), kKindSegment} : EndRef{};
    // A segment or component that does not hold the reference brings up a message and stays as it
    // was. A junction or rail without it is left alone silently.
    switch (TYP) {
    case kKindSegment:
        if (!c.line_in_use(T_index) || !replace_in(c.line_rec(T_index), old_l, with))
            design_error(w, "Design Error: iki line baglanmamis");
        break;
    case kKindComponent:
        if (!c.k_in_use(T_index) || !replace_in(c.k_rec(T_index), old_l, with))
            design_error(w, "Design Error: line kontaga baglanmamis ama kontak line baglanmis");
        break;
    case kKindJunction:
        if (T_index >= 1 && T_index <= kMaxJunctions)
            replace_in_junction(c.nd_lines[static_cast<std::size_t>(T_index)], old_l, new_l);
        break;
    case kKindLeftRail:
        replace_in_rail(c.r0_lines, old_l, new_l);
        break;
    case kKindRightRail:
        replace_in_rail(c.r1_lines, old_l, new_l);
        break;
    default:
        design_error(w, "Design Error: eleman dizisine elemanin tipi dogru kayit edilmemis");
        break;
    }
}

// The length is not checked here: the caller must pass a segment whose two ends coincide.
void Zero_Line(const EditorEnv& w, int line_index) {
    Circuit& c = w.c;
    const int Z = line_index;
    if (!c.line_in_use(Z)) return;
    const EndRef prev = c.line_rec(Z).slot1, next = c.line_rec(Z).slot3;
    const int pk = prev.kindInt(), nk = next.kindInt();
    const int P = prev.index, N = next.index;
    // Both neighbours are checked before anything is written, so a broken chain is left untouched.
    if ((pk == kKindSegment && !c.line_in_use(P)) || (nk == kKindSegment && !c.line_in_use(N))) {
        design_error(w, "Design Error: iki line baglanmamis");
        return;
    }
    if (pk == kKindSegment && nk == kKindSegment) {
        absorb(w, P, N);
    } else if (pk == kKindSegment) {
        // P inherits what Z's second end touched. If that was component 3, P's slot3 now names
        // component 3, and the component's reference to Z becomes one to P. The next branch does
        // the same from the other end.
        c.line_rec(P).slot3 = EndRef{static_cast<std::int16_t>(N), static_cast<float>(nk)};
        Change_Line(w, nk, N, Z, P);
    } else if (nk == kKindSegment) {
        c.line_rec(N).slot1 = EndRef{static_cast<std::int16_t>(P), static_cast<float>(pk)};
        Change_Line(w, pk, P, Z, N);
    } else {
        // A zero-length segment between two objects that are no segments still
        // joins them; it stays, and so do the references to it at both ends.
        design_error(w, "Design Error: Zero line in iki ucunda da baska eleman baglimis");
        return;
    }
    Discard_Line(w, Z);
}

namespace {

// Takes two new segments with their records; false (and nothing taken)
// when a table is full.
bool take_two(const EditorEnv& w, int& A, int& B) {
    Circuit& c = w.c;
    A = c.Load_Line();
    B = A != 0 ? c.Load_Line() : 0;
    // The records can run out after both segments were loaded; the clean-up below then drops both.
    const bool ok = B != 0 && c.Create_Line_Record(A) && c.Create_Line_Record(B);
    if (ok) return true;
    if (B != 0) c.Del_Line(B);
    if (A != 0) c.Del_Line(A);
    w.desktop.message(Editor_Text(EditorText::LineTableFull, w.texts), kAppTitle);
    return false;
}

// The kind is stored as a float; going through kindInt keeps a fraction in it out of the new
// record.
EndRef whole(const EndRef& r) {
    return EndRef{r.index, static_cast<float>(r.kindInt())};
}

EndRef seg(int i) {
    return EndRef{static_cast<std::int16_t>(i), kKindSegment};
}

} // namespace

// With side 1 and L from (2, 5) to (9, 5), A becomes (2, 5) to (2.3, 5), B is the point (2.3, 5)
// and L runs from there to (9, 5). The chain is then old neighbour, A, B, L.
void Add_Zero_Line(const EditorEnv& w, int side, int line_index) {
    Circuit& c = w.c;
    const int L = line_index;
    if (!c.line_in_use(L) || (side != 1 && side != 2)) return;
    int A = 0, B = 0;
    if (!take_two(w, A, B)) return;
    LineCtl& l = c.l[L];
    // B, of zero length, sits 0.3 in from L's end `side`; A runs from that
    // end to B, and L now ends at B.
    const bool first = side == 1;
    // Slot numbers: near is the slot of L's chosen end, far that of the opposite end.
    const int near = first ? 1 : 3, far = first ? 3 : 1;
    const float ex = first ? l.X1 : l.X2, ey = first ? l.Y1 : l.Y2;
    const float ox = first ? l.X2 : l.X1, oy = first ? l.Y2 : l.Y1;
    const auto inward = [](float from, float to) { return to > from ? from + 0.3f : from - 0.3f; };
    const bool is_horizontal = l.Y1 == l.Y2;
    const float px = is_horizontal ? inward(ex, ox) : ex;
    const float py = is_horizontal ? ey : inward(ey, oy);
    LineCtl& a = c.l[A];
    LineCtl& b = c.l[B];
    // A keeps L's direction. For side 2 it therefore starts at the hinge and finishes at L's old
    // end, so first and second ends still follow each other along the wire.
    a.X1 = first ? ex : px, a.Y1 = first ? ey : py;
    a.X2 = first ? px : ex, a.Y2 = first ? py : ey;
    b.X1 = b.X2 = px, b.Y1 = b.Y2 = py;
    (first ? l.X1 : l.X2) = px;
    (first ? l.Y1 : l.Y2) = py;
    Eleman& ra = c.line_rec(A);
    // This must be read before L's near slot is overwritten with B below.
    ra.slot(near) = whole(c.line_rec(L).slot(near));
    ra.slot(far) = seg(B);
    c.line_rec(B).slot(near) = seg(A);
    c.line_rec(B).slot(far) = seg(L);
    c.line_rec(L).slot(near) = seg(B);
    // The object at the old end still refers to L. It is looked up through A's record, because L's
    // own slot already names B.
    Change_Line(w, ra.slot(near).kindInt(), ra.slot(near).index, L, A);
    Finished_Look(w, A);
    Finished_Look(w, B);
}

} // namespace veltro
