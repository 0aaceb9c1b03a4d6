/*
 * Draws a ladder scene on a QPainter, with a Mapper built from the paint options turning grid
 * units into pixels. paintLadder works from back to front, so the order of its calls decides what
 * covers what: surface and grid, rails and wires, dots, symbols and labels, notes, then the
 * markers and the colour panel. The helpers read the scene without changing it, and the painter
 * carries pen, brush and font from one to the next, so each sets what it needs. The functions at
 * the end draw single pieces through the same mapping, without a scene.
 */
#include "editor/ladder_painter.h"
#include "model/qt_convert.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "editor/ladder_scene.h"
#include "editor/lamp_colour.h"
#include "editor/note_painter.h"
#include "editor/symbols.h"

namespace veltro {

namespace {

class Mapper {
  public:
    explicit Mapper(const LadderPaintOptions& o) : o_(o) {}
    QPointF pt(float x, float y) const {
        return {o_.origin.x() + x * o_.px_per_unit, o_.origin.y() + y * o_.px_per_unit};
    }
    QRectF rect(float l, float t, float w, float h) const {
        return {pt(l, t), QSizeF(w * o_.px_per_unit, h * o_.px_per_unit)};
    }
    // Widths given in screen pixels grow with the zoom.
    double px(double pixels) const { return pixels * o_.px_per_unit / 10.0; }
    double scale() const { return o_.px_per_unit; }
    const ViewLook& look() const { return o_.look; }
    // Normalizing handles a line drawn leftwards or upwards, whose size is negative. The unit
    // added on each side gives a horizontal or vertical line some area, as QRectF::intersects
    // finds no overlap for a flat rectangle.
    bool visible(QRectF units) const {
        return o_.visible_units.intersects(units.normalized().adjusted(-1, -1, 1, 1));
    }

