#pragma once
// The print layout dialog as plain data. Places on the page are twips; the
// page canvas and its scroll bars count pixels of 15 twips, so the page is
// the same on every screen and the same on paper.

#include <array>
#include <string>

#include "model/ui_state.h"
#include "print/control_picture.h"
#include "print/parts_picture.h"
#include "print/timing_picture.h"

namespace veltro {

inline constexpr float kTwipsPerPagePixel = 15;
inline constexpr int kPageShort = 588, kPageLong = 812; // the page canvas, pixels
inline constexpr int kViewportReach = 400; // a scroll bar's maximum is the page minus this

// A circuit picture on the page; it takes the size of its picture.
struct PagePicture {
    float Left = 0, Top = 0, Width = 0, Height = 0; // twips on the page
    bool Visible = false;
    int BorderStyle = 0; // 1 while grabbed
};

// comand_img, motor_img, parts_img, timing_img
enum class PagePictureId { Control, Motor, Parts, Timing };

// Pictures of the dialog's image list (from 1).
inline int Button_Normal(int n) {
    return 3 * n + 1;
}
inline int Button_Hover(int n) {
    return 3 * n + 2;
}
inline int Button_Pressed(int n) {
    return 3 * n + 3;
}
enum OrientationPicture : int {
    kPicPortraitChosen = 10,
    kPicPortraitOther = 11,
    kPicLandscapeChosen = 12,
    kPicLandscapeOther = 13,
};

struct PrintState {
    bool created = false; // the dialog exists
    bool Visible = false;
    bool focus_requested = false; // Button_Print asks the window to take the focus
    int caption_entry = 34;       // the caller's caption, kept for a change of language
    std::string Caption;
    std::array<std::string, 3> Image2_ToolTip; // 0 Close, 1 Print, 2 Save as BMP
    std::array<std::string, 2> Image1_ToolTip; // 0 Portrait, 1 Landscape
    std::array<int, 3> Image2_Picture{1, 4, 7};
    std::array<int, 2> Image1_Picture{kPicPortraitChosen, kPicLandscapeOther};
    std::string Label1_Caption; // the chosen orientation
    int portrait = -1;

    int page_width = kPageShort, page_height = kPageLong; // pixels
    // How many pixels more of the page the dialog shows than at its first,
    // smallest size: a grown dialog scrolls that much less.
    int viewport_extra_width = 0, viewport_extra_height = 0;
    float page_left = 0, page_top = 0; // twips within the viewport
    ScrollBar HScroll1, VScroll1;

    PagePicture comand_img, motor_img, parts_img, timing_img;
    float grab_x = 0, grab_y = 0; // twips inside the grabbed picture
    ControlPicture control;
    MotorCircuitPicture motor;
    PartsPicture parts;
    bool parts_wanted = false;  // the parts list is on the page
    std::string parts_caption;  // the switch that puts it there
    TimingPicture timing;       // of the last run; empty before the first
    bool timing_wanted = false; // the timing diagram is on the page
    std::string timing_caption;
    int snapshot = 0; // counts the pictures taken, so a view repaints only new ones

    // Texts of the buttons beyond the old dialog: the system's print dialog
    // and the other file formats.
    std::string print_choose_caption, print_choose_tip;
    std::string export_caption, export_tip;

    // The main window's hidden layout surface.
    bool pr_layout_Visible = false;
    bool pic_Visible = false;

    PagePicture& picture(PagePictureId id) {
        return id == PagePictureId::Control ? comand_img
               : id == PagePictureId::Motor ? motor_img
               : id == PagePictureId::Parts ? parts_img
                                            : timing_img;
    }
    const PagePicture& picture(PagePictureId id) const {
        return const_cast<PrintState*>(this)->picture(id);
    }
    float page_width_twips() const { return static_cast<float>(page_width) * kTwipsPerPagePixel; }
    float page_height_twips() const { return static_cast<float>(page_height) * kTwipsPerPagePixel; }
};

} // namespace veltro
