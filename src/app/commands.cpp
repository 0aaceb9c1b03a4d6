/*
 * Takes what the user does in the main window, checks whether it is allowed at that moment and
 * passes it to the operation concerned. Tool bar, menu and keys are separate ways in that often
 * end in the same call, such as Button_del or Toggle_Motor_Panel. Help and the About box are not
 * opened here: a request is left in w.ui. Form_Resize sets the limits of the scroll bars and then
 * goes through the two scroll functions, which keep the drawing plane's position in step with the
 * bars.
 */
#include "app/commands.h"

#include <algorithm>
#include <cmath>

#include "app/app_texts.h"
#include "app/document_commands.h"
#include "app/help_pages.h"
#include "app/language.h"
#include "app/parts_export.h"
#include "app/run_stop.h"
#include "app/surface_router.h"
#include "app/undo_commands.h"
#include "app/view_layers.h"
#include "app/view_zoom.h"
#include "app/workbench.h"
#include "editor/clipboard_copy.h"
#include "editor/editor_commands.h"
#include "editor/frame_marking.h"
#include "editor/paste.h"
#include "editor/wire_abandon.h"
#include "motor/motor_panel.h"
#include "print/print_commands.h"
#include "sim/timing_diagram.h"

namespace veltro {

namespace {

// caption_entry is the number of a text: it is kept in the dialog as well as turned into the
// caption, and it is what tells the two uses apart, 34 for printing and 38 for saving as a
// picture.
void Open_Print_Dialog(Workbench& w, int caption_entry) {
    w.print.caption_entry = caption_entry;
    w.print.Caption = w.str(caption_entry);
    // The last run's diagram, while the drawing is still the one it ran.
    const RunSession& s = w.sim.session;
    TimingDiagram timing;
    // During a run the drawing is taken as the one that runs. Afterwards the id of the shown
    // drawing must still equal the one noted for the run; after an edit the old diagram would not
    // match, and a null pointer is passed instead.
    const bool same = w.running != 0 || w.run_drawing == w.history.shown_id();
    // With no record started, timing stays empty but is still passed on.
    if (same && s.record.started()) timing.follow(w.c, w.motor, s.record, s.ticks, s.live);
    // timing is local to this function, so the pointer to it is good only until the function
    // returns.
    Button_Print(w.print,
                 PrintSource{w.c, w.motor, w.texts(), w.ui.layers, same ? &timing : nullptr});
}

// The panel opens beside the drawing, right of everything drawn, so that it
// hides none of it; with no circuit chosen yet it opens unfolded, on the
// list of circuits.
void Toggle_Motor_Panel(Workbench& w) {
    MotorPanel& p = w.motor.M_option;
    // The place is set only when the panel is about to open, and before Button_motor shows it,
    // since Drawing_Bounds would count a visible panel. A drawing that ends at 14.6 puts the panel
    // at 16.
    if (!p.Visible) {
        const UnitRect drawn = Drawing_Bounds(w.c, p); // the hidden panel is not in it
        p.Left = std::floor(drawn.right) + 2;
        p.Top = kPanelHomeTop;
    }
    Button_motor(w);
    // Measured after Button_motor, which may have changed the panel. The picture's width is in
    // twips, 150 to a grid unit, and anything up to two units wider still counts as folded.
    const bool folded = p.Width <= kMotorPictureWidth / 150 + 2;
    // Visible is tested again because the same click also closes the panel, and a closed one must
    // not be resized.
    if (p.Visible && w.motor.motor_type <= 0 && folded) Resize_M_Option(w);
}

} // namespace

void Toolbar1_ButtonClick(Workbench& w, int position) {
    // Positions count from 1; the range is checked before the button is looked up.
    if (position < 1 || position > kToolbarButtons) return;
    const ToolButton& b = w.ui.button(position);
    if (b.Separator || !b.Enabled) return;
    // The ten component buttons stand in a row, so their position less 6 gives the number
    // Button_Kontak takes. They are dealt with before the switch, which knows only the single
    // buttons.
    if (position >= kTbFirstComponent && position < kTbFirstComponent + 10) {
        Button_Kontak(w, position - 6);
        return;
    }
    switch (position) {
    case kTbNew:
        Button_New(w);
        break;
    case kTbOpen:
        Button_Open(w);
        break;
    case kTbSave:
        Button_Save(w);
        break;
    case kTbPrint:
        Open_Print_Dialog(w, 34);
        break;
    case kTbDelete:
        Button_del(w);
        break;
    case kTbRun:
        Button_Run(w);
        break;
    case kTbMotor:
        Toggle_Motor_Panel(w);
        break;
    default:
        break;
    }
}

// File and Help commands and the motor panel do nothing while their top menu is disabled. The Edit
// commands, the lamp colour and the view layers are passed on without a test here. A new command
// needs the same choice made for it.
void Menu_Click(Workbench& w, MenuCommand cmd) {
    const Menus& m = w.ui.menus;
    bool file = m.mnuFile.Enabled, view = m.mnuView.Enabled, help = m.mnuHelp.Enabled;
    switch (cmd) {
    case MenuCommand::FileNew:
        if (file) Button_New(w);
        break;
    case MenuCommand::FileOpen:
        if (file) Button_Open(w);
        break;
    case MenuCommand::FileSave:
        if (file) Button_Save(w);
        break;
    case MenuCommand::FileSaveAs:
        if (file) Button_Save_As(w);
        break;
    case MenuCommand::FileSaveAsBmp:
        if (file) Open_Print_Dialog(w, 38);
        break;
    case MenuCommand::FileExportPartsList:
        if (file) Export_Parts_List(w);
        break;
    // Preview and print share one dialog, with the same caption.
    case MenuCommand::FilePrintPreview:
    case MenuCommand::FilePrint:
        if (file) Open_Print_Dialog(w, 34);
        break;
    case MenuCommand::FileExit:
        if (file) Unload_App(w);
        break;
    case MenuCommand::EditUndo:
        Edit_Undo(w);
        break;
    case MenuCommand::EditRedo:
        Edit_Redo(w);
        break;
    case MenuCommand::EditSelectAll:
        Select_All(w);
        break;
    case MenuCommand::EditCut:
        Edit_Cut(w);
        break;
    case MenuCommand::EditCopy:
        Edit_Copy(w);
        break;
    case MenuCommand::EditPaste:
        Edit_Paste(w);
        break;
    case MenuCommand::EditDuplicate:
        Edit_Duplicate(w);
        break;
    case MenuCommand::LampColour:
        Context_Lamp_Colour(w);
        break;
    case MenuCommand::ViewMotor:
        if (view) Toggle_Motor_Panel(w);
        break;
    // The layers are the screen's own, like the zoom.
    case MenuCommand::ViewRungNumbers:
        Toggle_View_Layer(w, ViewLayer::RungNumbers);
        break;
    case MenuCommand::ViewCrossReferences:
        Toggle_View_Layer(w, ViewLayer::CrossReferences);
        break;
    case MenuCommand::ViewTerminalMarkings:
        Toggle_View_Layer(w, ViewLayer::TerminalMarkings);
        break;
    case MenuCommand::HelpContents:
        if (help) Help_Contents(w);
        break;
    case MenuCommand::HelpTutorial:
        if (help) Help_Tutorial(w);
        break;
    case MenuCommand::HelpLangEnglish:
        if (help) mnuHelpLangSel_Click(w, 0);
        break;
    case MenuCommand::HelpLangTurkish:
        if (help) mnuHelpLangSel_Click(w, 1);
        break;
    case MenuCommand::HelpAbout:
        // Only sets a flag; the box itself is not shown from here.
        if (help) w.ui.about_requested = true;
        break;
    }
}

void Form_KeyDown(Workbench& w, int keyCode) {
    // A name or time box with the focus takes Delete for its text.
    const bool typing =
        (w.ed.Text1.Visible && w.ed.Text1.HasFocus) || (w.ed.Text2.Visible && w.ed.Text2.HasFocus);
    // While typing, Delete fails this test and matches none of the others, so nothing on the
    // drawing is removed.
    if (keyCode == kKeyDelete && !typing)
        Button_del(w);
    else if (keyCode == kKeyEscape && w.ed.paste.on)
        Paste_Abandon(w);
    else if (keyCode == kKeyEscape)
        Abandon_Wire(w);
    else if (keyCode == kKeyF1 && w.ui.menus.mnuHelp.Enabled) // F1 follows its menu
        Help_Contents(w);
}

void Form_QueryUnload(Workbench& w) {
    Unload_App(w);
}

// Both open in the program's help window.
void Help_Contents(Workbench& w) {
    const std::string& path = w.ui.help_file;
    // A missing file is reported and the earlier help request stays as it was.
    if (!w.desktop.fileExists(path)) {
        w.desktop.message(App_Text(AppText::HelpNotFound, w.cur_lang, path), kAppTitle);
        return;
    }
    w.ui.help_requested = path;
}

void Help_Tutorial(Workbench& w) {
    // Text entry 68 is part of the file name, so altering that text changes which page is looked
    // for.
    std::string path = Help_Page_Path(w.desktop, "tut_" + w.str(68) + ".html");
    if (!w.desktop.fileExists(path)) {
        w.desktop.message(App_Text(AppText::TutorialNotFound, w.cur_lang, path), kAppTitle);
        return;
    }
    w.ui.help_requested = path;
}

// twips_per_unit is a divisor and must not be 0. The caller has to apply the returned height,
// because the view is worked out for it.
float Form_Resize(Workbench& w, float window_height, float inner_width, float inner_height,
                  float toolbar_height, bool minimized, float twips_per_unit) {
    // A minimized window has no useful size; leaving early keeps the view and the scroll positions
    // for when it is restored.
    if (minimized) return window_height;
    float min_height = toolbar_height + 1500;
    if (window_height < min_height) {
        // The inner height grows by what the window lacks. With a tool bar of 600 the least height
        // is 2100, so a window of 1800 with 1400 inside is worked out as 2100 with 1700.
        inner_height += min_height - window_height;
        window_height = min_height;
    }
    float width_units = inner_width / twips_per_unit;
    float height_units = (inner_height - toolbar_height) / twips_per_unit;
    w.ui.view_width = width_units;
    w.ui.view_height = height_units;
    // A view wider or taller than the surface's reach scrolls nowhere.
    w.ui.HScroll1.Max = std::max(0, round_even(103.0 - width_units));
    w.ui.VScroll1.Max = std::max(0, round_even(103.0 - height_units));
    // Runs after the new limits are set, so that a bar standing beyond its limit is pulled back
    // and the plane moves with it.
    HScroll1_Change(w, std::min(w.ui.HScroll1.Value, w.ui.HScroll1.Max));
    VScroll1_Change(w, std::min(w.ui.VScroll1.Value, w.ui.VScroll1.Max));
    return window_height;
}

// Values outside the bar's range are brought to the nearest end. Min must not be above Max, which
// clamp relies on; Form_Resize never sets Max below 0.
void HScroll1_Change(Workbench& w, int value) {
    w.ui.HScroll1.Value = std::clamp(value, w.ui.HScroll1.Min, w.ui.HScroll1.Max);
    // The plane moves against the bar: a value of 12 puts its left edge at -12.
    w.ui.plane_left = -static_cast<float>(w.ui.HScroll1.Value);
}

// Works as HScroll1_Change does, for the top edge. Set the position through these two, since
// writing Value alone would leave the plane where it was.
void VScroll1_Change(Workbench& w, int value) {
    w.ui.VScroll1.Value = std::clamp(value, w.ui.VScroll1.Min, w.ui.VScroll1.Max);
    w.ui.plane_top = -static_cast<float>(w.ui.VScroll1.Value);
}

} // namespace veltro
