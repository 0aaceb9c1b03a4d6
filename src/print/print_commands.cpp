/*
 * Draws the control circuit, motor circuit, parts list and timing diagram into the print state,
 * sizes them on the page, and carries out printing and saving. Button_Print comes first, since it
 * fills the state that the output object later prints or saves. Printing and saving unload the
 * dialog once they succeed; after a cancel or a failure it stays open with the page as the user
 * arranged it.
 */
#include "print/print_commands.h"

#include "model/desktop.h"
#include "model/file_reasons.h"
#include "model/program_info.h"
#include "model/string_table.h"
#include "print/print_layout.h"
#include "print/print_state.h"
#include "print/print_texts.h"

namespace veltro {

namespace {

// Pictures are measured in their own units. At 15 twips a pixel one unit is ten page pixels, so a
// width of 40 becomes 6000 twips or 400 pixels.
constexpr float kTwipsPerUnit = 150;

struct FormatInfo {
    const char* filter;
    const char* suffix; // added to a name typed without one
};

FormatInfo Format_Info(PageFormat f) {
    switch (f) {
    case PageFormat::Bmp:
        return {"*.bmp", "bmp"};
    case PageFormat::Pdf:
        return {"*.pdf", "pdf"};
    case PageFormat::Png:
        return {"*.png", "png"};
    case PageFormat::Svg:
        return {"*.svg", "svg"};
    }
    // Reached by a value outside the enumerators. The empty suffix makes Save_Page leave the typed
    // name as it is.
    return {"*.*", ""};
}

// A dot in a folder name or at the start of the file name after a slash does not count. In
// "/a.b/page" the dot at 2 lies before the slash at 4; in "/a/.page" the dot at 3 is not beyond
// slash 2 + 1.
bool Has_Extension(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
}

void Print_On(PrintEnv& e, bool choose) {
    if (!e.out.printerAvailable()) {
        // Without a printer the page can still go to a PDF file; any answer but Yes leaves the
        // dialog open.
        if (e.desktop.askYesNoCancel(e.texts.str(kTextNoPrinter), kAppTitle) == kAnswerYes)
            Save_Page(e, PageFormat::Pdf);
        return;
    }
    const OutputResult r = e.out.print(e.d, choose);
    if (r.status == OutputResult::Cancelled) return;
    if (r.status == OutputResult::Failed) {
        e.desktop.message(
            StringTable::Arg(e.texts.str(kTextCannotPrint), {Reason_In(r.reason, e.texts.lang)}),
            kAppTitle);
        return;
    }
    Dialog_Unload(e.d);
}

} // namespace

void Button_Print(PrintState& d, const PrintSource& src) {
    // Read before Dialog_Load, which resets the state. On a dialog already open the pictures are
    // redrawn but stay where the user dragged them.
    const bool fresh = !d.Visible;
    if (fresh) Dialog_Load(d, src.texts);
    d.control = Draw_Control_Picture(src.c, src.texts, src.layers);
    d.comand_img.Width = d.control.width * kTwipsPerUnit;
    d.comand_img.Height = d.control.height * kTwipsPerUnit;
    d.comand_img.Visible = true;
    d.motor = Draw_Motor_Picture(src.motor, src.texts);
    d.motor_img.Visible = d.motor.circuit > 0;
    d.motor_img.Width = d.motor.width * kTwipsPerUnit;
    d.motor_img.Height = d.motor.height * kTwipsPerUnit;
    d.parts = Draw_Parts_Picture(Parts_List(src.c, src.motor, src.texts), src.texts);
    d.parts_img.Width = d.parts.width * kTwipsPerUnit;
    d.parts_img.Height = d.parts.height * kTwipsPerUnit;
    d.parts_img.Visible = d.parts_wanted;
    // Needs the circuit's new height, so it follows the sizing above. The gap of 300 twips is 20
    // pixels.
    if (fresh) d.parts_img.Top = d.comand_img.Top + d.comand_img.Height + 300;
    d.timing = src.timing ? Draw_Timing_Picture(*src.timing, src.texts.lang) : TimingPicture{};
    d.timing_img.Width = d.timing.width * kTwipsPerUnit;
    d.timing_img.Height = d.timing.height * kTwipsPerUnit;
    d.timing_img.Visible = d.timing_wanted && d.timing.width > 0;
    if (fresh) d.timing_img.Top = d.parts_img.Top;
    // Tells the picture widgets that their content is new; they repaint when this number differs
    // from the one they last painted.
    ++d.snapshot;
    d.Visible = true;
    d.focus_requested = true;
}

void Image2_MouseUp(PrintEnv& e, int n) {
    if (n < 0 || n > 2) return;
    // The pointer is still over the button.
    e.d.Image2_Picture[static_cast<std::size_t>(n)] = Button_Hover(n);
    if (n == 0)
        Dialog_Unload(e.d);
    else if (n == 1)
        Print_On(e, false);
    else
        Save_Page(e, PageFormat::Bmp);
}

void Print_Choose(PrintEnv& e) {
    Print_On(e, true);
}

void Save_Page(PrintEnv& e, PageFormat format, int dpi) {
    const FormatInfo info = Format_Info(format);
    // The file dialog adds the extension first, so its overwrite question
    // names the file that will be written.
    auto chosen = e.desktop.saveFileName(info.filter, "", info.suffix);
    if (!chosen || chosen->empty()) return; // cancelled: no failure
    std::string path = *chosen;
    // Covers a desktop that hands back the name without the suffix: "page" becomes "page.pdf",
    // while "page.old" stays.
    if (*info.suffix && !Has_Extension(path)) path += std::string(".") + info.suffix;
    const OutputResult r = e.out.save(e.d, format, dpi, path);
    if (r.status == OutputResult::Failed) {
        e.desktop.message(StringTable::Arg(e.texts.str(kTextCannotSave),
                                           {path, Reason_In(r.reason, e.texts.lang)}),
                          kAppTitle);
        return;
    }
    if (r.status == OutputResult::Done) Dialog_Unload(e.d);
}

} // namespace veltro
