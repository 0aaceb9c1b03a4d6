#include "editor/scene_snapshot.h"

#include <string>

#include "editor/ladder_scene.h"
#include "editor/lamp_colour.h"
#include "model/look_hash.h"

namespace veltro {

namespace {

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
    kOutlinedSeg
};

std::uint64_t key(ItemKind kind, int index) {
    return (static_cast<std::uint64_t>(kind) << 32) | static_cast<std::uint32_t>(index);
}

QRectF lineRect(const LineCtl& l) {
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
    auto put = [&](ItemKind kind, int i, QRectF r, std::uint64_t h) {
        items_[key(kind, i)] = {r, h};
    };
    for (int i = 0; i <= c.r.highest(); ++i)
        if (auto* l = c.r.find(i)) put(kRail, i, lineRect(*l), Look_Of(*l));
    for (int i = 1; i <= c.l.highest(); ++i)
        if (auto* l = c.l.find(i)) put(kSeg, i, lineRect(*l), Look_Of(*l));
    for (int i = 0; i <= c.nd.highest(); ++i)
        if (auto* s = c.nd.find(i))
            put(kNd, i, boxRect(s->Left, s->Top, s->Width, s->Height), Look_Of(*s));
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
    const ColorPanel& panel = w.ed.Color_panel;
    LookHash panel_look;
    panel_look.add(panel.Visible).add(panel.Left).add(panel.Top);
    for (int n = 0; n < kLampColours; ++n) {
        panel_look.add(Look_Of(panel.Label10[static_cast<std::size_t>(n)]));
        panel_look.add(Look_Of(panel.Shape4[static_cast<std::size_t>(n)]));
    }
    put(kColorPanel, 0, boxRect(panel.Left, panel.Top, kColorPanelWidth, kColorPanelHeight),
        panel_look.value());
}

std::vector<QRectF> SceneSnapshot::changedSince(const SceneSnapshot& before) const {
    std::vector<QRectF> out;
    for (const auto& [k, item] : items_) {
        auto it = before.items_.find(k);
        if (it == before.items_.end()) {
            out.push_back(item.units);
        } else if (it->second.hash != item.hash) {
            out.push_back(item.units);
            out.push_back(it->second.units);
        }
    }
    for (const auto& [k, item] : before.items_)
        if (!items_.count(k)) out.push_back(item.units);
    return out;
}

} // namespace veltro