  private:
    // Held by reference, so the options must outlive the Mapper.
    const LadderPaintOptions& o_;
};

Qt::PenStyle penStyle(LineStyle s) {
    switch (s) {
    case LineStyle::Dash:
        return Qt::DashLine;
    case LineStyle::Dot:
        return Qt::DotLine;
    default:
        return Qt::SolidLine;
    }
}

// With fill_visible, a plane 100 wide seen up to 130.4 is painted 131 wide; the result is never
// narrower than the plane.
float surfaceWidth(const LadderScene& w, const LadderPaintOptions& o) {
    if (!o.fill_visible) return w.ui.plane_width;
    return std::max(w.ui.plane_width, static_cast<float>(std::ceil(o.visible_units.right())));
}

float surfaceHeight(const LadderScene& w, const LadderPaintOptions& o) {
    if (!o.fill_visible) return w.ui.plane_height;
    return std::max(w.ui.plane_height, static_cast<float>(std::ceil(o.visible_units.bottom())));
}

void paintGrid(QPainter& p, const LadderScene& w, const Mapper& m, const LadderPaintOptions& o) {
    // Width 0 is Qt's cosmetic pen: one pixel at any scale.
    p.setPen(QPen(qc(colors::kGrid), 0));
    const float width = surfaceWidth(w, o), height = surfaceHeight(w, o);
    int y0 = std::max(0, static_cast<int>(std::floor(o.visible_units.top())));
    int y1 =
        std::min(static_cast<int>(height), static_cast<int>(std::ceil(o.visible_units.bottom())));
    int x0 = std::max(0, static_cast<int>(std::floor(o.visible_units.left())));
    int x1 =
        std::min(static_cast<int>(width), static_cast<int>(std::ceil(o.visible_units.right())));
    for (int y = y0; y <= y1; ++y)
        p.drawLine(m.pt(0, static_cast<float>(y)), m.pt(width, static_cast<float>(y)));
    for (int x = x0; x <= x1; ++x)
        p.drawLine(m.pt(static_cast<float>(x), 0), m.pt(static_cast<float>(x), height));
}

void paintLine(QPainter& p, const LineCtl& line, const Mapper& m) {
    if (!line.Visible) return;
    if (!m.visible(QRectF(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2)))) return;
    // A whole number of pixels wide, along pixel centres for odd widths and
    // pixel edges for even ones: a wire covers whole pixels at every zoom.
    QColor colour = qc(line.BorderColor);
    float wide = line.BorderWidth;
    // Magenta marks an energised line. The extra pixel is added before the board factor, so board
    // mode doubles it too.
    if (m.look().safe_palette && line.BorderColor == colors::kMagenta) {
        colour = QColor::fromRgb(kSafeEnergisedRgb);
        wide += 1;
    }
    if (m.look().board) wide *= static_cast<float>(kBoardLineFactor);
    // A BorderWidth of 1 at 10 pixels a unit gives 1 pixel, 2 when energised in the safe palette,
    // and 4 with board mode as well. The minimum of 1 keeps wires visible when zoomed far out.
    const int width = std::max(1, static_cast<int>(std::lround(m.px(wide))));
    QPen pen(colour, width, penStyle(line.BorderStyle), Qt::SquareCap);
    p.setPen(pen);
    QPointF a = m.pt(line.X1, line.Y1), b = m.pt(line.X2, line.Y2);
    auto across = [&](double v) { return width % 2 == 1 ? std::floor(v) + 0.5 : std::round(v); };
    auto along = [](double v) { return std::round(v); };
    // A slanted or zero-length line has no single direction, so both of its coordinates are
    // snapped as across.
    const bool horizontal = line.Y1 == line.Y2, vertical = line.X1 == line.X2;
    a = {horizontal && !vertical ? along(a.x()) : across(a.x()),
         vertical && !horizontal ? along(a.y()) : across(a.y())};
    b = {horizontal && !vertical ? along(b.x()) : across(b.x()),
         vertical && !horizontal ? along(b.y()) : across(b.y())};
    p.drawLine(a, b);
}

void paintShape(QPainter& p, const ShapeCtl& s, const Mapper& m) {
    if (!s.Visible) return;
    QRectF r = m.rect(s.Left, s.Top, s.Width, s.Height);
    p.setBrush(s.Filled ? QBrush(qc(s.FillColor)) : Qt::NoBrush);
    // A border width of 0 means no outline at all; any other is at least one pixel, so small dots
    // keep their edge at low zoom.
    if (s.BorderWidth > 0)
        p.setPen(
            QPen(qc(s.BorderColor), std::max(1.0, m.px(s.BorderWidth)), penStyle(s.BorderStyle)));
    else
        p.setPen(Qt::NoPen);
    if (s.Shape == ShapeKind::Circle || s.Shape == ShapeKind::Oval)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}

void paintLabel(QPainter& p, const LabelCtl& label, const Mapper& m, const QFont& font) {
    if (!label.Visible || label.Caption.empty()) return;
    QRectF r = m.rect(label.Left, label.Top, label.Width, label.Height);
    if (!label.BackTransparent) p.fillRect(r, qc(label.BackColor));
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
               QString::fromStdString(label.Caption));
}

QFont labelFont(const Mapper& m) {
    QFont font(QStringLiteral("Arial"));
    const double units = kLabelFontUnits * (m.look().board ? kBoardLabelFactor : 1.0);
    // At 10 pixels a unit, 0.9 units make a 9 pixel font, and board mode's 1.3 makes 11.7, rounded
    // to 12. Qt requires a pixel size above 0, hence the minimum of 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(units * m.scale()))));
    return font;
}

