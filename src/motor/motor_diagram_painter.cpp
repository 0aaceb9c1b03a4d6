/*
 * Paints one motor circuit into a rectangle without changing MotorState. paintMotorDiagram sets up
 * the clip, the font and a Mapper from twips to pixels, bundles painter, mapper and options in a
 * Canvas, and passes the circuit's controls to the function for their kind. Those work in twips
 * and place straight parts on the pixel grid through Canvas::line or Mapper::snapped. They change
 * pen and brush freely, since the outer save and restore undo it, but must leave antialiasing on
 * for the next one.
 */
#include "motor/motor_diagram_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>

#include "motor/motor_state.h"

namespace veltro {

namespace {

constexpr double kLineTwips = 18;  // a conductor: one pixel at 96 dpi
constexpr double kFontTwips = 150; // about 7.5 points
const QColor kInk(0, 0, 0);

// Maps twips of the picture box to pixels. Straight lines and frames land on
// whole pixels, so a one-pixel conductor is one crisp pixel wide.
class Mapper {
  public:
    // Each axis has its own scale, so a box of other proportions stretches the picture. Line width
    // follows the horizontal one: at 15 twips a pixel 18 / 15 = 1.2 rounds to 1, at 5 twips 3.6
    // rounds to 4.
    Mapper(const QRectF& box)
        : box_(box), sx_(box.width() / kMotorPictureWidth), sy_(box.height() / kMotorPictureHeight),
          line_(std::max(1.0, std::round(kLineTwips * sx_))) {}

    QPointF pt(double x, double y) const { return {box_.left() + x * sx_, box_.top() + y * sy_}; }
    // A point on the pixel grid, moved to a pixel's centre when the pen is odd.
    QPointF snapped(double x, double y) const {
        // An odd pen centred on a pixel edge would straddle two half-covered pixels; an even one,
        // such as 4, already sits evenly on the edge.
        const double half = static_cast<int>(line_) % 2 == 1 ? 0.5 : 0.0;
        const QPointF p = pt(x, y);
        return {std::round(p.x()) + half, std::round(p.y()) + half};
    }
    double line() const { return line_; }
    double sx() const { return sx_; }
    double sy() const { return sy_; }

  private:
    QRectF box_;
    double sx_, sy_, line_;
};

struct Canvas {
    QPainter& p;
    const Mapper& m;
    const MotorPaintOptions& o;

