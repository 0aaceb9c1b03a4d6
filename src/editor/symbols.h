#pragma once
// The artwork of the program, all drawn as vectors with QPainter so that it
// stays sharp at every zoom and device pixel ratio: the IEC-style symbols of
// the ladder components, the tool bar pictures and the run-mode hand pointer.

#include <QCursor>
#include <QIcon>
#include <QRectF>

#include "model/circuit_records.h"
#include "model/ui_state.h"

class QColor;
class QPainter;

namespace veltro {

// Component pictures: 1..10 are component types 1..10 (KType) at rest,
// 11..19 the same types operated or energised (type = picture - 10). 20 draws
// as 10, since a lamp has no second look; other numbers draw nothing.
inline constexpr int kPictureActiveOffset = 10;

// Draws a component picture into `box`, a square of 2 x 2 grid units. The
// terminals sit at (0, 1) and (2, 1) in units of box.width() / 2; the jog
// button and the border key have their second contact's terminals at the
// bottom corners (0, 2) and (2, 2). Nothing is drawn outside `box`.
void paintComponentPicture(QPainter& p, const QRectF& box, int picture);
// The usual line width of a symbol, in grid units.
inline constexpr double kSymbolLineUnits = 0.08;
// The same with an explicit line width in grid units, for small renderings
// such as icons where the usual hairline would look faint. A width <= 0
// means the usual one.
void paintComponentPicture(QPainter& p, const QRectF& box, int picture, double lineUnits);
// The same with the fill of an energised coil in `energised` instead of the
// usual pale magenta.
void paintComponentPicture(QPainter& p, const QRectF& box, int picture, double lineUnits,
                           const QColor& energised);

// Draws tool bar picture `picture` (ToolbarImageIndex) filling the square
// `box`; unknown numbers draw nothing.
void paintToolbarPicture(QPainter& p, const QRectF& box, int picture);

// The tool bar picture as an icon with 24, 48 and 96 px renderings, so it is
// sharp on normal and double-density screens; each is painted the first time
// it is needed. Null for unknown numbers.
QIcon toolbarIcon(int picture);

// A 32 x 32 hand with a pointing finger, hot spot at the fingertip; shown in
// run mode over things that can be pressed.
QCursor handCursor();

} // namespace veltro
