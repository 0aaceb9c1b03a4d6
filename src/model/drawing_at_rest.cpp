#include "model/drawing_at_rest.h"

namespace veltro {

ShapeCtl Junction_At_Rest(const ShapeCtl& dot) {
    ShapeCtl rest = dot;
    if (dot.Width > kJunctionDotSize) {
        // The same steps the hover takes back when the pointer leaves, so the
        // place written is the place the dot returns to.
        rest.Left += 0.1f;
        rest.Top += 0.1f;
    }
    rest.Width = rest.Height = kJunctionDotSize;
    rest.FillColor = rest.BorderColor = colors::kBlack;
    return rest;
}

ImageCtl Image_At_Rest(const ImageCtl& img, int k_type) {
    ImageCtl rest = img;
    rest.BorderStyle = 0;
    if (img.Visible) rest.Picture = k_type;
    return rest;
}

LineCtl Line_At_Rest(const LineCtl& line) {
    LineCtl rest;
    rest.X1 = line.X1, rest.Y1 = line.Y1, rest.X2 = line.X2, rest.Y2 = line.Y2;
    rest.Visible = true;
    return rest;
}

} // namespace veltro