void paintComponents(QPainter& p, const LadderScene& w, const Mapper& m) {
    const Circuit& c = w.c;
    const QFont font = labelFont(m);
    // A lit lamp glows inside its symbol: the disc is centred on the image and
    // painted under the symbol's lines.
    for (int i = 1; i <= c.lamp.highest(); ++i) {
        const ShapeCtl* disc = c.lamp.find(i);
        const ImageCtl* img = c.k.find(i);
        if (!disc || !disc->Visible) continue;
        // Centring works on a copy, as the scene is read only. An image at Left 10, 2 wide, puts a
        // disc 1 wide at 10.5; without an image the disc keeps its own place.
        ShapeCtl centred = *disc;
        if (img) {
            centred.Left = img->Left + (img->Width - disc->Width) / 2;
            centred.Top = img->Top + (img->Height - disc->Height) / 2;
        }
        paintShape(p, centred, m);
    }
    for (int i = 1; i <= c.k.highest(); ++i) {
        const ImageCtl* img = c.k.find(i);
        if (!img || !img->Visible) continue;
        QRectF box = m.rect(img->Left, img->Top, img->Width, img->Height);
        // Board mode draws the symbols' strokes as much thicker as the wires'.
        const double line = m.look().board ? kSymbolLineUnits * kBoardLineFactor : 0;
        // The safe palette is tested first and passes the line width along as well, so both modes
        // can be on together.
        if (m.look().safe_palette)
            paintComponentPicture(p, box, img->Picture, line,
                                  QColor::fromRgb(kSafeEnergisedFillRgb));
        else if (m.look().board)
            paintComponentPicture(p, box, img->Picture, line);
        else
            paintComponentPicture(p, box, img->Picture);
        if (img->BorderStyle == 1) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box);
        }
    }
    // Labels wait until all symbols are painted, so no later symbol can cover the name of an
    // earlier one.
    for (int i = 1; i <= c.Label1.highest(); ++i)
        if (const LabelCtl* label = c.Label1.find(i)) paintLabel(p, *label, m, font);
    for (int i = 1; i <= c.label2.highest(); ++i)
        if (const LabelCtl* label = c.label2.find(i)) paintLabel(p, *label, m, font);
}

// What a fault box points at: a thick orange-red frame round each
// component and a halo along each wire segment, under nothing but the
// editor's floating panel.
void paintOutline(QPainter& p, const LadderScene& w, const Mapper& m) {
    const FaultOutline& o = w.c.outline;
    if (o.empty()) return;
    const QColor colour(255, 96, 0);
    QColor halo = colour;
    halo.setAlpha(110);
    // The brush left by the last filled shape would otherwise fill the frames and hide the
    // components inside them.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(halo, std::max(4.0, m.px(6)), Qt::SolidLine, Qt::RoundCap));
    // An index whose object is gone or hidden is passed over, so the outline may outlast what it
    // points at.
    for (int i : o.segments)
        if (const LineCtl* line = w.c.l.find(i); line && line->Visible)
            p.drawLine(m.pt(line->X1, line->Y1), m.pt(line->X2, line->Y2));
    p.setPen(QPen(colour, std::max(2.0, m.px(2.5)), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (int i : o.components)
        if (const ImageCtl* img = w.c.k.find(i); img && img->Visible)
            p.drawRoundedRect(
                m.rect(img->Left - 0.4f, img->Top - 0.4f, img->Width + 0.8f, img->Height + 0.8f),
                m.px(3), m.px(3));
}

// The run-mode keyboard's component: a dashed blue ring a little outside
// where a fault's frame would go, so both show at once.
void paintFocusRing(QPainter& p, const LadderScene& w, const Mapper& m) {
    const ImageCtl* img = w.c.focus_ring ? w.c.k.find(w.c.focus_ring) : nullptr;
    if (!img || !img->Visible) return;
    QPen pen(QColor(0, 90, 210), std::max(2.0, m.px(2)), Qt::DashLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // At 0.7 units out, against 0.4 for the fault frame, the ring runs 3 pixels outside it at 10
    // pixels a unit.
    p.drawRoundedRect(
        m.rect(img->Left - 0.7f, img->Top - 0.7f, img->Width + 1.4f, img->Height + 1.4f), m.px(4),
        m.px(4));
}

// The lamp colour panel floats above everything: a raised grey frame with a
// row per colour, the swatch left of its caption.
void paintColorPanel(QPainter& p, const ColorPanel& panel, const Mapper& m) {
    if (!panel.Visible) return;
    QRectF frame = m.rect(panel.Left, panel.Top, kColorPanelWidth, kColorPanelHeight);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.setBrush(qc(panel.BackColor));
    p.drawRect(frame);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(0.8 * m.scale()))));
    p.setFont(font);
    for (int n = 0; n < kLampColours; ++n) {
        const LabelCtl& row = panel.Label10[static_cast<std::size_t>(n)];
        const ShapeCtl& swatch = panel.Shape4[static_cast<std::size_t>(n)];
        QRectF r = m.rect(row.Left, row.Top, row.Width, row.Height);
        p.fillRect(r, qc(row.BackColor));
        paintShape(p, swatch, m);
        // The text starts 0.3 units right of the swatch. With the layout of lay_out that is 0.3 +
        // 1.2 - 0.2 + 0.3 = 1.6 units into the row, or 16 pixels at 10 a unit.
        QRectF text =
            r.adjusted((swatch.Left + swatch.Width - row.Left + 0.3) * m.scale(), 0, 0, 0);
        p.setPen(Qt::black);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QString::fromStdString(row.Caption));
    }
}

} // namespace

