#pragma once
// The print dialog's pictures, drawn as vectors: the three picture buttons
// in their normal, hover and pressed looks (pictures 1..9), the orientation
// buttons (10..13) and the two decorative pictures.

#include <QRectF>
#include <QString>

class QPainter;

namespace veltro {

// Draws picture `picture` of the dialog's image list into `box`; a picture
// button carries `caption` (its tip in the current language).
void paintDialogPicture(QPainter& p, const QRectF& box, int picture, const QString& caption);

// The decorative pictures Image3 (0) and Image4 (1).
void paintDialogDecoration(QPainter& p, const QRectF& box, int which);

} // namespace veltro
