/*
 * Names the wires of a drawing by what their two ends touch and the rungs they lie on. The
 * WireNames constructor takes the wires from a WireTable, describes each end with Side_Of, and
 * lets Base_Name join the two into a text and a grouping key. Once all wires are grouped,
 * Tell_Apart adds a suffix to the names in each group of more than one. What stays is a list of
 * names by wire and a list of wires by segment, which of reads without going back to the circuit.
 */
#include "app/wire_names.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/fault_explanations.h"
#include "app/fault_lesson_texts.h"
#include "model/circuit.h"
#include "model/partner.h"
#include "model/string_table.h"
#include "schematic/rung_table.h"
#include "schematic/wire_table.h"

namespace veltro {

namespace {

using Pair = std::array<const char*, 2>;

// The values are indices into kTexts, so a new one needs its text at the same place there, and
// kTextCount must stay last.
enum Text {
    kBetween,
    kTwoJunctions,
    kTwoLoose,
    kLeftRail,
    kRightRail,
    kJunction,
    kLoose,
    kUnnamed,
    kRung,
    kRungs,
    kUpper,
    kLower,
    kLeft,
    kRight,
    kFromTop,
    kFromLeft,
    kTextCount
};

// English comes first, Turkish second, as Say picks them. Rung and position texts bring their own
// leading comma or blank, because they are appended to a name.
constexpr std::array<Pair, kTextCount> kTexts{{
    {"wire between %1 and %2", "%1 ile %2 arasındaki tel"},
    {"wire between two junction dots", "iki bağlantı noktası arasındaki tel"},
    {"wire between two loose ends", "boşta iki uç arasındaki tel"},
    {"the left rail", "sol bara"},
    {"the right rail", "sağ bara"},
    {"the junction dot", "bağlantı noktası"},
    {"a loose end", "boşta bir uç"},
    {"the %1", "%1"},
    {", rung %1", ", basamak %1"},
    {", rungs %1 and %2", ", basamak %1 ve %2"},
    {" (upper)", " (üstteki)"},
    {" (lower)", " (alttaki)"},
    {" (left)", " (soldaki)"},
    {" (right)", " (sağdaki)"},
    {" (%1 of %2 from the top)", " (üstten %1., %2 telden)"},
    {" (%1 of %2 from the left)", " (soldan %1., %2 telden)"},
}};

// Language 1 picks the Turkish text; any other value picks the English one.
std::string Say(Text t, int lang, std::initializer_list<std::string> args = {}) {
    return StringTable::Arg(kTexts[static_cast<std::size_t>(t)][lang == 1 ? 1 : 0], args);
}

// One end of a wire as its name tells it.
struct Side {
    std::string name;
    int kind = kKindNone; // what it touches; kKindNone for a loose end
    int rung = 0;         // 0: none known
    float x = 0, y = 0;
};

// The rung whose terminal row lies nearest to y, the upper one of two as near.
int Nearest_Rung(const RungTable& rungs, float y) {
    const std::vector<float>& rows = rungs.rows();
    // Rungs count from 1, so best - 1 is the row's index and 0 means that there are no rows. The
    // strict comparison keeps the earlier row on a tie: with rows at 4 and 8, y = 6 gives rung 1.
    int best = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (best == 0 ||
            std::abs(rows[i] - y) < std::abs(rows[static_cast<std::size_t>(best - 1)] - y))
            best = static_cast<int>(i) + 1;
    return best;
}

std::string Component_Name(const Circuit& c, int i, int lang) {
    // A jog button's or limit switch's hidden contact goes by the shown one's name.
    const ImageCtl* img = c.k.find(i);
    // Only a hidden component is swapped for its partner; when Partner_Of gives 0 it keeps its own
    // index.
    const int partner = img && !img->Visible ? Partner_Of(c, i) : 0;
    const int shown = partner ? partner : i;
    const LabelCtl* label = c.Label1.find(shown);
    // An empty caption, or one that still reads "Label", counts as no name, and the noun for the
    // component's type stands in.
    if (label && !label->Caption.empty() && label->Caption != "Label") return label->Caption;
    return Say(kUnnamed, lang,
               {Component_Noun(c.k_info[static_cast<std::size_t>(shown)].k_type, lang)});
}

// A component end takes its rung from the rung table, any other end from the row nearest to its y.
// A reference to a component or junction that is not in use becomes a loose end, so a damaged
// reference still yields a name.
Side Side_Of(const Circuit& c, const RungTable& rungs, const WireEnd& e, int lang) {
    Side s{"", e.ref.kindInt(), 0, e.x, e.y};
    const int i = e.ref.index;
    if (s.kind == kKindComponent && c.k_in_use(i)) {
        s.name = Component_Name(c, i, lang);
        s.rung = rungs.of(i);
        return s;
    }
    if (s.kind == kKindLeftRail || s.kind == kKindRightRail)
        s.name = Say(s.kind == kKindLeftRail ? kLeftRail : kRightRail, lang);
    else if (s.kind == kKindJunction && c.nd_in_use(i))
        s.name = Say(kJunction, lang);
    else
        s = {Say(kLoose, lang), kKindNone, 0, e.x, e.y};
    s.rung = Nearest_Rung(rungs, e.y);
    return s;
}

// The rung of the components at the ends, else of the ends themselves.
std::string Rung_Part(const Side& a, const Side& b, int lang) {
    const bool ka = a.kind == kKindComponent && a.rung > 0;
    const bool kb = b.kind == kKindComponent && b.rung > 0;
    int lo = 0, hi = 0;
    // A component's rung outweighs the nearest row of a junction, rail or loose end. With a
    // component on rung 2 and a junction nearest to rung 3, lo and hi both become 2 and the name
    // says ", rung 2".
    if (ka || kb) {
        lo = ka ? a.rung : b.rung;
        hi = kb ? b.rung : a.rung;
    } else {
        lo = a.rung ? a.rung : b.rung;
        hi = b.rung ? b.rung : a.rung;
    }
    // The ends come in order of position and not of rung, so the left one may lie on the lower
    // rung of the drawing.
    if (lo > hi) std::swap(lo, hi);
    if (lo == 0) return {};
    if (lo == hi) return Say(kRung, lang, {std::to_string(lo)});
    return Say(kRungs, lang, {std::to_string(lo), std::to_string(hi)});
}

// The wire's name before it is told apart from others, and the key that
// names two wires alike whichever way round their ends are.
std::pair<std::string, std::string> Base_Name(Side a, Side b, int lang) {
    // At equal x the smaller y goes first, so a vertical wire is named from its top end.
    if (std::pair(b.x, b.y) < std::pair(a.x, a.y)) std::swap(a, b); // left end first
    const std::string rung = Rung_Part(a, b, lang);
    std::string text;
    if (a.kind == b.kind && (a.kind == kKindJunction || a.kind == kKindNone))
        text = Say(a.kind == kKindJunction ? kTwoJunctions : kTwoLoose, lang);
    else
        text = Say(kBetween, lang, {a.name, b.name});
    // Sorting the names for the key puts a wire from S1 to K1 in one group with a wire from K1 to
    // S1. The rung is part of the key, so wires on different rungs need no telling apart.
    const auto [first, second] = std::minmax(a.name, b.name);
    return {text + rung, first + '\n' + second + '\n' + rung};
}

// Works on its own copy, since it sorts. After sorting only neighbours need comparing; values less
// than 0.01 apart count as the same place.
bool All_Differ(std::vector<float> v) {
    std::sort(v.begin(), v.end());
    return std::adjacent_find(v.begin(), v.end(), [](float p, float q) { return q - p < 0.01f; }) ==
           v.end();
}

// What tells apart the wires of `group`, which would share a name: their
// order from the top or from the left, whichever they differ in more.
void Tell_Apart(const std::vector<DrawnWire>& wires, std::vector<int> group, int lang,
                std::vector<std::string>& names) {
    std::vector<float> xs, ys;
    // Each wire is placed by the centre of the rectangle it covers.
    for (int w : group) {
        const DrawnWire& d = wires[static_cast<std::size_t>(w)];
        xs.push_back((d.left + d.right) / 2);
        ys.push_back((d.top + d.bottom) / 2);
    }
    const auto spread = [](const std::vector<float>& v) {
        const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
        return *hi - *lo;
    };
    // An axis can serve only if all centres differ on it; if both can, the wider spread wins and a
    // tie goes to y. Centres at (10, 4) and (11, 8) spread 1 across and 4 down, so the wires
    // become upper and lower.
    const bool by_y = All_Differ(ys) && (spread(ys) >= spread(xs) || !All_Differ(xs));
    // Neither axis separates the whole group, so each name gets the number of the wire's lowest
    // segment instead.
    if (!by_y && !All_Differ(xs)) {
        for (int w : group)
            names[static_cast<std::size_t>(w)] +=
                " (" +
                Fault_Text(FaultText::WireSegment, lang,
                           std::to_string(wires[static_cast<std::size_t>(w)].lowest)) +
                ")";
        return;
    }
    const std::vector<float>& at = by_y ? ys : xs;
    // order holds positions within group, not wire numbers. For group {3, 5} with centres at 8 and
    // 4 it sorts to {1, 0}, so wire 5 is the upper one and wire 3 the lower.
    std::vector<std::size_t> order(group.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t p, std::size_t q) { return at[p] < at[q]; });
    const std::string n = std::to_string(group.size());
    for (std::size_t pos = 0; pos < order.size(); ++pos) {
        std::string& name = names[static_cast<std::size_t>(group[order[pos]])];
        // Two wires get a plain word; three or more get a count, such as "(2 of 3 from the top)".
        if (group.size() == 2)
            name += Say(by_y ? (pos == 0 ? kUpper : kLower) : (pos == 0 ? kLeft : kRight), lang);
        else
            name += Say(by_y ? kFromTop : kFromLeft, lang, {std::to_string(pos + 1), n});
    }
}

} // namespace

