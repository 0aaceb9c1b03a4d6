#pragma once
// What the main window shows, as plain data: caption, tool bar, menus,
// timers, scroll bars and pointer. The Qt window follows these fields.

#include <array>
#include <string>
#include <vector>

#include "model/controls.h"

namespace veltro {

inline constexpr int kToolbarButtons = 22;
inline constexpr std::size_t kRecentFiles = 4;
// Positions of the tool bar (1-based).
enum ToolbarPosition : int {
    kTbNew = 2,
    kTbOpen = 3,
    kTbSave = 4,
    kTbPrint = 5,
    kTbFirstComponent = 7, // 7..16 place component types 1..10
    kTbDelete = 18,
    kTbRun = 20,
    kTbMotor = 22,
};
// Pictures of the tool bar image list.
enum ToolbarImageIndex : int {
    kPicNew = 1,
    kPicOpen = 2,
    kPicSave = 3,
    kPicPrint = 4,
    kPicFirstComponent = 5, // 5..14 component types 1..10
    kPicDelete = 15,
    kPicRun = 16,
    kPicMotor = 17,
    kPicStop = 18,
    kPicUndo = 19,
    kPicRedo = 20,
};

struct ToolButton {
    bool Separator = false;
    bool Enabled = true;
    bool Pressed = false; // two-state buttons
    int Picture = 0;
    std::string ToolTipText;
    float LeftTwips = 0; // left edge within the window, written by the view
};

struct MenuItem {
    std::string Caption;
    bool Enabled = true;
    bool Checked = false;
};

struct Timer {
    int Interval = 0;
    bool Enabled = false;
};

struct ScrollBar {
    int Value = 0, Min = 0, Max = 0;
    int SmallChange = 1, LargeChange = 5;
};

struct Menus {
    MenuItem mnuFileExportPartsList;
    MenuItem mnuFile, mnuFileNew, mnuFileOpen, mnuFileSave, mnuFileSaveAs, mnuFileSaveAsBmp,
        mnuFilePrintPreview, mnuFilePrint, mnuFileExit;
    MenuItem mnuEdit, mnuEditUndo, mnuEditRedo, mnuEditSelectAll;
    MenuItem mnuEditCut, mnuEditCopy, mnuEditPaste, mnuEditDuplicate;
    MenuItem mnuLampColour; // the drawing's context menu only, on a lamp
    MenuItem mnuView, mnuViewMotor;
    MenuItem mnuViewRungNumbers, mnuViewCrossReferences, mnuViewTerminalMarkings;
    // The zoom is the screen's own: these stay enabled while a circuit runs.
    MenuItem mnuViewZoomIn, mnuViewZoomOut, mnuViewActualSize, mnuViewFitDrawing;
    MenuItem mnuHelp, mnuHelpContents, mnuHelpTutorial, mnuHelpLang, mnuHelpAbout;
    std::array<MenuItem, 2> mnuHelpLangSel;
    MenuItem mnuFileExamples;                         // the lessons' submenu
    std::vector<MenuItem> mnuFileExample;             // one per lesson
    std::array<MenuItem, kRecentFiles> mnuFileRecent; // "" = not shown
};

// A lesson's task beside the drawing, in both languages: the lesson's
// title and its task's parts, each with its heading.
struct TaskRow {
    std::string heading, text;
};
struct TaskPanel {
    bool Visible = false;
    std::array<std::string, 2> Title;
    std::array<std::vector<TaskRow>, 2> Rows;
};

// What the drawing shows beyond the circuit, as a schematic has it; chosen
// in the View menu and kept in the settings.
struct ViewLayers {
    bool rung_numbers = true;
    bool cross_references = true;
    bool terminal_markings = false;
    int highlight_k = 0; // the contact a click on a cross-reference picked; 0 none
};
inline constexpr ViewLayers kNoLayers{false, false, false, 0};

struct UiState {
    std::string Caption; // the window caption
    float WidthTwips = 10575, HeightTwips = 7725;
    Pointer MousePointer = Pointer::Default;              // the main window's pointer
    std::array<ToolButton, kToolbarButtons + 1> Toolbar1; // positions 1..22
    ToolButton tbUndo, tbRedo;                            // shown after Delete
    Menus menus;
    Timer Timer1{50, false}, Timer2{100, false}, Timer3{1000, false};
    ScrollBar HScroll1, VScroll1;
    float plane_left = 0, plane_top = 0; // the drawing surface's offset in units
    float plane_width = 100, plane_height = 100;
    float view_width = 0, view_height = 0; // how much of the surface the view shows, in units
    ViewLayers layers;
    std::string help_file;              // the help file pChangeLang names
    bool about_requested = false;       // set by Help > About, taken by the view
    bool context_menu = false;          // a right press asked for the drawing's Edit commands
    int context_lamp = 0;               // the lamp that press was on; 0 none
    float context_x = 0, context_y = 0; // where the menu's entry was chosen, in units
    std::string help_requested;         // a help page to show, taken by the view
    TaskPanel task_panel;               // the task of the lesson opened last

    ToolButton& button(int position) { return Toolbar1[static_cast<std::size_t>(position)]; }
};

} // namespace veltro
