/*
 * Turns what the ladder scene shows into a list of items, each with a key, a rectangle in grid
 * units and a hash of its look, and compares two such lists to find where the drawing changed. A
 * capture rebuilds the list from the circuit, the notes and the colour panel, then sorts it by key
 * and drops repeated keys. The comparison depends on that order on both sides, since it walks the
 * two lists in step like a merge. The hash decides whether an item changed and the rectangle only
 * says where, so a drawn property left out of the hash changes without its item noticing.
 */
#include "editor/scene_snapshot.h"

#include <algorithm>
#include <string>

#include "editor/ladder_scene.h"
#include "editor/lamp_colour.h"
#include "model/look_hash.h"
#include "schematic/schematic_notes.h"

namespace veltro {

namespace {

// The values form the upper half of the keys, so they set the sort order; two kinds sharing a
// value would have their items taken for one.
enum ItemKind : std::uint64_t {
    kRail = 1,
    kSeg,
    kNd,
    kImage,
    kDisc,
    kName,
    kValue,
    kMarker,
    kColorPanel,
    kOutlinedImage,
    kOutlinedSeg,
    kNote,
    kFocusRing
};

std::uint64_t key(ItemKind kind, int index) {
    // Segment 5 gives 0x200000005, which sorts after the rails and before the junctions. The cast
    // to 32 bits keeps a negative index from spilling into the kind.
    return (static_cast<std::uint64_t>(kind) << 32) | static_cast<std::uint32_t>(index);
}

QRectF lineRect(const LineCtl& l) {
    // The ends may come in either order, hence normalized. The half unit each side gives a level
    // or upright line an area: (2,3) to (6,3) becomes x 1.5 to 6.5 and y 2.5 to 3.5.
    return QRectF(QPointF(l.X1, l.Y1), QPointF(l.X2, l.Y2))
        .normalized()
        .adjusted(-0.5, -0.5, 0.5, 0.5);
}
QRectF boxRect(float left, float top, float w, float h) {
    return QRectF(left, top, w, h).normalized().adjusted(-0.3, -0.3, 0.3, 0.3);
}
} // namespace

void SceneSnapshot::capture(const LadderScene& w) {
    items_.clear();
    const Circuit& c = w.c;
    items_.reserve(static_cast<std::size_t>(c.l.count() + 4 * c.k.count() + c.nd.count() + 16));
    auto put = [&](ItemKind kind, int i, QRectF r, std::uint64_t h) {
        items_.push_back(Item{key(kind, i), r, h});
    };
    for (int i = 0; i <= c.r.highest(); ++i)
        if (auto* l = c.r.find(i)) put(kRail, i, lineRect(*l), Look_Of(*l));
    for (int i = 1; i <= c.l.highest(); ++i)
        if (auto* l = c.l.find(i)) put(kSeg, i, lineRect(*l), Look_Of(*l));
    for (int i = 0; i <= c.nd.highest(); ++i)
        if (auto* s = c.nd.find(i))
            put(kNd, i, boxRect(s->Left, s->Top, s->Width, s->Height), Look_Of(*s));
    // Hidden images are recorded too; Visible is part of the hash, so hiding one shows up as a
    // changed look at its place.
    for (int i = 1; i <= c.k.highest(); ++i)
        if (auto* k = c.k.find(i))
            put(kImage, i, boxRect(k->Left, k->Top, k->Width, k->Height),
                LookHash()
                    .add(k->Left)
                    .add(k->Top)
                    .add(k->Width)
                    .add(k->Height)
                    .add(k->Picture)
                    .add(k->Visible)
                    .add(k->BorderStyle)
                    .value());
    for (int i = 1; i <= c.lamp.highest(); ++i)
        if (auto* s = c.lamp.find(i))
            put(kDisc, i, boxRect(s->Left, s->Top, s->Width, s->Height), Look_Of(*s));
    for (int i = 1; i <= c.Label1.highest(); ++i)
        if (auto* l = c.Label1.find(i))
            put(kName, i, boxRect(l->Left, l->Top, l->Width, l->Height), Look_Of(*l));
    for (int i = 1; i <= c.label2.highest(); ++i)
        if (auto* l = c.label2.find(i))
            put(kValue, i, boxRect(l->Left, l->Top, l->Width, l->Height), Look_Of(*l));
    put(kMarker, 0, boxRect(c.dot.Left, c.dot.Top, c.dot.Width, c.dot.Height), Look_Of(c.dot));
    put(kMarker, 1, boxRect(c.Shape1.Left, c.Shape1.Top, c.Shape1.Width, c.Shape1.Height),
        Look_Of(c.Shape1));
    for (int i : c.outline.components)
        if (auto* k = c.k.find(i))
            put(kOutlinedImage, i,
                boxRect(k->Left, k->Top, k->Width, k->Height).adjusted(-1, -1, 1, 1),
                LookHash().add(k->Left).add(k->Top).value());
    for (int i : c.outline.segments)
        if (auto* l = c.l.find(i))
            put(kOutlinedSeg, i, lineRect(*l).adjusted(-0.5, -0.5, 0.5, 0.5), Look_Of(*l));
    const std::vector<Note> notes = Schematic_Notes(c, w.ui.layers, w.running == -1);
    // A note's key is its position in the list. One inserted early shifts those after it, which
    // are then compared with other notes and reported as well, so more is repainted than really
    // changed.
    for (std::size_t n = 0; n < notes.size(); ++n) {
        const Note& note = notes[n];
        // Texts may run a little past their estimated boxes.
        put(kNote, static_cast<int>(n), boxRect(note.x - 0.5f, note.y, note.w + 1.5f, note.h),
            LookHash()
                .add(note.kind)
                .add(note.x)
                .add(note.y)
                .add(note.w)
                .add(note.h)
                .add(note.text)
                .add(note.closed)
                .value());
    }
    if (auto* k = c.focus_ring ? c.k.find(c.focus_ring) : nullptr)
        put(kFocusRing, c.focus_ring,
            boxRect(k->Left, k->Top, k->Width, k->Height).adjusted(-1, -1, 1, 1),
            LookHash().add(k->Left).add(k->Top).value());
    const ColorPanel& panel = w.ed.Color_panel;
    LookHash panel_look;
    panel_look.add(panel.Visible).add(panel.Left).add(panel.Top);
    for (int n = 0; n < kLampColours; ++n) {
        panel_look.add(Look_Of(panel.Label10[static_cast<std::size_t>(n)]));
        panel_look.add(Look_Of(panel.Shape4[static_cast<std::size_t>(n)]));
    }
    // The panel is one item, present even while closed, so opening it changes a hash. It is put
    // last although its kind sorts before the outlines, notes and focus ring, so with any of those
    // present the list needs the sort.
    put(kColorPanel, 0, boxRect(panel.Left, panel.Top, kColorPanelWidth, kColorPanelHeight),
        panel_look.value());
    sort_items();
}

void SceneSnapshot::sort_items() {
    auto by_key = [](const Item& a, const Item& b) { return a.key < b.key; };
    // The tables come in order of kind and index; the outlines may not, and
    // name an item more than once, of which the last counts.
    if (!std::is_sorted(items_.begin(), items_.end(), by_key))
        std::stable_sort(items_.begin(), items_.end(), by_key);
    // Run backwards, unique keeps the last of equal keys and packs the survivors at the end of the
    // vector; the stable sort has kept equal keys in the order they were put.
    auto last = std::unique(items_.rbegin(), items_.rend(),
                            [](const Item& a, const Item& b) { return a.key == b.key; });
    items_.erase(items_.begin(), last.base());
}

std::vector<QRectF> SceneSnapshot::changedSince(const SceneSnapshot& before) const {
    std::vector<QRectF> out;
    auto now = items_.begin();
    auto was = before.items_.begin();
    while (now != items_.end() || was != before.items_.end()) {
        // With keys 1 and 3 now and 1 and 2 before, 2 is reported as gone and 3 as new. An empty
        // earlier snapshot reports every item.
        if (was == before.items_.end() || (now != items_.end() && now->key < was->key)) {
            out.push_back((now++)->units);
        } else if (now == items_.end() || was->key < now->key) {
            out.push_back((was++)->units);
        } else {
            // A moved item needs both rectangles: the new one to draw it, the old one to wipe it.
            if (now->hash != was->hash) {
                out.push_back(now->units);
                out.push_back(was->units);
            }
            ++now;
            ++was;
        }
    }
    return out;
}

} // namespace veltro