WireNames::WireNames(const Circuit& c, int lang) {
    const WireTable table(c);
    const RungTable rungs(c);
    const std::vector<DrawnWire>& wires = table.wires();
    std::map<std::string, std::vector<int>> alike;
    // Names are added in the order of the table, so a wire's number there is also its index in
    // names_. Tell_Apart relies on this and runs only after the loop, when the groups are
    // complete.
    for (std::size_t w = 0; w < wires.size(); ++w) {
        auto [text, key] = Base_Name(Side_Of(c, rungs, wires[w].a, lang),
                                     Side_Of(c, rungs, wires[w].b, lang), lang);
        names_.push_back(std::move(text));
        alike[key].push_back(static_cast<int>(w));
    }
    for (const auto& [key, group] : alike)
        if (group.size() > 1) Tell_Apart(wires, group, lang, names_);
    // Every index from 0 to line_top gets an entry, in use or not, so that a segment number
    // indexes wire_of_ directly.
    for (int s = 0; s <= c.line_top(); ++s)
        wire_of_.push_back(table.of(s));
}

std::string WireNames::of(int s) const {
    if (s < 0 || static_cast<std::size_t>(s) >= wire_of_.size()) return {};
    const int w = wire_of_[static_cast<std::size_t>(s)];
    return w < 0 ? std::string() : names_[static_cast<std::size_t>(w)];
}

// Works out the names of the whole drawing to return one; for several names of an unchanged
// circuit, keep one WireNames and ask it.
std::string Wire_Name(const Circuit& c, int s, int lang) {
    return WireNames(c, lang).of(s);
}

std::vector<std::array<const char*, 2>> Wire_Name_Texts() {
    return {kTexts.begin(), kTexts.end()};
}

} // namespace veltro
