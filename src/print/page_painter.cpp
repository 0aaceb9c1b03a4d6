/*
 * Paints the picture snapshots through a QPainter, alone or placed on a page. paintPage turns
 * twips into device units and hands each visible picture its rectangle. Each picture painter then
 * whitens its box, narrows the clip to it and scales by width alone, so a box must keep its
 * picture's proportions or the foot is cut off or left blank. Every save is paired with a restore,
 * which keeps one picture's clip, pen and font from reaching the next.
 */
#include "print/page_painter.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "editor/ladder_painter.h"
#include "editor/note_painter.h"
#include "motor/motor_diagram_painter.h"
#include "motor/motor_state.h"
#include "print/print_state.h"
#include "print/timing_painter.h"

namespace veltro {

namespace {

// Has to equal the constant that sized the motor picture in Draw_Motor_Picture, or the diagram no
// longer spans its box.
constexpr double kTwipsPerUnit = 150;

// A box 800 wide for a picture of 40 units gives 20 device units per grid unit. The height only
// bounds what is visible, and a zero width falls back to scale 1 instead of dividing by zero.
LadderPaintOptions unitsIn(const QRectF& box, float width, float height) {
    LadderPaintOptions o;
    o.px_per_unit = width > 0 ? box.width() / width : 1;
    o.origin = box.topLeft();
    o.grid = false;
    o.visible_units = QRectF(0, 0, width, height);
    return o;
}

} // namespace

void paintControlPicture(QPainter& p, const ControlPicture& pic, const QRectF& box) {
    p.save();
    p.fillRect(box, Qt::white);
    // Intersecting keeps the clip the caller has set, such as the page or a band; replacing it
    // would let the picture paint outside.
    p.setClipRect(box, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    LadderPaintOptions o = unitsIn(box, pic.width, pic.height);
    // A page painted band by band draws only what meets the band.
    if (p.hasClipping() && o.px_per_unit > 0) {
        // The clip is in the same coordinates as the box. With the origin at y = 100 and 20 per
        // unit, a band that begins at 300 begins at unit 10.
        const QRectF clip = p.clipBoundingRect();
        o.visible_units &= QRectF((clip.left() - o.origin.x()) / o.px_per_unit,
                                  (clip.top() - o.origin.y()) / o.px_per_unit,
                                  clip.width() / o.px_per_unit, clip.height() / o.px_per_unit);
    }
    // The order decides what lies on top: dots cover the line ends, and the notes come over
    // everything else.
    for (const PictureText& t : pic.texts)
        paintLadderText(p, t.x, t.y, t.text, o);
    for (const ImageCtl& img : pic.images)
        paintLadderImage(p, img, o);
    for (const LineCtl& line : pic.lines)
        paintLadderLine(p, line, o);
    for (const ShapeCtl& dot : pic.dots)
        paintLadderDot(p, dot, o);
    paintNotes(p, pic.notes, o, true);
    p.restore();
}

void paintMotorPicture(QPainter& p, const MotorCircuitPicture& pic, const QRectF& box) {
    if (!pic.diagram || pic.width <= 0) return;
    p.save();
    p.fillRect(box, Qt::white);
    p.setClipRect(box, Qt::IntersectClip);
    const double per_unit = box.width() / pic.width;
    // The diagram takes the full width but ends two units above the foot of the picture, where the
    // title goes.
    const QRectF diagram(box.topLeft(), QSizeF(kMotorPictureWidth / kTwipsPerUnit * per_unit,
                                               kMotorPictureHeight / kTwipsPerUnit * per_unit));
    MotorPaintOptions ink;
    ink.colours = false;
    ink.rotor_marker = false;
    ink.hum = false;
    ink.background = false;
    paintMotorDiagram(p, *pic.diagram, pic.circuit, diagram, ink);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    paintLadderText(p, pic.title.x, pic.title.y, pic.title.text,
                    unitsIn(box, pic.width, pic.height));
    p.restore();
}

// A ruled table, the header in bold, the title under it as under the circuits.
void paintPartsPicture(QPainter& p, const PartsPicture& pic, const QRectF& box) {
    if (pic.width <= 0 || pic.rows.empty()) return;
    p.save();
    p.fillRect(box, Qt::white);
    p.setClipRect(box, Qt::IntersectClip);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const LadderPaintOptions o = unitsIn(box, pic.width, pic.height);
    const double u = o.px_per_unit;
    // Turns table units into device coordinates, so the rules and the cells share one scale.
    auto at = [&](double x, double y) { return QPointF(box.left() + x * u, box.top() + y * u); };
    const double bottom = pic.row_height * static_cast<double>(pic.rows.size());
    p.setPen(QPen(Qt::black, std::max(1.0, u * 0.05)));
    // One rule more than there are rows: three rows need four lines to close the table.
    for (std::size_t r = 0; r <= pic.rows.size(); ++r) {
        const double y = pic.row_height * static_cast<double>(r);
        p.drawLine(at(0, y), at(pic.width, y));
    }
    for (float x : pic.columns)
        p.drawLine(at(x, 0), at(x, bottom));
    QFont font(QStringLiteral("Arial"));
    // Qt takes whole pixels above zero, hence the rounding and the floor of 1. A text size of 0.75
    // at 20 per unit gives 15.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pic.text_size * u))));
    for (std::size_t r = 0; r < pic.rows.size(); ++r) {
        font.setBold(r == 0);
        p.setFont(font);
        // A cell ends where the next column starts, so the last entry of columns is only an edge
        // and never holds text.
        for (std::size_t col = 0; col < pic.rows[r].size() && col + 1 < pic.columns.size(); ++col) {
            const QRectF cell(
                at(pic.columns[col] + 0.4, pic.row_height * static_cast<double>(r)),
                at(pic.columns[col + 1], pic.row_height * static_cast<double>(r + 1)));
            p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       QString::fromStdString(pic.rows[r][col]));
        }
    }
    paintLadderText(p, pic.width / 2 - 3, static_cast<float>(pic.height - 2 + 0.5), pic.title, o);
    p.restore();
}

// The diagram drawn at its own size and scaled to the box, as vectors: on
// paper and in every file as sharp as the device allows.
void paintTimingPicture(QPainter& p, const TimingPicture& pic, const QRectF& box) {
    if (pic.width <= 0 || pic.paint_width <= 0) return;
    p.save();
    p.fillRect(box, Qt::white);
    p.setClipRect(box, Qt::IntersectClip);
    p.save();
    p.translate(box.topLeft());
    // From here to the inner restore the painter works in the diagram's own pixels. The title is
    // placed in box coordinates and has to wait for that restore.
    const double s = box.width() / pic.paint_width;
    p.scale(s, s);
    // Sized in the diagram's pixels, whatever the device's resolution.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    p.setFont(font);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    TimingView v;
    v.lang = pic.lang;
    v.start = static_cast<double>(pic.diagram.begin());
    // At least one tick, so that a diagram with no duration does not divide by zero below.
    const long ticks = std::max(1L, pic.diagram.end() - pic.diagram.begin());
    // Fits the whole duration into the width left after kNames and 8 more pixels.
    v.px_per_tick = (pic.paint_width - TimingView::kNames - 8) / static_cast<double>(ticks);
    Paint_Timing(p, pic.diagram, v, pic.paint_width, pic.paint_height);
    p.restore();
    paintLadderText(p, pic.width / 2 - 4, pic.height - 2 + 0.5f, pic.title,
                    unitsIn(box, pic.width, pic.height));
    p.restore();
}

void paintPage(QPainter& p, const PrintState& d, double per_twip, QPointF origin) {
    p.save();
    const QRectF page(origin,
                      QSizeF(d.page_width_twips() * per_twip, d.page_height_twips() * per_twip));
    p.fillRect(page, Qt::white);
    // What lies off the page in the dialog is off the paper too.
    p.setClipRect(page, Qt::IntersectClip);
    // With per_twip 0.1, a picture at Left 1500 starts 150 device units right of the origin. Where
    // pictures overlap, the one painted later covers the earlier.
    auto place = [&](const PagePicture& pp) {
        return QRectF(origin.x() + pp.Left * per_twip, origin.y() + pp.Top * per_twip,
                      pp.Width * per_twip, pp.Height * per_twip);
    };
    if (d.comand_img.Visible) paintControlPicture(p, d.control, place(d.comand_img));
    if (d.motor_img.Visible) paintMotorPicture(p, d.motor, place(d.motor_img));
    if (d.parts_img.Visible) paintPartsPicture(p, d.parts, place(d.parts_img));
    if (d.timing_img.Visible) paintTimingPicture(p, d.timing, place(d.timing_img));
    p.restore();
}

} // namespace veltro
