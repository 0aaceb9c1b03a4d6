/*
 * Paints the print dialog's buttons and ornaments with plain QPainter calls, sized from the box
 * they are given. A picture number carries both the subject and its look: paintDialogPicture
 * splits it into a glyph and a Look for button(), or into a direction and a chosen mark for
 * orientation(). The helpers change pen, brush and font freely, because the two public functions
 * save the painter first and restore it after.
 */
#include "print/dialog_artwork.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace veltro {

namespace {

// The order matters: paintDialogPicture casts a remainder of 0, 1 or 2 straight to a Look.
enum class Look { Normal, Hover, Pressed };

const QColor kFace(246, 246, 246), kHoverFace(222, 234, 250), kPressedFace(196, 212, 236);
const QColor kEdge(150, 150, 150), kHoverEdge(70, 120, 200), kInk(30, 30, 30);

// A sheet with a folded corner, the page of the orientation buttons.
void sheet(QPainter& p, const QRectF& r, bool chosen) {
    const double fold = std::min(r.width(), r.height()) * 0.25;
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setBrush(chosen ? QColor(255, 255, 255) : QColor(236, 236, 236));
    p.setPen(QPen(chosen ? kInk : kEdge, chosen ? 1.6 : 1));
    p.drawPath(path);
    p.setPen(QPen(chosen ? kInk : kEdge, 1));
    // The lines stand at 0.43, 0.61 and 0.79 of the height, below the cut corner, which is at most
    // a quarter of the height deep.
    for (int i = 1; i <= 3; ++i) {
        const double y = r.top() + r.height() * (0.25 + 0.18 * i);
        p.drawLine(QPointF(r.left() + r.width() * 0.2, y), QPointF(r.right() - r.width() * 0.2, y));
    }
}

void orientation(QPainter& p, const QRectF& box, bool landscape, bool chosen) {
    if (chosen) {
        p.setPen(Qt::NoPen);
        p.setBrush(kPressedFace);
        p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 4, 4);
    }
    // Measured from the shorter side, so the sheet fits a box that is not square: in a 52 by 49
    // box the landscape sheet is about 38 by 27.
    const double s = std::min(box.width(), box.height());
    const QSizeF size = landscape ? QSizeF(s * 0.78, s * 0.56) : QSizeF(s * 0.56, s * 0.78);
    sheet(p, QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size), chosen);
}

// A small glyph on a picture button: 0 a cross (Close), 1 a printer, 2 a disk.
void glyph(QPainter& p, const QRectF& r, int n) {
    p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (n == 0) {
        p.drawLine(r.topLeft() + QPointF(3, 3), r.bottomRight() - QPointF(3, 3));
        p.drawLine(r.topRight() + QPointF(-3, 3), r.bottomLeft() + QPointF(3, -3));
    } else if (n == 1) {
        // Painted from back to front: the filled body hides the lower edge of this sheet, and the
        // white sheet then covers the body's lower part.
        p.drawRect(QRectF(r.left() + 4, r.top() + 1, r.width() - 8, r.height() * 0.35));
        p.setBrush(QColor(200, 200, 200));
        p.drawRoundedRect(
            QRectF(r.left(), r.top() + r.height() * 0.35, r.width(), r.height() * 0.4), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(
            QRectF(r.left() + 4, r.top() + r.height() * 0.6, r.width() - 8, r.height() * 0.4 - 1));
    } else {
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 2, 2);
        p.drawRect(QRectF(r.left() + 4, r.top() + 1, r.width() - 8, r.height() * 0.35));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(
            QRectF(r.left() + 4, r.top() + r.height() * 0.55, r.width() - 8, r.height() * 0.4 - 2));
    }
}

void button(QPainter& p, const QRectF& box, int n, Look look, const QString& caption) {
    const QRectF face = box.adjusted(1, 1, -1, -1);
    p.setPen(QPen(look == Look::Normal ? kEdge : kHoverEdge, 1));
    p.setBrush(look == Look::Normal ? kFace : look == Look::Hover ? kHoverFace : kPressedFace);
    p.drawRoundedRect(face, 5, 5);
    // A pressed button sinks a little.
    const QPointF shift = look == Look::Pressed ? QPointF(1, 1) : QPointF(0, 0);
    // Leaves at least 6 pixels free above and below the icon: a face 38 high would allow 26 but
    // gets 22, one 30 high gets 18.
    const double g = std::min(22.0, face.height() - 12);
    const QRectF icon(face.left() + 8 + shift.x(), face.center().y() - g / 2 + shift.y(), g, g);
    glyph(p, icon, n);
    const QRectF text(icon.right() + 6, face.top() + shift.y(), face.right() - icon.right() - 8,
                      face.height());
    // A long caption (the Turkish ones) takes a smaller size rather than being cut.
    QFont font = p.font();
    // Stops at the first size whose wrapped text fits. The width is checked too, since a single
    // long word does not wrap; if no size fits, 8 remains.
    for (int size = 12; size >= 8; --size) {
        font.setPixelSize(size);
        const QRectF need = QFontMetricsF(font).boundingRect(
            text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
        if (need.height() <= text.height() - 2 && need.width() <= text.width()) break;
    }
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
}

} // namespace

void paintDialogPicture(QPainter& p, const QRectF& box, int picture, const QString& caption) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Buttons run in threes: picture 6 gives (6 - 1) / 3 = 1, the printer, and (6 - 1) % 3 = 2,
    // Pressed. Pictures 10 and 11 are the upright sheet, 12 and 13 the wide one, the even number
    // being the chosen look. Other numbers draw nothing.
    if (picture >= 1 && picture <= 9)
        button(p, box, (picture - 1) / 3, static_cast<Look>((picture - 1) % 3), caption);
    else if (picture >= 10 && picture <= 13)
        orientation(p, box, picture >= 12, picture == 10 || picture == 12);
    p.restore();
}

void paintDialogDecoration(QPainter& p, const QRectF& box, int which) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (which == 0) { // a ladder rung: two rails and a contact
        p.setPen(QPen(QColor(120, 120, 120), 2));
        p.drawLine(box.topLeft(), box.bottomLeft());
        p.drawLine(box.topRight(), box.bottomRight());
        const double y = box.center().y();
        p.setPen(QPen(QColor(120, 120, 120), 1.2));
        p.drawLine(QPointF(box.left(), y), QPointF(box.center().x() - 6, y));
        p.drawLine(QPointF(box.center().x() + 6, y), QPointF(box.right(), y));
        // Rises to the right and ends clear of the other wire, so the contact reads as open.
        p.drawLine(QPointF(box.center().x() - 6, y), QPointF(box.center().x() + 5, y - 7));
    } else { // the motor's circle
        p.setPen(QPen(QColor(120, 120, 120), 1.4));
        const double r = std::min(box.width(), box.height()) / 2 - 1;
        p.drawEllipse(box.center(), r, r);
        QFont font = p.font();
        font.setPixelSize(static_cast<int>(r));
        p.setFont(font);
        p.drawText(box, Qt::AlignCenter, QStringLiteral("M"));
    }
    p.restore();
}

} // namespace veltro
