#pragma once
// Paints one motor power circuit from the core's picture data. The panel,
// the print picture and the bitmap export all draw through here.

#include <QRectF>

class QPainter;

namespace veltro {

struct MotorState;

struct MotorPaintOptions {
    bool colours = true;      // false: everything black, as on the printed page
    bool rotor_marker = true; // the print picture leaves the marker out
    bool background = true;   // fill the box white first
    bool hum = true;          // the print picture leaves a run's hum mark out
};

// Draws the elements tagged `circuit` so that the picture box, 3435 x 3660
// twips, fills `box`. Circuit 0 (or one without elements) leaves it empty.
void paintMotorDiagram(QPainter& p, const MotorState& m, int circuit, const QRectF& box,
                       const MotorPaintOptions& o = {});

} // namespace veltro
