/*
 * Builds circuits by writing the editor's tables directly: component records with their images and
 * labels, junction dots, and wire segments linked in both directions. component() returns an
 * index, point() turns a wire end into coordinates, wire() lays the segments between ends and
 * attach() ties the outer ones to what they touch. With a StudentInput present, component(),
 * wire() and connect() pass the work to the hand-drawing methods instead. In the tables a coil
 * must be placed before its contacts, since a contact is linked once, as it is placed.
 */
#include "circuit_builder.h"

#include <stdexcept>

#include "student_input.h"

namespace veltro::test {

namespace {

// For a component at (5, 4) the name goes to (4.5, 2.5), above the image, and the second label to
// (4.5, 6), below it.
void Place_Labels(Circuit& c, int i, float left, float top) {
    c.Label1[i].Left = left - 0.5f;
    c.Label1[i].Top = top - 1.5f;
    c.label2[i].Left = left - 0.5f;
    c.label2[i].Top = top + 2;
}

} // namespace

// Position 0 is a real entry, so a missing name has to be -1.
int Coil_Position(const Workbench& w, const std::string& name) {
    const auto& items = w.ed.Combo1.items;
    for (std::size_t p = 0; p < items.size(); ++p)
        if (items[p] == name) return static_cast<int>(p);
    return -1;
}

namespace {

// Indices start at 1, which leaves 0 free for "none". Contacts of the same name are passed over by
// the type test, and among relays of one name the lowest index wins.
int Relay_With_Name(Workbench& w, const std::string& name) {
    for (int i = 1; i <= w.c.k_top(); ++i) {
        int t = w.c.k_info[i].k_type;
        if (w.c.k_in_use(i) && Is_Relay(t) && w.c.Label1[i].Caption == name) return i;
    }
    return 0;
}

} // namespace

// Whether hand_ is null is the sole record of the chosen mode; the methods test it to pick their
// path.
CircuitBuilder::CircuitBuilder(Workbench& w, Drawn how)
    : w_(w), hand_(how == Drawn::ByHand ? std::make_unique<StudentInput>(w) : nullptr) {}

// Defaulted here and not in the header, where StudentInput is just declared: unique_ptr needs the
// complete type to delete it.
CircuitBuilder::~CircuitBuilder() = default;

int CircuitBuilder::component(int type, int left, int top, const std::string& name,
                              const std::string& time) {
    if (hand_) return placeByHand(type, left, top, name, time);
    Circuit& c = w_.c;
    // An index of 0 means that the table has no room left.
    int kk = c.Load_K();
    if (kk == 0 || !c.Create_K_Record(kk, type)) throw std::runtime_error("component table full");
    c.k.load(kk);
    c.Label1.load(kk);
    c.label2.load(kk);
    ImageCtl& img = c.k[kk];
    img.Left = static_cast<float>(left);
    img.Top = static_cast<float>(top);
    img.Picture = type;
    img.Visible = true;
    Place_Labels(c, kk, img.Left, img.Top);
    c.Label1[kk].Visible = true;
    c.Label1[kk].Caption = name;
    if (type == kContactor) c.k_info[kk].forced = 0;
    if (Is_Relay(type)) {
        c.label2[kk].Caption = time;
        c.label2[kk].Visible = true;
    }
    if (type == kLamp) {
        // The disc sits half a unit inside the image, at (15.5, 8.5) for a lamp at (15, 8), and
        // starts hidden because the lamp is off.
        ShapeCtl& disc = c.lamp.load(kk);
        disc.Left = img.Left + 0.5f;
        disc.Top = img.Top + 0.5f;
        disc.Visible = false;
    }
    // Appending keeps the positions stored in earlier contacts valid.
    if (Is_Coil(type)) w_.ed.Combo1.items.push_back(name);
    if (Is_Contact(type)) {
        int pos = Coil_Position(w_, name);
        // An unknown name is stored as 0, the same value as a link to the first entry of the list.
        c.k_info[kk].coil_pos = static_cast<std::int16_t>(pos < 0 ? 0 : pos);
        if (int relay = Relay_With_Name(w_, name)) {
            // The contact shows the relay's time as its caption stands at this moment.
            c.label2[kk].Caption = c.label2[relay].Caption;
            c.label2[kk].Visible = true;
        }
    }
    if (Has_Partner(type)) {
        int p = c.Load_K();
        if (p == 0 || !c.Create_K_Record(p, type)) throw std::runtime_error("component table full");
        c.k.load(p);
        c.Label1.load(p);
        c.label2.load(p);
        c.k[p].ToolTipText = std::to_string(p);
        c.k[p].Visible = false;
        // The two halves hold each other's index as label text: with halves 4 and 5, label 4 reads
        // "5" and label 5 reads "4". partner() and point() read these captions back.
        c.label2[p].Caption = std::to_string(kk);
        c.label2[kk].Caption = std::to_string(p);
    }
    return kk;
}

// Meant for jog buttons and limit switches alone: in other types this caption is no index, and a
// relay's holds its time.
int CircuitBuilder::partner(int shown) const {
    return std::stoi(w_.c.label2[shown].Caption);
}

int CircuitBuilder::junctionAt(float x, float y) {
    if (hand_)
        throw std::logic_error("by hand, a junction comes from a wire released on another "
                               "(onWire); a bare junction needs Drawn::InTables");
    Circuit& c = w_.c;
    int n = c.Load_Nd();
    if (n == 0) throw std::runtime_error("junction table full");
    ShapeCtl& dot = c.nd.load(n);
    dot.Width = dot.Height = 0.4f;
    // The dot is 0.4 wide and stored by its corner; point() adds the same 0.2 to get back to the
    // centre.
    dot.Left = x - 0.2f;
    dot.Top = y - 0.2f;
    dot.Visible = true;
    return n;
}

Pt CircuitBuilder::point(const End& e) const {
    const Circuit& c = w_.c;
    switch (e.kind) {
    case kKindComponent: {
        int comp = e.index;
        float dy = 1;
        const ImageCtl* img = &c.k[comp];
        int t = c.k_info[comp].k_type;
        // A hidden partner is drawn nowhere, so its place is taken from the shown image, one unit
        // lower. For a device shown at (5, 16) the left terminals are (5, 17) and, for the
        // partner, (5, 18).
        if (Has_Partner(t) && !img->Visible) {
            img = &c.k[std::stoi(c.label2[comp].Caption)];
            dy = 2;
        }
        return Pt{img->Left + (e.side == 1 ? 0.0f : 2.0f), img->Top + dy};
    }
    case kKindJunction:
        return Pt{c.nd[e.index].Left + 0.2f, c.nd[e.index].Top + 0.2f};
    case kKindLeftRail:
        // A rail has no height of its own; wire() replaces this 0 with the neighbour's y.
        return Pt{c.r[0].X1, 0};
    case kKindRightRail:
        return Pt{c.r[1].X1, 0};
    default:
        return Pt{0, 0};
    }
}

// Writes the link on both sides: the segment's `slot` (1 for its start, 3 for its end) names the
// element, and the element records the segment.
void CircuitBuilder::attach(const End& e, int seg, int slot) {
    Circuit& c = w_.c;
    int le = c.line_eleman[static_cast<std::size_t>(seg)];
    switch (e.kind) {
    case kKindComponent:
        c.Change_Eleman(le, e.index, kKindComponent, slot);
        c.Change_Eleman(c.k_eleman[e.index], seg, kKindSegment, e.side);
        break;
    case kKindJunction:
        c.Change_Eleman(le, e.index, kKindJunction, slot);
        if (!c.Nd_Add_Line(e.index, seg)) throw std::runtime_error("junction full");
        break;
    case kKindLeftRail:
        c.Change_Eleman(le, 0, kKindLeftRail, slot);
        if (!c.Rail_Add_Line(0, seg)) throw std::runtime_error("rail full");
        break;
    case kKindRightRail:
        c.Change_Eleman(le, 1, kKindRightRail, slot);
        if (!c.Rail_Add_Line(1, seg)) throw std::runtime_error("rail full");
        break;
    default:
        break;
    }
}

std::vector<int> CircuitBuilder::wire(const End& from, const std::vector<Pt>& via, const End& to) {
    if (hand_) return wireByHand(from, via, to);
    Circuit& c = w_.c;
    std::vector<Pt> pts;
    pts.push_back(point(from));
    for (const Pt& p : via)
        pts.push_back(p);
    Pt last = point(to);
    // The leg at a rail is made horizontal by borrowing the height of the point before it. The far
    // end is settled first, because a wire that starts at a rail without bends copies its y from
    // there.
    if (to.kind == kKindLeftRail || to.kind == kKindRightRail) last.y = pts.back().y;
    if (from.kind == kKindLeftRail || from.kind == kKindRightRail)
        pts.front().y = via.empty() ? last.y : via.front().y;
    pts.push_back(last);
    std::vector<int> segs;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        int s = c.Load_Line();
        if (s == 0 || !c.Create_Line_Record(s)) throw std::runtime_error("segment table full");
        LineCtl& line = c.l[s];
        line.X1 = pts[i].x;
        line.Y1 = pts[i].y;
        line.X2 = pts[i + 1].x;
        line.Y2 = pts[i + 1].y;
        line.BorderColor = colors::kBlack;
        line.BorderWidth = 1;
        line.Visible = true;
        // Slot 3 of the earlier segment and slot 1 of the new one point at each other, so the wire
        // can be followed either way.
        if (!segs.empty()) {
            c.Change_Eleman(c.line_eleman[static_cast<std::size_t>(segs.back())], s, kKindSegment,
                            3);
            c.Change_Eleman(c.line_eleman[static_cast<std::size_t>(s)], segs.back(), kKindSegment,
                            1);
        }
        segs.push_back(s);
    }
    // There are at least two points and so at least one segment; a lone segment takes both ends.
    attach(from, segs.front(), 1);
    attach(to, segs.back(), 3);
    return segs;
}

std::vector<int> CircuitBuilder::connect(const End& from, const End& to) {
    if (hand_) return wireByHand(from, {}, to); // the elbow follows the pointer
    Pt a = point(from), b = point(to);
    bool rail = to.kind == kKindLeftRail || to.kind == kKindRightRail ||
                from.kind == kKindLeftRail || from.kind == kKindRightRail;
    if (rail || a.y == b.y || a.x == b.x) return wire(from, {}, to);
    // The bend keeps the start's height, so the horizontal leg comes first: from (7, 5) to (15, 9)
    // it lies at (15, 5).
    return wire(from, {Pt{b.x, a.y}}, to);
}

} // namespace veltro::test
