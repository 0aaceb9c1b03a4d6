#pragma once
// Where a laid-out page goes: the printer and the picture files. The Qt side
// renders; the core decides what to ask and what to say.

#include <string>

namespace veltro {

struct PrintState;

enum class PageFormat { Bmp, Pdf, Png, Svg };

struct OutputResult {
    enum Status { Done, Cancelled, Failed } status = Done;
    std::string reason; // why it failed, in a few words
};

class PageOutput {
  public:
    virtual ~PageOutput() = default;
    // A printer is set up (a default one, or at least one to choose).
    virtual bool printerAvailable() = 0;
    // Prints the page in its orientation, on the default printer or, with
    // `choose`, on the one picked in the system's print dialog.
    virtual OutputResult print(const PrintState& page, bool choose) = 0;
    // Writes the page to `path`; an existing file is replaced only once the
    // new one is whole.
    virtual OutputResult save(const PrintState& page, PageFormat format, int dpi,
                              const std::string& path) = 0;
};

// Maps the page onto paper: one scale for both directions, the page's top
// left on the printable area's top left, as large as the area allows.
struct PaperPlacement {
    double scale = 1; // paper units per page twip
    double left = 0, top = 0;
};
PaperPlacement Page_On_Paper(double page_width, double page_height, double area_left,
                             double area_top, double area_width, double area_height);

} // namespace veltro
