#pragma once
// The print layout dialog's own handlers: loading, orientation, scrolling,
// dragging the pictures and the looks of the picture buttons.

#include "model/texts.h"
#include "print/print_state.h"

namespace veltro {

// Where the pictures start on a new page, twips.
inline constexpr float kControlHomeLeft = 270, kControlHomeTop = 990;
inline constexpr float kMotorHomeLeft = 4860, kMotorHomeTop = 990;

// Mouse buttons as the handlers get them.
enum : int { kPrintLeftButton = 1, kPrintRightButton = 2, kPrintMiddleButton = 4 };

void Dialog_Load(PrintState& d, const Texts& t);
// The dialog's language texts.
void Dialog_pChangeLang(PrintState& d, const Texts& t);
// Closing: the next Button_Print creates the dialog afresh.
void Dialog_Unload(PrintState& d);

void Image1_MouseDown(PrintState& d, int n); // 0 portrait, 1 landscape
// The dialog grew (or shrank back): it shows `extra_*` pixels more of the
// page than at its first size, and the scroll bars reach that much less.
void Viewport_Resized(PrintState& d, int extra_width, int extra_height);
void HScroll1_Change(PrintState& d, int value);
void VScroll1_Change(PrintState& d, int value);

// x, y: twips inside the picture.
void Picture_MouseDown(PrintState& d, PagePictureId id, float x, float y);
void Picture_MouseMove(PrintState& d, PagePictureId id, int button, float x, float y);
void Picture_MouseUp(PrintState& d, PagePictureId id);

// The switch that puts the parts list on the page, or takes it off.
void Parts_Toggle(PrintState& d);
// The same for the last run's timing diagram; nothing before a run. On a
// page that shows the parts list in its way, it goes under the list.
void Timing_Toggle(PrintState& d);

void Image2_MouseDown(PrintState& d, int n);
void Image2_MouseMove(PrintState& d, int n, int button);
void Dialog_MouseMove(PrintState& d);

} // namespace veltro
