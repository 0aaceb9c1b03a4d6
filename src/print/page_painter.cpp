#include "print/page_painter.h"

#include <QPainter>

#include "editor/ladder_painter.h"
#include "editor/note_painter.h"
#include "motor/motor_diagram_painter.h"
#include "motor/motor_state.h"
#include "print/print_state.h"

namespace veltro {

namespace {

constexpr double kTwipsPerUnit = 150;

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
    p.setClipRect(box, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const LadderPaintOptions o = unitsIn(box, pic.width, pic.height);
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
    const QRectF diagram(box.topLeft(), QSizeF(kMotorPictureWidth / kTwipsPerUnit * per_unit,
                                               kMotorPictureHeight / kTwipsPerUnit * per_unit));
    MotorPaintOptions ink;
    ink.colours = false;
    ink.rotor_marker = false;
    ink.background = false;
    paintMotorDiagram(p, *pic.diagram, pic.circuit, diagram, ink);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    paintLadderText(p, pic.title.x, pic.title.y, pic.title.text,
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
    auto place = [&](const PagePicture& pp) {
        return QRectF(origin.x() + pp.Left * per_twip, origin.y() + pp.Top * per_twip,
                      pp.Width * per_twip, pp.Height * per_twip);
    };
    if (d.comand_img.Visible) paintControlPicture(p, d.control, place(d.comand_img));
    if (d.motor_img.Visible) paintMotorPicture(p, d.motor, place(d.motor_img));
    p.restore();
}

} // namespace veltro
