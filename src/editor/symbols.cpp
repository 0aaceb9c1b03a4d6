#include "editor/symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

// Everything below draws in grid units: the painter is moved and scaled so
// that the component's 2 x 2 box is (0, 0)-(2, 2) and the main terminals are
// at (0, 1) and (2, 1).

namespace veltro {

namespace {

constexpr double kLineUnits = kSymbolLineUnits;
const QColor kInk(0, 0, 0);
// A pale version of the magenta of conducting wires, so the coil reads as
// part of the energised path without hiding its outline.
const QColor kEnergisedFill(255, 176, 255);
const QColor kCamFill(200, 200, 200);

// Contacts: the blade pivots on the end of the left lead and meets (or
// misses) the end of the right lead.
constexpr double kPivotX = 0.55;
constexpr double kFixedX = 1.45;
// How far an open blade rises above its row and how deep a break contact's
// hook reaches: a wide gap and a deep hook tell the two apart at the smallest
// zoom. Two-contact devices stack both in one box and take a little less.
constexpr double kOpenRise = 0.55, kOpenRiseStacked = 0.4;
constexpr double kHookDepth = 0.38, kHookDepthStacked = 0.3;
// x of an actuator's link, and how far a pressed head or roller moves in.
constexpr double kLinkX = 1.0;
constexpr double kStroke = 0.2;

// Strokes are a whole number of device pixels wide and run along pixel
// centres (odd widths) or pixel edges (even widths), so a straight stroke
// covers whole pixels at every zoom: black like the wires, never grey.
struct Ink {
    QPainter& p;
    double width; // line width in units
    double pixel; // one device pixel in units
    bool odd;     // the width is an odd number of device pixels
    QColor fill;  // an energised coil's body

