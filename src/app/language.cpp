/*
 * Applies one language to the whole interface by rewriting the texts held in the workbench, and
 * loads and stores the choice. Texts come from two sources, the numbered string table and
 * App_Text, so a new caption has to use the one that holds it. pChangeLang does not write the
 * setting; only the menu handler does, so applying a stored language leaves the stored value
 * alone.
 */
#include "app/language.h"

#include "app/app_texts.h"
#include "app/help_pages.h"
#include "app/lessons.h"
#include "app/workbench.h"
#include "motor/phase_loss.h"
#include "print/print_layout.h"

namespace veltro {

namespace {

constexpr const char* kSettingsApp = "Veltro";
constexpr const char* kSettingsSection = "Lang";
constexpr const char* kSettingsKey = "Lang";

void Set_Menu_Captions(Workbench& w, int lang) {
    const StringTable& t = w.strings;
    Menus& m = w.ui.menus;
    // The numbers are fixed positions in the string table and do not follow menu order, as 66
    // between 10 and 11 shows; moving a table entry means changing its number here.
    auto s = [&](int n) { return t.at(lang, n); };
    m.mnuFile.Caption = s(0);
    m.mnuFileNew.Caption = s(1);
    m.mnuFileOpen.Caption = s(2);
    m.mnuFileSave.Caption = s(3);
    m.mnuFileSaveAs.Caption = s(4);
    m.mnuFileSaveAsBmp.Caption = s(5);
    m.mnuFileExportPartsList.Caption = App_Text(AppText::ExportPartsList, lang);
    m.mnuFilePrintPreview.Caption = s(6);
    m.mnuFilePrint.Caption = s(7);
    m.mnuFileExit.Caption = s(8);
    m.mnuHelp.Caption = s(9);
    m.mnuHelpContents.Caption = s(10);
    m.mnuHelpTutorial.Caption = s(66);
    m.mnuHelpLang.Caption = s(11);
    m.mnuHelpLangSel[0].Caption = s(12);
    m.mnuHelpLangSel[1].Caption = s(13);
    m.mnuHelpAbout.Caption = s(14);
    m.mnuView.Caption = s(64);
    m.mnuViewMotor.Caption = s(65);
    m.mnuViewRungNumbers.Caption = App_Text(AppText::RungNumbers, lang);
    m.mnuViewCrossReferences.Caption = App_Text(AppText::CrossReferences, lang);
    m.mnuViewTerminalMarkings.Caption = App_Text(AppText::TerminalMarkings, lang);
    m.mnuEdit.Caption = App_Text(AppText::EditMenu, lang);
    m.mnuEditUndo.Caption = App_Text(AppText::UndoCaption, lang);
    m.mnuEditRedo.Caption = App_Text(AppText::RedoCaption, lang);
    m.mnuEditSelectAll.Caption = App_Text(AppText::SelectAllCaption, lang);
    m.mnuEditCut.Caption = App_Text(AppText::CutCaption, lang);
    m.mnuEditCopy.Caption = App_Text(AppText::CopyCaption, lang);
    m.mnuEditPaste.Caption = App_Text(AppText::PasteCaption, lang);
    m.mnuEditDuplicate.Caption = App_Text(AppText::DuplicateCaption, lang);
    m.mnuLampColour.Caption = App_Text(AppText::LampColourCaption, lang);
    w.ui.tbUndo.ToolTipText = App_Text(AppText::UndoTip, lang);
    w.ui.tbRedo.ToolTipText = App_Text(AppText::RedoTip, lang);
    m.mnuViewZoomIn.Caption = App_Text(AppText::ZoomIn, lang);
    m.mnuViewZoomOut.Caption = App_Text(AppText::ZoomOut, lang);
    m.mnuViewActualSize.Caption = App_Text(AppText::ActualSize, lang);
    m.mnuViewFitDrawing.Caption = App_Text(AppText::FitDrawing, lang);
}

void Set_Toolbar_Tips(Workbench& w, int lang) {
    // The entry number advances only for real buttons. If position 3 is a separator, positions 2
    // and 4 take entries 16 and 17, so adding or removing a button shifts the tips of those after
    // it.
    int entry = 15;
    for (int pos = 1; pos <= kToolbarButtons; ++pos) {
        ToolButton& b = w.ui.button(pos);
        if (b.Separator) continue;
        b.ToolTipText = w.strings.at(lang, entry++);
    }
}

void Set_Motor_Panel_Texts(Workbench& w, int lang) {
    MotorPanel& p = w.motor.M_option;
    p.Label9.Caption = w.strings.at(lang, 42);
    // The selection is kept by index across the refill, so entries 43 to 52 must stand in the same
    // order in both languages.
    int selected = p.List1.ListIndex;
    p.List1.items.clear();
    for (int n = 43; n <= 52; ++n)
        p.List1.items.push_back(w.strings.at(lang, n));
    p.List1.ListIndex = selected;
    // Read after the refill and the restored index, or the label would keep the old language's
    // text.
    p.label3.Caption = p.List1.selectedText();
    p.Command1_Caption = w.strings.at(lang, 56);
    p.Command2_Caption = w.strings.at(lang, 55);
    p.Frame1_Caption = w.strings.at(lang, 67);
    p.hum_caption = Hum_Text(lang);
    // The tip depends on what the button shows at this moment; the comparison is exact, with both
    // spaces.
    p.Label8.ToolTipText = w.strings.at(lang, p.Label8.Caption == " >> " ? 54 : 53);
}

} // namespace

void pChangeLang(Workbench& w, int iLang) {
    // Any other number falls back to English, since iLang indexes the two-entry language menu
    // below.
    if (iLang != 0 && iLang != 1) iLang = 0;
    const StringTable& t = w.strings;
    // Table entry 68 supplies the language part of the page's file name, so it has to match the
    // names of the shipped pages.
    w.ui.help_file = Help_Page_Path(w.desktop, "veltro_" + t.at(iLang, 68) + ".html");
    Set_Menu_Captions(w, iLang);
    Set_Lesson_Captions(w, iLang);
    Set_Toolbar_Tips(w, iLang);
    w.untitled_caption = std::string(kCaptionPrefix) + t.at(iLang, 33);
    Dialog_pChangeLang(w.print, Texts{w.strings, iLang});
    Set_Motor_Panel_Texts(w, iLang);
    // Colour captions are consecutive table entries from 57: colour 0 takes 57 and colour 2 takes
    // 59.
    for (int i = 0; i < kLampColours; ++i)
        w.ed.Color_panel.Label10[static_cast<std::size_t>(i)].Caption = t.at(iLang, 57 + i);
    // Both marks are cleared before one is set, so exactly one language ends up checked.
    for (auto& item : w.ui.menus.mnuHelpLangSel)
        item.Checked = false;
    w.ui.menus.mnuHelpLangSel[static_cast<std::size_t>(iLang)].Checked = true;
    // Set last: the calls above get the language as an argument, and w.cur_lang still holds the
    // previous one while they run.
    w.cur_lang = iLang;
}

void mnuHelpLangSel_Click(Workbench& w, int Index) {
    // An index out of range is ignored here, not turned into English, so it cannot overwrite the
    // stored choice.
    if (Index != 0 && Index != 1) return;
    w.desktop.writeSetting(kSettingsApp, kSettingsSection, kSettingsKey, std::to_string(Index));
    pChangeLang(w, Index);
}

int Read_Stored_Lang(Workbench& w) {
    std::string v = w.desktop.readSetting(kSettingsApp, kSettingsSection, kSettingsKey);
    return v == "1" ? 1 : 0;
}

} // namespace veltro
