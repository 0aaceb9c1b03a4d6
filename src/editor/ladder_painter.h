#pragma once
// Paints the control circuit: grid, rails, wires, junctions, components,
// labels, lamp discs and markers. The view, the print picture and the bitmap
// export all draw through here.

#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <string>

#include "model/controls.h"

class QPainter;

namespace veltro {

struct LadderScene;

// How this screen shows the drawing, beyond what the file holds.
struct ViewLook {
    // Energised paths in blue and a pixel wider, told apart from idle wires
    // by people with red-green colour blindness too.
    bool safe_palette = false;
    // Board mode, for a class watching from afar: wires and energised paths
    // twice as thick, names and values larger.
    bool board = false;
};

inline constexpr double kBoardLineFactor = 2.0, kBoardLabelFactor = 1.3;

// How much larger than usual the schematic's notes are laid out and drawn.
inline float Note_Text_Scale(const ViewLook& look) {
    return look.board ? static_cast<float>(kBoardLabelFactor) : 1.0f;
}

// The colour of energised paths and coils in the red-green safe palette.
inline constexpr std::uint32_t kSafeEnergisedRgb = 0x0072B2, kSafeEnergisedFillRgb = 0xB3DDF5;

struct LadderPaintOptions {
    double px_per_unit = 10; // logical pixels per grid unit
    QPointF origin;          // where the surface's (0, 0) lands, in pixels
    bool grid = true;
    QRectF visible_units{0, 0, 100, 100}; // only what meets this is drawn
    // The white surface and its grid reach to the right and bottom edges of
    // what is visible: a view larger than the surface shows no dead area.
    bool fill_visible = false;
    ViewLook look;
};

void paintLadder(QPainter& p, const LadderScene& w, const LadderPaintOptions& o);

// The pieces of the drawing in ink, black on white as on paper, for pictures
// that choose their own objects (the printed page): lines and dots black and
// one screen pixel wide at any resolution, whatever colour the screen gives
// them now.
void paintLadderLine(QPainter& p, const LineCtl& line, const LadderPaintOptions& o);
void paintLadderDot(QPainter& p, const ShapeCtl& dot, const LadderPaintOptions& o);
void paintLadderImage(QPainter& p, const ImageCtl& image, const LadderPaintOptions& o);
// A text in the labels' font with its top-left corner at (x, y).
void paintLadderText(QPainter& p, float x, float y, const std::string& text,
                     const LadderPaintOptions& o);

// The font size of name and value labels, in grid units.
inline constexpr double kLabelFontUnits = 0.9;

} // namespace veltro
