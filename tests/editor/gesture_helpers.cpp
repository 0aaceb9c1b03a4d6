/*
 * Turns the circuit's tables into text that tests can compare or print. One form follows each wire
 * from end to end and keeps only its corners, so that the same drawing gives the same text
 * whatever the segment numbers or the direction of drawing. The other lists components and
 * segments by index with their raw links, for looking into a failure.
 */
#include "gesture_helpers.h"

#include <algorithm>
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

// Six significant digits hide float noise in compared shapes; the dump asks for nine, enough to
// tell any two floats apart.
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
        // Collects the whole wire that s belongs to in set_line, which is read here as running
        // from one end to the other. Its former content is lost.
        scratch.Find_Set_Line(s);
        std::vector<std::string> pts;
        const int first = scratch.set_line[0];
        const int last = scratch.set_line[static_cast<std::size_t>(scratch.set_line_count - 1)];
        pts.push_back(point(c.l[first].X1, c.l[first].Y1));
        for (int n = 0; n < scratch.set_line_count; ++n) {
            const int t = scratch.set_line[static_cast<std::size_t>(n)];
            // Marking each segment as seen makes the outer loop report a wire once, at its lowest
            // segment number.
            seen.insert(t);
            // Points where a wire runs straight on are no corners.
            const std::string p = point(c.l[t].X2, c.l[t].Y2);
            if (pts.size() >= 2) {
                const LineCtl& a = c.l[t];
                const bool along_x = a.Y1 == a.Y2;
                const int prev = n > 0 ? scratch.set_line[static_cast<std::size_t>(n - 1)] : 0;
                // Two neighbouring segments in the same direction make the point between them
                // redundant. For (12, 6) to (16, 6) to (30, 6) the point at 16 is dropped before
                // the one at 30 is added, leaving two points.
                if (prev != 0 && (c.l[prev].Y1 == c.l[prev].Y2) == along_x) pts.pop_back();
            }
            pts.push_back(p);
        }
        std::string head = end_name(c.line_rec(first).slot1);
        std::string tail = end_name(c.line_rec(last).slot3);
        const LineCtl &a = c.l[first], &z = c.l[last];
        // The end with the smaller x, or the smaller y when x is equal, comes first. A wire stored
        // from (30, 6) to (12, 6) thus reads the same as its reverse, and the end names must be
        // swapped along with the points.
        if (std::pair(z.X2, z.Y2) < std::pair(a.X1, a.Y1)) {
            std::reverse(pts.begin(), pts.end());
            std::swap(head, tail);
        }
        std::string shape = head;
        for (const std::string& p : pts)
            shape += " " + p;
        shapes.push_back(shape + " " + tail);
    }
    // Sorting removes the last trace of segment numbering, the order in which wires were found.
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
    return s.str();
}

} // namespace veltro::test