    // Without colours fills turn to ink as well, so a filled shape comes out solid black.
    QColor colour(Rgb c) const { return o.colours ? QColor(c.r, c.g, c.b) : kInk; }
    QPen pen(Rgb c, LineStyle style = LineStyle::Solid, double widths = 1) const {
        QPen pen(colour(c), m.line() * widths, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        if (style == LineStyle::Dash) {
            // A square cap would lengthen each dash by a pen width and eat into the gaps.
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern({4.5, 3.5});
        } else if (style == LineStyle::Dot) {
            // Qt counts pattern lengths in pen widths. The 0.01 dash is almost nothing, but its
            // round caps make a dot one pen width across, repeated about every 3 widths.
            pen.setCapStyle(Qt::RoundCap);
            pen.setDashPattern({0.01, 3.0});
        }
        return pen;
    }
    // A straight line; axis-parallel ones are drawn on the pixel grid.
    void line(double x1, double y1, double x2, double y2, const QPen& pen) const {
        p.setPen(pen);
        // Hard edges suit lines on the grid, while slanted ones need smoothing. Antialiasing is
        // switched back on, not to its former state: paintMotorDiagram turns it on for the whole
        // picture.
        if (x1 == x2 || y1 == y2) {
            p.setRenderHint(QPainter::Antialiasing, false);
            p.drawLine(m.snapped(x1, y1), m.snapped(x2, y2));
            p.setRenderHint(QPainter::Antialiasing, true);
        } else {
            p.drawLine(m.snapped(x1, y1), m.snapped(x2, y2));
        }
    }
};

void Paint_Line(const Canvas& c, const MotorLine& l) {
    if (!l.Visible) return;
    QPen pen = c.pen(l.BorderColor, l.BorderStyle, std::max(1, l.BorderWidth));
    // A slanted line is a contact blade: a round end looks like its hinge.
    if (l.X1 != l.X2 && l.Y1 != l.Y2) pen.setCapStyle(Qt::RoundCap);
    c.line(l.X1, l.Y1, l.X2, l.Y2, pen);
}

void Paint_Shape(const Canvas& c, const MotorShape& s) {
    if (!s.Visible) return;
    const QPen pen = c.pen(s.BorderColor, s.BorderStyle);
    // Tested before the edge-by-edge case below, which would draw the long side of a flat dashed
    // frame twice.
    if (s.Width == 0 || s.Height == 0) { // a flat frame is a dashed link
        c.line(s.Left, s.Top, s.Left + s.Width, s.Top + s.Height, pen);
        return;
    }
    if (s.BorderStyle != LineStyle::Solid && s.Shape == ShapeKind::Rectangle) {
        // Edge by edge, each drawn left to right or downwards: a pattern run
        // backwards along the bottom and left edges comes out as dashes.
        const double r = s.Left + s.Width, b = s.Top + s.Height;
        c.line(s.Left, s.Top, r, s.Top, pen);
        c.line(r, s.Top, r, b, pen);
        c.line(s.Left, b, r, b, pen);
        c.line(s.Left, s.Top, s.Left, b, pen);
        return;
    }
    c.p.setPen(pen);
    c.p.setBrush(s.Filled ? QBrush(c.colour(s.FillColor)) : QBrush(Qt::NoBrush));
    if (s.Shape == ShapeKind::Circle || s.Shape == ShapeKind::Oval) {
        c.p.drawEllipse(QRectF(c.m.pt(s.Left, s.Top), c.m.pt(s.Left + s.Width, s.Top + s.Height)));
        return;
    }
    c.p.setRenderHint(QPainter::Antialiasing, false);
    c.p.drawRect(
        QRectF(c.m.snapped(s.Left, s.Top), c.m.snapped(s.Left + s.Width, s.Top + s.Height)));
    c.p.setRenderHint(QPainter::Antialiasing, true);
}

// Leads from the top and bottom centre of the box to the part inside.
void Leads(const Canvas& c, const QRectF& r, double top_end, double bottom_start) {
    const QPen pen = c.pen(colors::kBlack);
    const double x = r.center().x();
    c.line(x, r.top(), x, top_end, pen);
    c.line(x, bottom_start, x, r.bottom(), pen);
}

void Paint_Capacitor(const Canvas& c, const QRectF& r) {
    // In a box 400 high the gap is 120, so the plates lie 60 above and below the middle, where the
    // leads stop. They span 80 % of the width.
    const double gap = r.height() * 0.3;
    const double upper = r.center().y() - gap / 2, lower = r.center().y() + gap / 2;
    Leads(c, r, upper, lower);
    const QPen plate = c.pen(colors::kBlack, LineStyle::Solid, 2);
    const double half = r.width() * 0.4, x = r.center().x();
    c.line(x - half, upper, x + half, upper, plate);
    c.line(x - half, lower, x + half, lower, plate);
}

// A winding as a row of semicircular turns bulging to the right.
void Paint_Winding(const Canvas& c, const QRectF& r, int turns) {
    const double lead = r.height() * 0.12;
    const double top = r.top() + lead, bottom = r.bottom() - lead;
    Leads(c, r, top, bottom);
    const double d = (bottom - top) / turns;
    const QPointF start = c.m.snapped(r.center().x(), top);
    // Start and turn height come from snapped points, so the coil begins and ends where the leads
    // do. In a box 1000 high each lead takes 120 and four turns share 760, 190 each.
    const double dy = (c.m.snapped(r.center().x(), bottom).y() - start.y()) / turns;
    const double dx = d * c.m.sx();
    QPainterPath coil(start);
    // Each arc runs from its top, at 90 degrees, clockwise through the right to its bottom, which
    // is the next one's top, so arcTo adds no joining line.
    for (int i = 0; i < turns; ++i)
        coil.arcTo(QRectF(start.x() - dx / 2, start.y() + i * dy, dx, dy), 90, -180);
    QPen pen = c.pen(colors::kBlack);
    pen.setCapStyle(Qt::FlatCap);
    c.p.setPen(pen);
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(coil);
}

void Paint_Image(const Canvas& c, const MotorImage& img) {
    if (!img.Visible) return;
    const QRectF r(img.Left, img.Top, img.Width, img.Height);
    switch (img.Picture) {
    case MotorPicture::Capacitor:
        Paint_Capacitor(c, r);
        break;
    case MotorPicture::MainWinding:
    case MotorPicture::AuxWinding:
        Paint_Winding(c, r, 4);
        break;
    }
}

void Paint_Label(const Canvas& c, const MotorLabel& l) {
    if (!l.Visible || l.Caption.empty()) return;
    // A caption too long for its label runs past the edge instead of being cut; the clip on the
    // whole picture still holds.
    int flags = Qt::AlignTop | Qt::TextDontClip;
    switch (l.Alignment) {
    case TextAlign::Left:
        flags |= Qt::AlignLeft;
        break;
    case TextAlign::Right:
        flags |= Qt::AlignRight;
        break;
    case TextAlign::Center:
        flags |= Qt::AlignHCenter;
        break;
    }
    c.p.setPen(kInk);
    c.p.drawText(QRectF(c.m.pt(l.Left, l.Top), c.m.pt(l.Left + l.Width, l.Top + l.Height)), flags,
                 QString::fromStdString(l.Caption));
}

// The motor's outline: its circle, or the dotted terminal box of a picture
// that has no circle.
std::optional<QRectF> Motor_Outline(const MotorState& m, int circuit) {
    // The result is in twips. A hidden circle does not count, and the lowest-numbered dotted box
    // wins; with neither, Paint_Hum shows only its words.
    if (const MotorShape* c = m.Shape2.find(circuit); c && c->Visible)
        return QRectF(c->Left, c->Top, c->Width, c->Height);
    for (int i = 0; i <= m.direnc.highest(); ++i)
        if (const MotorShape* s = m.direnc.find(i);
            s && s->Visible && s->Tag == circuit && s->BorderStyle == LineStyle::Dot)
            return QRectF(s->Left, s->Top, s->Width, s->Height);
    return std::nullopt;
}

// A humming motor: sound arcs at both sides of it, and the words along the
// bottom of the picture.
void Paint_Hum(const Canvas& c, const MotorState& m, int circuit) {
    const Rgb hum{192, 80, 0};
    c.p.setBrush(Qt::NoBrush);
    if (const auto outline = Motor_Outline(m, circuit)) {
        QPen pen = c.pen(hum);
        pen.setCapStyle(Qt::RoundCap);
        c.p.setPen(pen);
        const double cy = outline->center().y();
        for (const double side : {-1.0, 1.0}) {
            const double x = side < 0 ? outline->left() + 20 : outline->right() - 20;
            for (const double radius : {150.0, 230.0}) {
                const QRectF ring(c.m.pt(x - radius, cy - radius), c.m.pt(x + radius, cy + radius));
                // Qt takes sixteenths of a degree, counter-clockwise from the right: the left arcs
                // run from 150 to 210 degrees, the right ones from -30 to 30.
                c.p.drawArc(ring, side < 0 ? 150 * 16 : -30 * 16, 60 * 16);
            }
        }
    }
    if (m.M_option.hum_caption.empty()) return;
    QFont bold = c.p.font();
    bold.setBold(true);
    c.p.save();
    c.p.setFont(bold);
    c.p.setPen(c.colour(hum));
    const QRectF words(c.m.pt(0, kMotorPictureHeight - 260),
                       c.m.pt(kMotorPictureWidth, kMotorPictureHeight - 40));
    c.p.drawText(words, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip,
                 QString::fromStdString(m.M_option.hum_caption));
    c.p.restore();
}

template <class T, class F> void Each_Tagged(const ControlArray<T>& a, int circuit, F&& paint) {
    for (int i = 0; i <= a.highest(); ++i)
        if (const T* e = a.find(i); e && e->Tag == circuit) paint(*e);
}

} // namespace

void paintMotorDiagram(QPainter& p, const MotorState& m, int circuit, const QRectF& box,
                       const MotorPaintOptions& o) {
    p.save();
    if (o.background) p.fillRect(box, Qt::white);
    // Intersecting keeps a clip the caller has already set.
    p.setClipRect(box, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Mapper map(box);
    QFont font(QStringLiteral("Sans Serif"));
    // At 15 twips a pixel this gives 150 / 15 = 10 pixels. The floor of 1 is for tiny boxes, as Qt
    // refuses a pixel size of 0.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(kFontTwips * map.sy()))));
    p.setFont(font);

    const Canvas c{p, map, o};
    // Later calls paint over earlier ones: filled shapes cover conductors beneath them, the marker
    // lies on its circle and captions stay readable. A circuit of 0 or less leaves just the
    // background, if asked for.
    if (circuit > 0) {
        Each_Tagged(m.Image1, circuit, [&](const MotorImage& i) { Paint_Image(c, i); });
        for (int g = 1; g <= 3; ++g)
            Each_Tagged(m.group(g), circuit, [&](const MotorLine& l) { Paint_Line(c, l); });
        Each_Tagged(m.direnc, circuit, [&](const MotorShape& s) { Paint_Shape(c, s); });
        if (const MotorShape* circle = m.Shape2.find(circuit)) Paint_Shape(c, *circle);
        if (const MotorShape* marker = m.Shape3.find(circuit); marker && o.rotor_marker)
            Paint_Shape(c, *marker);
        Each_Tagged(m.Label4, circuit, [&](const MotorLabel& l) { Paint_Label(c, l); });
        for (const auto& names : m.slot_labels)
            Each_Tagged(names, circuit, [&](const MotorLabel& l) { Paint_Label(c, l); });
        // hums belongs to the circuit motor_type names, so a picture of another circuit must not
        // show it.
        if (m.hums && o.hum && circuit == m.motor_type) Paint_Hum(c, m, circuit);
    }
    p.restore();
}

} // namespace veltro
