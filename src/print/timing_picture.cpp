#include "print/timing_picture.h"

#include <array>

#include "print/timing_painter.h"

namespace veltro {

namespace {

// As wide as a portrait page allows beside the circuit's left margin.
constexpr float kWidthUnits = 52;
// The diagram's own width in its pixels: the names, then the whole run.
constexpr int kPaintWidth = 800;
constexpr float kTitleUnits = 2;

} // namespace

const std::string& Timing_Print_Text(TimingPrintText id, int lang) {
    static const std::array<std::array<std::string, 2>, 2> kTexts{{
        {"Timing Diagram", "Zamanlama Diyagramı"},
        {"Timing diagram", "Zamanlama diyagramı"},
    }};
    return kTexts.at(static_cast<std::size_t>(id))[lang == 1 ? 1 : 0];
}

TimingPicture Draw_Timing_Picture(const TimingDiagram& d, int lang) {
    TimingPicture pic;
    if (d.empty()) return pic;
    pic.diagram = d;
    pic.lang = lang;
    pic.paint_width = kPaintWidth;
    pic.paint_height = Timing_Height(d);
    pic.width = kWidthUnits;
    pic.height = kWidthUnits * static_cast<float>(pic.paint_height) / kPaintWidth + kTitleUnits;
    pic.title = Timing_Print_Text(TimingPrintText::Title, lang);
    return pic;
}

} // namespace veltro
