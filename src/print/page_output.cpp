/*
 * Fits a page onto a printable area by the tighter of the two directions; an empty page gets scale
 * 1 at the origin.
 */
#include "print/page_output.h"

#include <algorithm>

namespace veltro {

PaperPlacement Page_On_Paper(double page_width, double page_height, double area_left,
                             double area_top, double area_width, double area_height) {
    PaperPlacement p;
    if (page_width <= 0 || page_height <= 0) return p;
    p.scale = std::min(area_width / page_width, area_height / page_height);
    p.left = area_left;
    p.top = area_top;
    return p;
}

} // namespace veltro
