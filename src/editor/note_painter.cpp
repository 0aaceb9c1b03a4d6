/*
 * Draws a list of schematic notes with a QPainter, mapping each note's box from drawing units to
 * pixels by the options' origin and scale. A single pass skips the notes outside the visible area
 * and chooses by kind between a small contact glyph, a bar, a rounded frame and text. The
 * painter's state is saved first and restored last, so the helpers set pens, brushes and fonts
 * without putting them back.
 */
#include "editor/note_painter.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace veltro {

namespace {

const QColor kClosed(255, 0, 255); // the magenta of conducting wires
const QColor kPicked(255, 140, 0);

struct Units {
    const LadderPaintOptions& o;
    QPointF pt(double x, double y) const {
        return {o.origin.x() + x * o.px_per_unit, o.origin.y() + y * o.px_per_unit};
    }
    QRectF rect(const Note& n) const {
        return {pt(n.x, n.y), QSizeF(n.w * o.px_per_unit, n.h * o.px_per_unit)};
    }
    // The margin of one unit on each side lets through text and pen strokes that run past the box.
    // It also keeps a note of zero width testable, since an empty QRectF intersects nothing.
    bool visible(const Note& n) const {
        return o.visible_units.intersects(QRectF(n.x - 1, n.y - 1, n.w + 2, n.h + 2));
    }
};

QFont noteFont(double size_px, bool bold) {
    QFont font(QStringLiteral("Arial"));
    // setPixelSize needs a value above zero: a size of 0.3 pixels rounds to 0 and is raised to 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size_px))));
    font.setBold(bold);
    return font;
}

void text(QPainter& p, const Note& n, const Units& u, const QColor& colour, bool bold) {
    // Board mode's larger texts are in the notes' sizes already.
    p.setFont(noteFont(n.size * u.o.px_per_unit, bold));
    p.setPen(colour);
    const Qt::Alignment h = n.align == NoteAlign::Right    ? Qt::AlignRight
                            : n.align == NoteAlign::Centre ? Qt::AlignHCenter
                                                           : Qt::AlignLeft;
    // The box is an estimate of the text; the text may run a little past it.
    QRectF box = u.rect(n);
    // A box 30 pixels wide at 10 pixels per unit grows to 70. Only left-aligned text is widened,
    // because moving the right edge would shift centred or right-aligned text.
    if (n.align == NoteAlign::Left) box.setRight(box.right() + box.width() + u.o.px_per_unit);
    p.drawText(box, h | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
               QString::fromStdString(n.text));
}

// A contact symbol in small, as the mirror heads its halves with: leads on
// the lower row and the blade open (make) or resting on a hook (break).
void glyph(QPainter& p, const Note& n, const Units& u, bool make) {
    const double x = n.x, w = n.w, row = n.y + n.h * 0.6;
    QPen pen(Qt::black, std::max(1.0, u.o.px_per_unit * 0.05), Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double pivot = x + w * 0.28, fixed = x + w * 0.72;
    p.drawLine(u.pt(x, row), u.pt(pivot, row));
    p.drawLine(u.pt(fixed, row), u.pt(x + w, row));
    if (make) {
        // The open blade climbs from the row at 0.6 of the height to 0.1 of it, clear of the fixed
        // lead.
        p.drawLine(u.pt(pivot, row), u.pt(fixed + w * 0.04, row - n.h * 0.5));
    } else {
        // Y grows downwards, so the hook hangs from the row to 0.9 of the height and the blade
        // slopes down to end just past it.
        const double hook = n.h * 0.3;
        p.drawLine(u.pt(fixed, row), u.pt(fixed, row + hook));
        p.drawLine(u.pt(pivot, row - n.h * 0.08), u.pt(fixed + w * 0.06, row + hook * 1.25));
    }
}

} // namespace

void paintNotes(QPainter& p, const std::vector<Note>& notes, const LadderPaintOptions& o,
                bool ink) {
    const Units u{o};
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Note& n : notes) {
        if (!u.visible(n)) continue;
        switch (n.kind) {
        case NoteKind::MirrorMake:
        case NoteKind::MirrorBreak:
            glyph(p, n, u, n.kind == NoteKind::MirrorMake);
            break;
        case NoteKind::MirrorBar:
            p.setPen(QPen(Qt::black, std::max(1.0, o.px_per_unit * 0.06)));
            p.drawLine(u.pt(n.x, n.y + n.h * 0.1), u.pt(n.x, n.y + n.h * 0.95));
            break;
        case NoteKind::MirrorEntry:
            text(p, n, u, n.closed && !ink ? kClosed : QColor(Qt::black), n.closed && !ink);
            break;
        case NoteKind::Highlight:
            // The frame belongs to the screen alone and is left out on paper.
            if (ink) break;
            p.setPen(QPen(kPicked, std::max(2.0, o.px_per_unit * 0.2)));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(u.rect(n), o.px_per_unit * 0.3, o.px_per_unit * 0.3);
            break;
        default:
            text(p, n, u, Qt::black, false);
            break;
        }
    }
    p.restore();
}

} // namespace veltro
