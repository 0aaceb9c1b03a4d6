/*
 * Holds the print dialog's behaviour as plain functions on PrintState, without widgets.
 * Dialog_Load sets up a fresh state and has to run before pictures are drawn into it, and
 * Dialog_Unload ends it; in between, the handlers turn the page, scroll it, drag pictures and
 * change button looks. Page sizes and scroll values are in pixels, positions of the page and its
 * pictures in twips.
 */
#include "print/print_layout.h"

#include <algorithm>

#include "print/parts_texts.h"
#include "print/print_texts.h"
#include "print/timing_picture.h"

namespace veltro {

namespace {

// The range is what the page exceeds the viewport by, or 0 when it fits: page 800, reach 400 and
// growth 150 give 250. Value is not touched, so callers must bring it into the new range.
void Set_Scroll_Ranges(PrintState& d) {
    d.HScroll1.Max = std::max(0, d.page_width - kViewportReach - d.viewport_extra_width);
    d.VScroll1.Max = std::max(0, d.page_height - kViewportReach - d.viewport_extra_height);
}

void Set_Page(PrintState& d, int width, int height) {
    d.page_width = width;
    d.page_height = height;
    Set_Scroll_Ranges(d);
    // A turned page starts at its top left corner, as the old offset may lie outside the new
    // range.
    d.HScroll1.Value = d.VScroll1.Value = 0;
    d.page_left = d.page_top = 0;
}

} // namespace

void Dialog_Load(PrintState& d, const Texts& t) {
    const std::string caption = d.Caption;
    const int caption_entry = d.caption_entry;
    const int extra_width = d.viewport_extra_width, extra_height = d.viewport_extra_height;
    // Resets the whole state, pictures included, so what must outlive it is copied out above. The
    // viewport's growth belongs to the window and has to be back before Set_Page computes the
    // scroll ranges.
    d = PrintState{};
    d.Caption = caption;
    d.caption_entry = caption_entry;
    d.viewport_extra_width = extra_width;
    d.viewport_extra_height = extra_height;
    d.created = true;
    for (ScrollBar* bar : {&d.HScroll1, &d.VScroll1}) {
        bar->SmallChange = 28;
        bar->LargeChange = 150;
    }
    Set_Page(d, kPageShort, kPageLong);
    Dialog_pChangeLang(d, t);
    // -1 stands for portrait and 0 for landscape; the code tests it as a truth value.
    d.portrait = -1;
    d.Label1_Caption = d.Image1_ToolTip[0];
    d.Image1_Picture = {kPicPortraitChosen, kPicLandscapeOther};
    d.Image2_Picture = {Button_Normal(0), Button_Normal(1), Button_Normal(2)};
    d.comand_img.Left = kControlHomeLeft, d.comand_img.Top = kControlHomeTop;
    d.motor_img.Left = kMotorHomeLeft, d.motor_img.Top = kMotorHomeTop;
    d.parts_img.Left = kControlHomeLeft, d.parts_img.Top = 0;   // placed under the circuit
    d.timing_img.Left = kControlHomeLeft, d.timing_img.Top = 0; // so is the timing diagram
}

void Dialog_pChangeLang(PrintState& d, const Texts& t) {
    d.Caption = t.str(d.caption_entry);
    d.Image2_ToolTip = {t.str(kTextClose), t.str(kTextPrint), t.str(kTextSaveBmp)};
    d.Image1_ToolTip = {t.str(kTextPortrait), t.str(kTextLandscape)};
    // Skipped while no dialog is loaded; Dialog_Load sets the label itself once the orientation is
    // known.
    if (d.created) d.Label1_Caption = d.Image1_ToolTip[d.portrait ? 0 : 1];
    d.print_choose_caption = t.str(kTextPrintChoose);
    d.print_choose_tip = t.str(kTextPrintChooseTip);
    d.export_caption = t.str(kTextExport);
    d.export_tip = t.str(kTextExportTip);
    d.parts_caption = Parts_Text(PartsText::OnPage, t.lang);
    d.timing_caption = Timing_Print_Text(TimingPrintText::OnPage, t.lang);
}

void Dialog_Unload(PrintState& d) {
    // Being invisible makes the next Button_Print load afresh, so dragged positions do not carry
    // over.
    d.Visible = false;
    d.created = false;
    d.focus_requested = false;
    // The snapshots go with the dialog.
    d.control = {};
    d.motor = {};
    d.timing = {};
}

void Image1_MouseDown(PrintState& d, int n) {
    if (n != 0 && n != 1) return;
    d.Label1_Caption = d.Image1_ToolTip[static_cast<std::size_t>(n)];
    if (n == 1) {
        d.portrait = 0;
        d.Image1_Picture = {kPicPortraitOther, kPicLandscapeChosen};
        // Width and height change places, but the pictures keep their positions and may now lie
        // off the page.
        Set_Page(d, kPageLong, kPageShort);
    } else {
        d.portrait = -1;
        d.Image1_Picture = {kPicPortraitChosen, kPicLandscapeOther};
        Set_Page(d, kPageShort, kPageLong);
    }
}

void Viewport_Resized(PrintState& d, int extra_width, int extra_height) {
    d.viewport_extra_width = std::max(0, extra_width);
    d.viewport_extra_height = std::max(0, extra_height);
    Set_Scroll_Ranges(d);
    // Passing the current value through the handler clamps it and moves the page along: if Max
    // falls from 250 to 100, a value of 200 becomes 100.
    HScroll1_Change(d, d.HScroll1.Value);
    VScroll1_Change(d, d.VScroll1.Value);
}

void HScroll1_Change(PrintState& d, int value) {
    d.HScroll1.Value = std::clamp(value, d.HScroll1.Min, d.HScroll1.Max);
    // Scrolling right moves the page left: a value of 28 puts it at -420 twips.
    d.page_left = -static_cast<float>(d.HScroll1.Value) * kTwipsPerPagePixel;
}

void VScroll1_Change(PrintState& d, int value) {
    d.VScroll1.Value = std::clamp(value, d.VScroll1.Min, d.VScroll1.Max);
    d.page_top = -static_cast<float>(d.VScroll1.Value) * kTwipsPerPagePixel;
}

void Picture_MouseDown(PrintState& d, PagePictureId id, float x, float y) {
    d.grab_x = x;
    d.grab_y = y;
    d.picture(id).BorderStyle = 1;
}

void Picture_MouseMove(PrintState& d, PagePictureId id, int button, float x, float y) {
    // An exact match, so a drag pauses while a second button is held.
    if (button != kPrintLeftButton) return;
    // The grabbed point stays under the cursor; a picture may leave the page.
    PagePicture& p = d.picture(id);
    // x is measured inside the picture, which moves along. Grabbed at 300 and now at 345, it
    // shifts by 45 twips; the same pointer then reads 300 again, so the grab point needs no
    // update.
    p.Left += x - d.grab_x;
    p.Top += y - d.grab_y;
}

void Picture_MouseUp(PrintState& d, PagePictureId id) {
    d.picture(id).BorderStyle = 0;
}

void Parts_Toggle(PrintState& d) {
    d.parts_wanted = !d.parts_wanted;
    d.parts_img.Visible = d.parts_wanted;
}

void Timing_Toggle(PrintState& d) {
    // With no diagram to show, the stored choice stays as it was.
    if (d.timing.width <= 0) return;
    d.timing_wanted = !d.timing_wanted;
    d.timing_img.Visible = d.timing_wanted;
    // Room is needed just when the diagram has been switched on and the parts list is showing.
    if (!d.timing_wanted || !d.parts_img.Visible) return;
    const PagePicture &t = d.timing_img, &p = d.parts_img;
    // The two overlap when they cross in both directions; edges that merely touch do not count.
    const bool in_way = t.Left < p.Left + p.Width && p.Left < t.Left + t.Width &&
                        t.Top < p.Top + p.Height && p.Top < t.Top + t.Height;
    // Button_Print gives both the same top, so this is the usual case: a list at 6000 with height
    // 3000 sends the diagram to 9300.
    if (in_way) d.timing_img.Top = p.Top + p.Height + 300;
}

void Image2_MouseDown(PrintState& d, int n) {
    if (n < 0 || n > 2) return;
    d.Image2_Picture[static_cast<std::size_t>(n)] = Button_Pressed(n);
}

void Image2_MouseMove(PrintState& d, int n, int button) {
    // With a button held the pressed look stays.
    if (n < 0 || n > 2 || button != 0) return;
    // The other two are reset as well, since the pointer can pass from one button straight to the
    // next.
    for (int i = 0; i < 3; ++i)
        d.Image2_Picture[static_cast<std::size_t>(i)] = i == n ? Button_Hover(i) : Button_Normal(i);
}

void Dialog_MouseMove(PrintState& d) {
    for (int i = 0; i < 3; ++i)
        d.Image2_Picture[static_cast<std::size_t>(i)] = Button_Normal(i);
}

} // namespace veltro
