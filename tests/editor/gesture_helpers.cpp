/*
 * Turns circuit tables into text, so that a test can compare drawings as strings and a failure
 * prints what differs. Wire_Shapes joins segments into whole wires and drops their numbers,
 * Dump_Tables prints the numbered rows as they stand, and Shown_Reopened_Differences walks two
 * circuits index by index and collects one line per mismatch. They share point() for coordinates.
 * Of the three, only Wire_Shapes takes a circuit it may change: Find_Set_Line refills the scratch
 * list set_line, so a list found earlier is lost.
 */
#include "gesture_helpers.h"

#include "model/drawing_at_rest.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <utility>

namespace veltro::test {

namespace {

std::string end_name(const EndRef& r) {
    std::ostringstream s;
    s << "(" << r.kindInt() << ":" << r.index << ")";
    return s.str();
}

// The precision counts significant digits, not decimals. Six hide float rounding, so 3.3f prints
// as 3.3 and matches a literal in a test; callers pass nine where two different floats must also
// print differently.
std::string point(float x, float y, int precision = 6) {
    std::ostringstream s;
    s.precision(precision);
    s << x << "," << y;
    return s.str();
}

} // namespace

std::vector<std::string> Wire_Shapes(Circuit& c) {
    std::vector<std::string> shapes;
    std::set<int> seen;
    Circuit& scratch = c;
    for (int s = 1; s <= c.line_top(); ++s) {
        if (!c.line_in_use(s) || seen.count(s)) continue;
        scratch.Find_Set_Line(s);
        std::vector<std::string> pts;
        const int first = scratch.set_line[0];
        const int last = scratch.set_line[static_cast<std::size_t>(scratch.set_line_count - 1)];
        // The walk relies on set_line holding the wire's segments head to tail: it takes the first
        // end of the first segment, then the second end of each in turn.
        pts.push_back(point(c.l[first].X1, c.l[first].Y1));
        for (int n = 0; n < scratch.set_line_count; ++n) {
            const int t = scratch.set_line[static_cast<std::size_t>(n)];
            seen.insert(t);
            // Points where a wire runs straight on are no corners.
            const std::string p = point(c.l[t].X2, c.l[t].Y2);
            if (pts.size() >= 2) {
                const LineCtl& a = c.l[t];
                const bool along_x = a.Y1 == a.Y2;
                const int prev = n > 0 ? scratch.set_line[static_cast<std::size_t>(n - 1)] : 0;
                // Two segments in a row on the same axis lose the point between them: 3,6 to 10,6
                // to 12,6 becomes 3,6 12,6. A segment of no length counts as horizontal, since its
                // Y1 equals its Y2.
                if (prev != 0 && (c.l[prev].Y1 == c.l[prev].Y2) == along_x) pts.pop_back();
            }
            pts.push_back(p);
        }
        std::string head = end_name(c.line_rec(first).slot1);
        std::string tail = end_name(c.line_rec(last).slot3);
        const LineCtl &a = c.l[first], &z = c.l[last];
        // Compares numbers, x first and then y, so a wire drawn from 10,6 to 3,6 is still listed
        // from 3,6. The end names must swap along with the points, or each would stand at the
        // wrong end.
        if (std::pair(z.X2, z.Y2) < std::pair(a.X1, a.Y1)) {
            std::reverse(pts.begin(), pts.end());
            std::swap(head, tail);
        }
        std::string shape = head;
        for (const std::string& p : pts)
            shape += " " + p;
        shapes.push_back(shape + " " + tail);
    }
    std::sort(shapes.begin(), shapes.end());
    return shapes;
}

} // namespace veltro::test

