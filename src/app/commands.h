#pragma once
// The main window's dispatch: tool bar buttons, menu items, keys, layout and
// scrolling, each forwarded to the operation that carries it out.

namespace veltro {

class Workbench;

enum class MenuCommand {
    FileNew,
    FileOpen,
    FileSave,
    FileSaveAs,
    FileSaveAsBmp,
    FileExportPartsList,
    FilePrintPreview,
    FilePrint,
    FileExit,
    EditUndo,
    EditRedo,
    EditSelectAll,
    EditCut,
    EditCopy,
    EditPaste,
    EditDuplicate,
    LampColour, // the context menu's, for the lamp the right press was on
    ViewMotor,
    ViewRungNumbers,
    ViewCrossReferences,
    ViewTerminalMarkings,
    HelpContents,
    HelpTutorial,
    HelpLangEnglish,
    HelpLangTurkish,
    HelpAbout,
};

inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyDelete = 46;
inline constexpr int kKeyF1 = 112;

void Toolbar1_ButtonClick(Workbench& w, int position);
void Menu_Click(Workbench& w, MenuCommand cmd);
// A key pressed anywhere in the main window (key preview).
void Form_KeyDown(Workbench& w, int keyCode);
// The close box: asks about unsaved changes; the program ends only through it.
void Form_QueryUnload(Workbench& w);

void Help_Contents(Workbench& w);
void Help_Tutorial(Workbench& w);

// Layout on resizing: window sizes in twips. Returns the height the window
// must have (its own height when that is acceptable). A zoomed view shows
// grid units of fewer or more twips than 150.
float Form_Resize(Workbench& w, float window_height, float inner_width, float inner_height,
                  float toolbar_height, bool minimized, float twips_per_unit = 150);
void HScroll1_Change(Workbench& w, int value);
void VScroll1_Change(Workbench& w, int value);

} // namespace veltro