void paintLadder(QPainter& p, const LadderScene& w, const LadderPaintOptions& o) {
    Mapper m(o);
    const Circuit& c = w.c;
    // The matching restore gives the caller back its own pen, brush, font and render hints.
    p.save();
    // Grid lines are not snapped to pixels as wires are, so they are drawn without antialiasing to
    // stay sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(m.rect(0, 0, surfaceWidth(w, o), surfaceHeight(w, o)), Qt::white);
    if (o.grid) paintGrid(p, w, m, o);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i <= c.r.highest(); ++i)
        if (const LineCtl* rail = c.r.find(i)) paintLine(p, *rail, m);
    for (int i = 1; i <= c.l.highest(); ++i)
        if (const LineCtl* seg = c.l.find(i)) paintLine(p, *seg, m);
    // Starts at 1 because dot 0 is the junction preview, painted further down so that symbols and
    // notes do not cover it.
    for (int i = 1; i <= c.nd.highest(); ++i)
        if (const ShapeCtl* dot = c.nd.find(i)) paintShape(p, *dot, m);
    paintComponents(p, w, m);
    paintNotes(p, Schematic_Notes(c, w.ui.layers, w.running == -1, Note_Text_Scale(o.look)), o,
               false);
    if (c.nd.exists(0)) paintShape(p, c.nd[0], m);
    paintShape(p, c.dot, m);
    paintShape(p, c.Shape1, m);
    paintShape(p, w.ed.frame.look, m);
    paintOutline(p, w, m);
    paintFocusRing(p, w, m);
    paintColorPanel(p, w.ed.Color_panel, m);
    p.restore();
}

namespace {

// Works on a copy. Black also keeps paintLine from taking the line for an energised one and
// widening it. Visible is kept, so a hidden line still draws nothing.
LineCtl inked(const LineCtl& line) {
    LineCtl black = line;
    black.BorderColor = colors::kBlack;
    black.BorderWidth = 1;
    black.BorderStyle = LineStyle::Solid;
    return black;
}

} // namespace

// paintLine skips a line that lies clear of visible_units, so the caller must set that to cover
// the whole picture; the default reaches only from 0 to 100 on each axis.
void paintLadderLine(QPainter& p, const LineCtl& line, const LadderPaintOptions& o) {
    const Mapper m(o);
    paintLine(p, inked(line), m);
}

void paintLadderDot(QPainter& p, const ShapeCtl& dot, const LadderPaintOptions& o) {
    const Mapper m(o);
    ShapeCtl shown = dot;
    shown.Filled = true;
    shown.FillColor = shown.BorderColor = colors::kBlack;
    paintShape(p, shown, m);
}

// Visible is not looked at here, unlike for lines and dots; the caller chooses which images
// appear.
void paintLadderImage(QPainter& p, const ImageCtl& image, const LadderPaintOptions& o) {
    const Mapper m(o);
    paintComponentPicture(p, m.rect(image.Left, image.Top, image.Width, image.Height),
                          image.Picture);
}

void paintLadderText(QPainter& p, float x, float y, const std::string& text,
                     const LadderPaintOptions& o) {
    const Mapper m(o);
    p.setFont(labelFont(m));
    p.setPen(Qt::black);
    const QPointF at = m.pt(x, y);
    // The huge rectangle only anchors the top-left corner, so long text is not cut off. The font
    // and pen set above stay on the painter afterwards.
    p.drawText(QRectF(at, QSizeF(1e6, 1e6)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               QString::fromStdString(text));
}

} // namespace veltro