    void pen(Qt::PenCapStyle cap = Qt::RoundCap) const {
        QPen pen(kInk, width, Qt::SolidLine, cap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
    }
    // The device coordinate a stroke runs along, and the one a stroke ends at.
    double centre(double device) const {
        return odd ? std::floor(device) + 0.5 : std::round(device);
    }
    // `along_x` / `along_y`: the stroke runs that way, so that coordinate is
    // an end and lands on a pixel edge; the other one is snapped to the stroke's centre.
    QPointF snap(QPointF u, bool along_x = false, bool along_y = false) const {
        const QTransform& t = p.deviceTransform();
        const QPointF d = t.map(u);
        // A hair past the exact place: the way back through the painter's
        // scale must not fall short of it, or the rasteriser, which truncates
        // to 1/64 pixel, moves the stroke and greys its edges.
        constexpr double kHair = 1e-6;
        const QPointF s((along_x ? std::round(d.x()) : centre(d.x())) + kHair,
                        (along_y ? std::round(d.y()) : centre(d.y())) + kHair);
        return t.inverted().map(s);
    }
    void line(QPointF a, QPointF b, Qt::PenCapStyle cap = Qt::RoundCap) const {
        pen(cap);
        const bool flat = cap == Qt::FlatCap;
        const bool horizontal = a.y() == b.y(), vertical = a.x() == b.x();
        p.drawLine(snap(a, flat && horizontal, flat && vertical),
                   snap(b, flat && horizontal, flat && vertical));
    }
    void polyline(std::initializer_list<QPointF> points) const {
        QPolygonF snapped;
        for (QPointF q : points)
            snapped << snap(q);
        pen();
        p.drawPolyline(snapped);
    }
    void rect(const QRectF& r) const {
        p.drawRect(QRectF(snap(r.topLeft()), snap(r.bottomRight())));
    }
    // A lead running to a terminal: flat ends so it stops exactly there.
    void lead(double x0, double x1, double y) const { line({x0, y}, {x1, y}, Qt::FlatCap); }
    void dashed(QPointF a, QPointF b) const {
        QPen pen(kInk, width, Qt::CustomDashLine, Qt::FlatCap);
        pen.setDashPattern({2.6, 1.9});
        p.setPen(pen);
        p.drawLine(snap(a, false, a.x() == b.x()), snap(b, false, a.x() == b.x()));
    }
};

// One device pixel in units, for the painter already scaled to units.
double devicePixelUnits(const QPainter& p) {
    const double scale = std::sqrt(std::abs(p.deviceTransform().determinant()));
    return scale > 0 ? 1.0 / scale : 0.0;
}

double yOnLine(QPointF a, QPointF b, double x) {
    return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
}

// Make (normally open) contact on row y: the blade rises from the pivot and
// ends above the fixed contact; closed, it lies on the line. Returns where an
// actuator link meets the blade.
QPointF makeContact(const Ink& ink, double y, bool closed, double rise = kOpenRise) {
    constexpr double kPost =
        0.18; // the fixed contact rises a little, so a closed blade still reads as one
    ink.lead(0, kPivotX, y);
    ink.lead(kFixedX, 2, y);
    ink.line({kFixedX, y}, {kFixedX, y - kPost});
    const QPointF pivot(kPivotX, y);
    const QPointF tip(kFixedX + 0.07, closed ? y - 0.12 : y - rise);
    ink.line(pivot, tip);
    return {kLinkX, yOnLine(pivot, tip, kLinkX)};
}

// Break (normally closed) contact on row y: the fixed contact turns down in a
// short hook and the blade rests across its end; operated, the blade is
// pushed further down, clear of the hook.
QPointF breakContact(const Ink& ink, double y, bool opened, double kHook = kHookDepth) {
    ink.lead(0, kPivotX, y);
    ink.lead(kFixedX, 2, y);
    ink.polyline({{kFixedX + 0.2, y}, {kFixedX, y}, {kFixedX, y + kHook}});
    const QPointF pivot(kPivotX, y);
    const double overshoot = 0.08;
    const QPointF tip =
        opened ? QPointF(kFixedX + 0.03, y + kHook + 0.34)
               : QPointF(kFixedX + overshoot,
                         y + kHook * (kFixedX + overshoot - kPivotX) / (kFixedX - kPivotX));
    ink.line(pivot, tip);
    return {kLinkX, yOnLine(pivot, tip, kLinkX)};
}

// The IEC push-button head: an "E" lying on its back, its middle bar being
// the dashed link. `top` is the height of the spine.
void pushHead(const Ink& ink, double top, QPointF linkEnd) {
    constexpr double kHalf = 0.24;
    constexpr double kArm = 0.16;
    ink.polyline({{kLinkX - kHalf, top + kArm},
                  {kLinkX - kHalf, top},
                  {kLinkX + kHalf, top},
                  {kLinkX + kHalf, top + kArm}});
    ink.dashed({kLinkX, top}, linkEnd);
}

// Roller of a position switch; when operated, a cam has run onto it and
// pushed it in.
void rollerActuator(const Ink& ink, bool operated, QPointF linkEnd) {
    constexpr double kRadius = 0.13;
    const double cy = (operated ? 0.22 + kStroke : 0.22);
    if (operated) {
        const double w = ink.width / 2;
        const double bottom = cy - kRadius - w / 2;
        QPolygonF cam{{0.35, w}, {1.6, w}, {1.6, bottom}, {0.75, bottom}, {0.35, w + 0.12}};
        ink.pen();
        ink.p.setBrush(kCamFill);
        ink.p.drawPolygon(cam);
    }
    ink.pen();
    ink.p.drawEllipse(ink.snap(QPointF(kLinkX, cy)), kRadius, kRadius);
    ink.p.setBrush(kInk); // the axle
    ink.p.drawEllipse(ink.snap(QPointF(kLinkX, cy)), ink.width * 0.6, ink.width * 0.6);
    ink.dashed({kLinkX, cy + kRadius}, linkEnd);
}

void coilBox(const Ink& ink, const QRectF& r, bool energised) {
    ink.pen();
    ink.p.setBrush(energised ? QBrush(ink.fill) : QBrush(Qt::white));
    ink.rect(r);
}

void paintCoil(const Ink& ink, bool energised) {
    const QRectF body(0.7, 0.45, 0.6, 1.1);
    ink.lead(0, body.left(), 1);
    ink.lead(body.right(), 2, 1);
    coilBox(ink, body, energised);
}

// Time relay coil: the coil with a second box beside it. IEC marks a
// slow-operating (on-delay) coil with a crossed box, a slow-releasing
// (off-delay) one with a filled box.
void paintDelayCoil(const Ink& ink, bool energised, bool slowRelease) {
    const QRectF body(0.7, 0.6, 0.6, 0.9);
    const QRectF mark(0.7, 0.25, 0.6, 0.35);
    ink.lead(0, body.left(), 1);
    ink.lead(body.right(), 2, 1);
    coilBox(ink, body, energised);
    ink.pen();
    ink.p.setBrush(slowRelease ? QBrush(kInk) : QBrush(Qt::white));
    ink.rect(mark);
    if (!slowRelease) {
        ink.line(mark.topLeft(), mark.bottomRight());
        ink.line(mark.bottomLeft(), mark.topRight());
    }
}

void paintLamp(const Ink& ink) {
    constexpr double kRadius = 0.65;
    const double d = kRadius * std::sqrt(0.5);
    ink.lead(0, 1 - kRadius, 1);
    ink.lead(1 + kRadius, 2, 1);
    ink.pen();
    ink.p.drawEllipse(ink.snap(QPointF(1, 1)), kRadius, kRadius);
    ink.line({1 - d, 1 - d}, {1 + d, 1 + d});
    ink.line({1 - d, 1 + d}, {1 + d, 1 - d});
}

// Two-contact devices: break contact on the terminal row, make contact on the
// row below, both moved by one actuator.
void paintTwoContacts(const Ink& ink, bool operated, bool roller) {
    // The lower row sits half a line up so its stroke stays inside the box
    // while still covering the corner terminals.
    const double lowRow = 2 - ink.width / 2;
    breakContact(ink, 1, operated, kHookDepthStacked);
    const QPointF lowLink = makeContact(ink, lowRow, operated, kOpenRiseStacked);
    if (roller)
        rollerActuator(ink, operated, lowLink);
    else
        pushHead(ink, operated ? 0.1 + kStroke : 0.1, lowLink);
}

void paintType(const Ink& ink, int type, bool active) {
    switch (type) {
    case kContactor:
        paintCoil(ink, active);
        break;
    case kClosedSwitch:
        breakContact(ink, 1, active);
        break;
    case kOpenSwitch:
        makeContact(ink, 1, active);
        break;
    case kStartButton:
        pushHead(ink, active ? 0.25 + kStroke : 0.25, makeContact(ink, 1, active));
        break;
    case kStopButton:
        pushHead(ink, active ? 0.35 + kStroke : 0.35, breakContact(ink, 1, active));
        break;
    case kJogButton:
        paintTwoContacts(ink, active, false);
        break;
    case kBorderKey:
        paintTwoContacts(ink, active, true);
        break;
    case kTimeDelayRelay:
        paintDelayCoil(ink, active, false);
        break;
    case kInverseTimeDelayRelay:
        paintDelayCoil(ink, active, true);
        break;
    case kLamp:
        paintLamp(ink);
        break;
    default:
        break;
    }
}

} // namespace

void paintComponentPicture(QPainter& p, const QRectF& box, int picture) {
    paintComponentPicture(p, box, picture, 0);
}

void paintComponentPicture(QPainter& p, const QRectF& box, int picture, double lineUnits) {
    paintComponentPicture(p, box, picture, lineUnits, kEnergisedFill);
}

void paintComponentPicture(QPainter& p, const QRectF& box, int picture, double lineUnits,
                           const QColor& energised) {
    if (picture == kLamp + kPictureActiveOffset) picture = kLamp;
    if (picture < 1 || picture > 2 * kPictureActiveOffset - 1 || box.isEmpty()) return;
    const bool active = picture > kPictureActiveOffset;
    const int type = active ? picture - kPictureActiveOffset : picture;

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipRect(box, Qt::IntersectClip);
    p.translate(box.topLeft());
    const double unit = box.width() / 2;
    p.scale(unit, unit);
    // Never thinner than a device pixel, so tiny zooms still show every stroke.
    const double pixel = devicePixelUnits(p);
    const double wanted = lineUnits > 0 ? lineUnits : kLineUnits;
    const int width_px = pixel > 0 ? std::max(1, static_cast<int>(std::lround(wanted / pixel))) : 1;
    paintType(Ink{p, width_px * pixel, pixel, width_px % 2 == 1, energised}, type, active);
    p.restore();
}

} // namespace veltro