namespace veltro::test {

std::string Dump_Tables(const Circuit& c) {
    std::ostringstream s;
    for (int i = 1; i <= c.k_top(); ++i) {
        if (!c.k_in_use(i)) continue;
        const ImageCtl& k = c.k[i];
        const Eleman& e = c.k_rec(i);
        s << "k" << i << " type " << c.k_info[i].k_type << " at " << k.Left << "," << k.Top
          << (k.Visible ? "" : " hidden") << " slots " << end_name(e.slot1) << " "
          << end_name(e.slot3) << "\n";
    }
    for (int i = 1; i <= c.line_top(); ++i) {
        if (!c.line_in_use(i)) continue;
        const LineCtl& l = c.l[i];
        const Eleman& e = c.line_rec(i);
        s << "l" << i << " " << point(l.X1, l.Y1, 9) << " " << point(l.X2, l.Y2, 9) << " "
          << end_name(e.slot1) << " " << end_name(e.slot3) << "\n";
    }
    for (int r = 0; r < 2; ++r)
        if (const LineCtl* rail = c.r.find(r))
            s << "r" << r << " " << point(rail->X1, rail->Y1, 9) << " "
              << point(rail->X2, rail->Y2, 9) << "\n";
    return s.str();
}

namespace {

// The file keeps seven significant digits of a real.
bool near(float a, float b) {
    // The tolerance grows with the value but not below 1e-4: at 30 it is 0.003, at 0.5 it is
    // 0.0001.
    return std::fabs(a - b) <= 1e-4f * std::max(1.0f, std::fabs(a));
}

class Differences {
  public:
    // Writes nothing for a match, which is what leaves str() empty when two circuits agree.
    template <class... A> void note(bool same, const A&... what) {
        if (same) return;
        (out_ << ... << what);
        out_ << "\n";
    }
    void places(const char* what, int i, float l1, float t1, float l2, float t2) {
        note(near(l1, l2) && near(t1, t2), what, " ", i, " shown at ", point(l1, t1, 9),
             ", reopened at ", point(l2, t2, 9));
    }
    std::string str() const { return out_.str(); }

  private:
    std::ostringstream out_;
};

} // namespace

std::string Shown_Reopened_Differences(const Circuit& shown, const Circuit& reopened) {
    Differences d;
    // Goes to the larger top, so that segments beyond the end of the shorter table are still
    // reported as gone or new.
    const int lines = std::max(shown.line_top(), reopened.line_top());
    for (int i = 1; i <= lines; ++i) {
        const bool used = shown.line_in_use(i);
        d.note(used == reopened.line_in_use(i), "segment ", i, used ? " is gone" : " appears");
        // A segment on one side only has been reported by now and has no second place to compare.
        if (!used || !reopened.line_in_use(i)) continue;
        const LineCtl &a = shown.l[i], &b = reopened.l[i];
        d.places("segment's first end", i, a.X1, a.Y1, b.X1, b.Y1);
        d.places("segment's second end", i, a.X2, a.Y2, b.X2, b.Y2);
    }
    for (int i = 1; i <= kMaxJunctions; ++i) {
        const bool used = shown.nd_in_use(i) && shown.nd.exists(i);
        d.note(used == (reopened.nd_in_use(i) && reopened.nd.exists(i)), "junction ", i,
               used ? " is gone" : " appears");
        if (!used || !reopened.nd.exists(i)) continue;
        // Only the shown side is brought to rest, as a copy: a junction under the pointer is drawn
        // 0.6 wide and would otherwise differ from its plain 0.4.
        const ShapeCtl a = Junction_At_Rest(shown.nd[i]), &b = reopened.nd[i];
        d.places("junction centre", i, a.Left + a.Width / 2, a.Top + a.Height / 2,
                 b.Left + b.Width / 2, b.Top + b.Height / 2);
        d.note(near(a.Width, b.Width) && near(a.Height, b.Height), "junction ", i, " size ",
               a.Width, " shown, ", b.Width, " reopened");
    }
    for (int i = 1; i <= kMaxComponents; ++i) {
        const bool used = shown.k_in_use(i);
        d.note(used == reopened.k_in_use(i), "component ", i, used ? " is gone" : " appears");
        if (!used || !reopened.k_in_use(i)) continue;
        const ImageCtl &a = shown.k[i], &b = reopened.k[i];
        d.note(a.Visible == b.Visible, "component ", i, " shown or hidden");
        // A component hidden in the shown circuit is compared for visibility only; its place and
        // labels are left out.
        if (!a.Visible) continue;
        d.places("component", i, a.Left, a.Top, b.Left, b.Top);
        d.places("name label", i, shown.Label1[i].Left, shown.Label1[i].Top,
                 reopened.Label1[i].Left, reopened.Label1[i].Top);
        d.places("value label", i, shown.label2[i].Left, shown.label2[i].Top,
                 reopened.label2[i].Left, reopened.label2[i].Top);
    }
    for (int r = 0; r <= 1; ++r) {
        d.places("rail top", r, shown.r[r].X1, shown.r[r].Y1, reopened.r[r].X1, reopened.r[r].Y1);
        d.places("rail foot", r, shown.r[r].X2, shown.r[r].Y2, reopened.r[r].X2, reopened.r[r].Y2);
    }
    return d.str();
}

} // namespace veltro::test
