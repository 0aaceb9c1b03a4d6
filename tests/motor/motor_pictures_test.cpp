/*
 * Checks the motor circuit pictures as drawings: which parts each has, which array numbers its
 * parts hold, and whether the wiring joins up. The pictures share the same control arrays and an
 * element's Tag tells its circuit, so the checks filter by Tag. Geometry collects the conductors
 * of one circuit and answers what a point on them touches. For the contact positions a test sets
 * motor_type, then the slots, and then calls Update_Motor, which moves the blades that are read
 * afterwards.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "motor/motor_picture_builder.h"
#include "motor_fixture.h"

namespace veltro {
namespace {

using test::MotorTest;

// What one circuit's picture must contain. The groups and blade slots have to match exactly,
// whereas `texts` lists captions that must be present and allows others beside them.
struct Composition {
    int t;
    std::set<int> groups;
    std::array<int, 3> names; // name labels of slots 0, 1, 2
    std::set<int> blade_slots;
    std::vector<std::string> texts;
};

// Circuit 1, for example, has lines in groups 1 and 2, two name labels for slot 0 and one for slot
// 1, and blades for those two slots. The empty picture 0 has no row.
const Composition kCircuits[] = {
    {1, {1, 2}, {2, 1, 0}, {0, 1}, {"R", "N", "A.S.", "Y.S.", "C1", "M1"}},
    {2, {1}, {1, 0, 0}, {0}, {"R", "S", "T", "M1", "3 ~"}},
    {3, {1, 2, 3}, {1, 1, 0}, {0, 1}, {"R", "S", "T", "M1", "3 ~"}},
    {4, {1, 2, 3}, {1, 1, 1}, {0, 1, 2}, {"R", "S", "T", "U", "V", "W", "Z", "X", "Y"}},
    {5, {1, 2}, {1, 1, 0}, {0, 1}, {"R", "S", "T", "M1", "3 ~"}},
    {6, {1, 2, 3}, {1, 1, 0}, {0, 1}, {"R", "S", "T", "M1", "3 ~"}},
    {7, {1, 2, 3}, {1, 1, 1}, {0, 1, 2}, {"R", "S", "T", "M1", "3 ~"}},
    {8, {1, 2, 3}, {1, 1, 0}, {0, 1}, {"R", "S", "T", "+", "_", "M1", "3 ~"}},
    {9, {1, 2}, {2, 0, 0}, {0}, {"R", "N", "A.S.", "Y.S.", "C1", "M1"}},
};

// Works for any element type with a Tag. Array numbers may have gaps, for which find() gives null,
// so the loop runs to highest() inclusive and tests each result.
template <class T> int Count_Tagged(const ControlArray<T>& a, int t) {
    int n = 0;
    for (int i = 0; i <= a.highest(); ++i)
        if (const T* e = a.find(i); e && e->Tag == t) ++n;
    return n;
}

TEST_F(MotorTest, EachCircuitHasTheGroupsSlotsAndTextsOfItsComposition) {
    for (const Composition& c : kCircuits) {
        SCOPED_TRACE("circuit " + std::to_string(c.t));
        std::set<int> groups;
        for (int g = 1; g <= 3; ++g)
            if (Count_Tagged(m.group(g), c.t) > 0) groups.insert(g);
        EXPECT_EQ(groups, c.groups);
        for (std::size_t s = 0; s < 3; ++s)
            EXPECT_EQ(Count_Tagged(m.slot_labels[s], c.t), c.names[s]) << "slot " << s;
        std::set<int> blade_slots;
        // A blade names its line by group and index, and the circuit is read from that line's Tag.
        // The set folds several poles of one slot into one entry.
        for (const ContactBlade& b : m.blades)
            if (m.group(b.group)[b.index].Tag == c.t) blade_slots.insert(b.slot);
        EXPECT_EQ(blade_slots, c.blade_slots);
        std::vector<std::string> texts;
        for (int i = 0; i <= m.Label4.highest(); ++i)
            if (const MotorLabel* l = m.Label4.find(i); l && l->Tag == c.t)
                texts.push_back(l->Caption);
        for (const std::string& want : c.texts)
            EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want;
        // Every circuit but the star-delta controller has a motor and its marker.
        EXPECT_EQ(m.Shape2.exists(c.t), c.t != 4);
        EXPECT_EQ(m.Shape3.exists(c.t), c.t != 4);
    }
}

TEST_F(MotorTest, TheElementsTheAnimationAddressesByNumber) {
    // Ranges include both ends: {30, 32, 6} stands for resistors 30, 31 and 32 of circuit 6.
    struct Named {
        int first, last, tag;
    } resistors[] = {{0, 2, 5}, {30, 32, 6}, {3, 8, 7}};
    for (const Named& r : resistors)
        for (int i = r.first; i <= r.last; ++i) {
            // Asserted rather than expected, so that a missing element ends the test before it is
            // indexed.
            ASSERT_TRUE(m.direnc.exists(i)) << i;
            EXPECT_EQ(m.direnc[i].Tag, r.tag) << i;
            EXPECT_EQ(m.direnc[i].Shape, ShapeKind::Rectangle) << i;
        }
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(m.Line3[i].Tag, 7);
    // Circuit 7's upper resistors feed Line3(i), which feeds the lower ones.
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(m.Line3[i].Y1, m.direnc[3 + i].Top + m.direnc[3 + i].Height);
        EXPECT_EQ(m.Line3[i].Y2, m.direnc[6 + i].Top);
    }
    ASSERT_TRUE(m.Line2.exists(106));
    EXPECT_EQ(m.Line2[106].Tag, 9);
    EXPECT_EQ(m.Line2[106].X2, 1125); // at rest the switch is closed
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(m.Image1[i].Tag, i < 3 ? 1 : 9);
    for (int t = 1; t <= 9; ++t) {
        if (t == 4) continue;
        EXPECT_EQ(m.Shape2[t].Width, 780);
        EXPECT_EQ(m.Shape3[t].Width, 150);
        EXPECT_EQ(m.Shape3[t].FillColor, Rgb::fromBgr(0x00FF00));
    }
}

// A schematic check: every conductor end meets something (another
// conductor, a terminal, resistor, junction, picture lead or the motor's
// rim), and wherever three ends meet, or an end meets a conductor's side,
// a junction dot or square marks it.
struct Geometry {
    // Holds a reference and pointers into the state, so it must not outlive that state. The lists
    // are filled once, in the constructor.
    const MotorState& m;
    int t;
    std::vector<const MotorLine*> lines;
    std::vector<std::pair<float, float>> open_ends; // fixed contacts and open blade tips

    Geometry(const MotorState& ms, int circuit) : m(ms), t(circuit) {
        for (int g = 1; g <= 3; ++g)
            for (int i = 0; i <= m.group(g).highest(); ++i)
                if (const MotorLine* l = m.group(g).find(i); l && l->Tag == t) lines.push_back(l);
        for (const ContactBlade& b : m.blades) {
            const MotorLine& l = m.group(b.group)[b.index];
            if (l.Tag != t) continue;
            // The outer end of the fixed contact's post and the tip of an open blade touch nothing
            // by design. Listing them here keeps them from being reported as loose ends.
            open_ends.push_back({l.X1 - pic::kPost, b.fixed_y});
            open_ends.push_back({b.open_x, b.open_y});
        }
    }
    // Strictly less than one unit, so points exactly 1 apart do not meet.
    static bool near(float a, float b) { return std::abs(a - b) < 1.0f; }
    static bool same(float x, float y, float px, float py) { return near(x, px) && near(y, py); }

    // The conductor being checked counts itself: 1 means that its end is alone, 2 that it joins
    // one other.
    int ends_at(float x, float y) const {
        int n = 0;
        for (const MotorLine* l : lines)
            n += same(l->X1, l->Y1, x, y) + same(l->X2, l->Y2, x, y);
        return n;
    }
    // Conductors that end at the point are skipped, as ends_at counts those. Only exactly vertical
    // or horizontal ones can match, so a slanted blade has no side to meet.
    bool on_side(float x, float y) const {
        for (const MotorLine* l : lines) {
            if (same(l->X1, l->Y1, x, y) || same(l->X2, l->Y2, x, y)) continue;
            if (l->X1 == l->X2 && near(l->X1, x) && y > std::min(l->Y1, l->Y2) &&
                y < std::max(l->Y1, l->Y2))
                return true;
            if (l->Y1 == l->Y2 && near(l->Y1, y) && x > std::min(l->X1, l->X2) &&
                x < std::max(l->X1, l->X2))
                return true;
        }
        return false;
    }
    // A circle is met at its rim: with a width of 780, a point 390 from the centre is on it and
    // the centre is not. Any other shape is taken as a rectangle, with one unit of slack along its
    // edges.
    static bool on_edge(const ShapeCtl& s, float x, float y) {
        const float cx = s.Left + s.Width / 2, cy = s.Top + s.Height / 2;
        if (s.Shape == ShapeKind::Circle)
            return std::abs(std::hypot(x - cx, y - cy) - s.Width / 2) < 1;
        const bool in_x = x > s.Left - 1 && x < s.Left + s.Width + 1;
        const bool in_y = y > s.Top - 1 && y < s.Top + s.Height + 1;
        return (in_x && (near(y, s.Top) || near(y, s.Top + s.Height))) ||
               (in_y && (near(x, s.Left) || near(x, s.Left + s.Width)));
    }
    bool meets_part(float x, float y) const {
        for (int i = 0; i <= m.direnc.highest(); ++i)
            if (const MotorShape* s = m.direnc.find(i); s && s->Tag == t && on_edge(*s, x, y))
                return true;
        // Circuit 4 has no motor, so find() gives null there and the test is passed over.
        if (const MotorShape* c = m.Shape2.find(t); c && on_edge(*c, x, y)) return true;
        for (int i = 0; i <= m.Image1.highest(); ++i) {
            const MotorImage* p = m.Image1.find(i);
            if (!p || p->Tag != t) continue;
            // A picture's leads leave at the middle of its top and bottom edges.
            const float cx = p->Left + p->Width / 2;
            if (same(cx, p->Top, x, y) || same(cx, p->Top + p->Height, x, y)) return true;
        }
        for (const auto& e : open_ends)
            if (same(e.first, e.second, x, y)) return true;
        return false;
    }
    // Junction marks share the direnc array with the resistors; being filled and at most 100 wide
    // tells them apart. The mark's centre has to lie on the point.
    bool marked(float x, float y) const {
        for (int i = 0; i <= m.direnc.highest(); ++i) {
            const MotorShape* s = m.direnc.find(i);
            if (s && s->Tag == t && s->Filled && s->Width <= 100 &&
                same(s->Left + s->Width / 2, s->Top + s->Height / 2, x, y))
                return true;
        }
        return false;
    }
};

TEST_F(MotorTest, EveryConductorIsConnectedAndEveryJunctionMarked) {
    for (int t = 1; t <= 9; ++t) {
        SCOPED_TRACE("circuit " + std::to_string(t));
        const Geometry g(m, t);
        for (const MotorLine* l : g.lines) {
            for (auto [x, y] : {std::pair{l->X1, l->Y1}, std::pair{l->X2, l->Y2}}) {
                const int ends = g.ends_at(x, y);
                const bool side = g.on_side(x, y);
                EXPECT_TRUE(ends > 1 || side || g.meets_part(x, y))
                    << "loose end at " << x << ", " << y;
                // Two ends meeting are a corner or a plain continuation and need no mark.
                if (ends >= 3 || side) {
                    EXPECT_TRUE(g.marked(x, y)) << "unmarked junction at " << x << ", " << y;
                }
                EXPECT_TRUE(x >= 0 && x <= kMotorPictureWidth && y >= 0 &&
                            y <= kMotorPictureHeight);
            }
        }
    }
}

// A line of circuit t through (x, y), other than `self`.
const MotorLine* Line_Through(const MotorState& m, int t, float x, float y, const MotorLine* self) {
    for (int g = 1; g <= 3; ++g)
        for (int i = 0; i <= m.group(g).highest(); ++i) {
            const MotorLine* l = m.group(g).find(i);
            if (!l || l == self || l->Tag != t) continue;
            // cross / len is the distance from the point to the endless line, and `along` runs
            // from 0 at the first end to len * len at the second. For a line from (0, 0) to (100,
            // 0) and the point (50, 0.5), the distance is 50 / 100 = 0.5 and `along` is 5000 of
            // 10000, so it matches. Testing len first avoids dividing by zero.
            const float len = std::hypot(l->X2 - l->X1, l->Y2 - l->Y1);
            const float cross = (l->X2 - l->X1) * (y - l->Y1) - (l->Y2 - l->Y1) * (x - l->X1);
            const float along = (l->X2 - l->X1) * (x - l->X1) + (l->Y2 - l->Y1) * (y - l->Y1);
            if (len > 0 && std::abs(cross) / len < 1 && along >= -1 && along <= len * len + 1)
                return l;
        }
    return nullptr;
}

// Closed, a pole must still read as a contact rather than as plain wire: its
// blade leans off the conductor and rests on a post at the fixed contact;
// open, its tip touches nothing.
TEST_F(MotorTest, AClosedPoleStillShowsItsContact) {
    for (int t = 1; t <= 9; ++t)
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE("circuit " + std::to_string(t) + " slot " + std::to_string(slot));
            m.motor_type = t;
            for (bool closed : {true, false}) {
                // Closes the slot under test alone. A circuit without blades for that slot passes
                // with nothing to check.
                slots(closed && slot == 0, closed && slot == 1, closed && slot == 2);
                Update_Motor(w);
                for (const ContactBlade& b : m.blades) {
                    const MotorLine& l = m.group(b.group)[b.index];
                    if (l.Tag != t || b.slot != slot) continue;
                    // The blade itself is left out of the search, since its tip would otherwise
                    // find it.
                    const MotorLine* under = Line_Through(m, t, l.X2, l.Y2, &l);
                    if (!closed) {
                        EXPECT_EQ(under, nullptr) << "open tip at " << l.X2 << ", " << l.Y2;
                        continue;
                    }
                    EXPECT_GT(std::abs(l.X2 - l.X1), 20) << "closed blade on the conductor";
                    // Must stop here on null, because the next checks read through the pointer.
                    ASSERT_NE(under, nullptr) << "closed tip at " << l.X2 << ", " << l.Y2;
                    EXPECT_EQ(under->Y1, under->Y2); // a post across the conductor
                    // Either end of the post may be the one on the conductor, which lies at the
                    // blade's X1.
                    EXPECT_TRUE(Geometry::same(under->X1, under->Y1, l.X1, b.fixed_y) ||
                                Geometry::same(under->X2, under->Y2, l.X1, b.fixed_y));
                }
            }
        }
}

TEST_F(MotorTest, TextsStayInsideThePictureBox) {
    // The whole label box counts, not just its text, and touching the picture's border is allowed.
    auto inside = [](const MotorLabel& l) {
        return l.Left >= 0 && l.Top >= 0 && l.Left + l.Width <= kMotorPictureWidth &&
               l.Top + l.Height <= kMotorPictureHeight;
    };
    for (int i = 0; i <= m.Label4.highest(); ++i)
        if (const MotorLabel* l = m.Label4.find(i)) {
            EXPECT_TRUE(inside(*l)) << l->Caption;
        }
    for (const auto& names : m.slot_labels)
        for (int i = 0; i <= names.highest(); ++i)
            if (const MotorLabel* l = names.find(i)) {
                EXPECT_TRUE(inside(*l)) << l->Tag;
            }
}

} // namespace
} // namespace veltro
