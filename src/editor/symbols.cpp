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

constexpr double kLineUnits = 0.08;
const QColor kInk(0, 0, 0);
// A pale version of the magenta of conducting wires, so the coil reads as
// part of the energised path without hiding its outline.
const QColor kEnergisedFill(255, 176, 255);
const QColor kCamFill(200, 200, 200);

// Contacts: the blade pivots on the end of the left lead and meets (or
// misses) the end of the right lead.
constexpr double kPivotX = 0.65;
constexpr double kFixedX = 1.35;
// x of an actuator's link, and how far a pressed head or roller moves in.
constexpr double kLinkX = 1.0;
constexpr double kStroke = 0.2;

struct Ink {
    QPainter& p;
    double width; // line width in units
    double pixel; // one device pixel in units

    void pen(Qt::PenCapStyle cap = Qt::RoundCap) const {
        QPen pen(kInk, width, Qt::SolidLine, cap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
    }
    void line(QPointF a, QPointF b, Qt::PenCapStyle cap = Qt::RoundCap) const {
        pen(cap);
        p.drawLine(a, b);
    }
    // A lead running to a terminal: flat ends so it stops exactly there.
    void lead(double x0, double x1, double y) const { line({x0, y}, {x1, y}, Qt::FlatCap); }
    void dashed(QPointF a, QPointF b) const {
        QPen pen(kInk, std::max(width * 0.8, pixel), Qt::CustomDashLine, Qt::FlatCap);
        pen.setDashPattern({2.6, 1.9});
        p.setPen(pen);
        p.drawLine(a, b);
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
QPointF makeContact(const Ink& ink, double y, bool closed) {
    constexpr double kPost =
        0.18; // the fixed contact rises a little, so a closed blade still reads as one
    ink.lead(0, kPivotX, y);
    ink.lead(kFixedX, 2, y);
    ink.line({kFixedX, y}, {kFixedX, y - kPost});
    const QPointF pivot(kPivotX, y);
    const QPointF tip(kFixedX + 0.07, closed ? y - 0.12 : y - 0.36);
    ink.line(pivot, tip);
    return {kLinkX, yOnLine(pivot, tip, kLinkX)};
}

// Break (normally closed) contact on row y: the fixed contact turns down in a
// short hook and the blade rests across its end; operated, the blade is
// pushed further down, clear of the hook.
QPointF breakContact(const Ink& ink, double y, bool opened) {
    constexpr double kHook = 0.26;
    ink.lead(0, kPivotX, y);
    ink.lead(kFixedX, 2, y);
    ink.pen();
    ink.p.drawPolyline(QPolygonF{{kFixedX + 0.2, y}, {kFixedX, y}, {kFixedX, y + kHook}});
    const QPointF pivot(kPivotX, y);
    const double overshoot = 0.08;
    const QPointF tip =
        opened ? QPointF(kFixedX + 0.03, y + 0.62)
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
    ink.pen();
    ink.p.drawPolyline(QPolygonF{{kLinkX - kHalf, top + kArm},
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
    ink.p.drawEllipse(QPointF(kLinkX, cy), kRadius, kRadius);
    ink.p.setBrush(kInk); // the axle
    ink.p.drawEllipse(QPointF(kLinkX, cy), ink.width * 0.6, ink.width * 0.6);
    ink.dashed({kLinkX, cy + kRadius}, linkEnd);
}

void coilBox(const Ink& ink, const QRectF& r, bool energised) {
    ink.pen();
    ink.p.setBrush(energised ? QBrush(kEnergisedFill) : QBrush(Qt::white));
    ink.p.drawRect(r);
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
    ink.p.drawRect(mark);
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
    ink.p.drawEllipse(QPointF(1, 1), kRadius, kRadius);
    ink.line({1 - d, 1 - d}, {1 + d, 1 + d});
    ink.line({1 - d, 1 + d}, {1 + d, 1 - d});
}

// Two-contact devices: break contact on the terminal row, make contact on the
// row below, both moved by one actuator.
void paintTwoContacts(const Ink& ink, bool operated, bool roller) {
    // The lower row sits half a line up so its stroke stays inside the box
    // while still covering the corner terminals.
    const double lowRow = 2 - ink.width / 2;
    breakContact(ink, 1, operated);
    const QPointF lowLink = makeContact(ink, lowRow, operated);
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
    const double width = lineUnits > 0 ? lineUnits : std::max(kLineUnits, pixel);
    paintType(Ink{p, width, pixel}, type, active);
    p.restore();
}

} // namespace veltro
