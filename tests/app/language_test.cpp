/*
 * Checks how the interface language is chosen at start, stored, and carried into menus, tool tips
 * and panels. Language 0 is English and 1 Turkish. The tests start a workbench on a fake desktop
 * and change the language either through the menu handler, whose choice must reach the settings,
 * or by calling pChangeLang directly. They then compare the texts, and make sure that a selection
 * or caption set beforehand survives the change.
 */
#include <gtest/gtest.h>

#include "app/language.h"
#include "support/bench_fixture.h"

namespace veltro {
namespace {

TEST(Language, StartsInEnglishWithoutAStoredSetting) {
    test::Started s;
    EXPECT_EQ(s.w.cur_lang, 0);
    EXPECT_TRUE(s.w.ui.menus.mnuHelpLangSel[0].Checked);
    EXPECT_FALSE(s.w.ui.menus.mnuHelpLangSel[1].Checked);
    EXPECT_EQ(s.w.ui.help_file, "/opt/veltro/Help/veltro_en.html");
    EXPECT_EQ(s.w.ui.menus.mnuFile.Caption, "&File");
    EXPECT_EQ(s.w.ui.menus.mnuHelpContents.Caption, "&Help\tF1");
    EXPECT_EQ(s.w.ui.menus.mnuHelpTutorial.Caption, "&Tutorial");
    EXPECT_EQ(s.w.ui.Caption, "Veltro 1.0 - New File");
}

// The stored text has to be exactly "1" to give Turkish. A leading space, as in " 1", or a number
// without a language, such as "2", falls back to English.
TEST(Language, StoredValueChoosesTheLanguageAndAnythingElseIsEnglish) {
    struct Case {
        const char* stored;
        int lang;
    } cases[] = {{"1", 1}, {"0", 0}, {"2", 0}, {"tr", 0}, {" 1", 0}, {"-1", 0}};
    for (const Case& c : cases) {
        test::Started s(c.stored);
        EXPECT_EQ(s.w.cur_lang, c.lang) << c.stored;
        EXPECT_TRUE(s.w.ui.menus.mnuHelpLangSel[static_cast<std::size_t>(c.lang)].Checked);
    }
}

TEST(Language, ChoosingTurkishStoresItBeforeTheTextsChange) {
    test::Started s;
    mnuHelpLangSel_Click(s.w, 1);
    EXPECT_EQ(s.desk.settings["Veltro/Lang/Lang"], "1");
    EXPECT_EQ(s.w.ui.menus.mnuFile.Caption, "&Dosya");
    EXPECT_EQ(s.w.ui.menus.mnuHelpAbout.Caption, "Veltro &Hakkında");
    EXPECT_TRUE(s.w.ui.menus.mnuHelpLangSel[1].Checked);
    EXPECT_FALSE(s.w.ui.menus.mnuHelpLangSel[0].Checked);
    EXPECT_EQ(s.w.ui.help_file, "/opt/veltro/Help/veltro_tr.html");
    // The untitled caption is only stored; a titled window keeps its caption.
    EXPECT_EQ(s.w.untitled_caption, "Veltro 1.0 - Yeni Dosya");
    EXPECT_EQ(s.w.ui.Caption, "Veltro 1.0 - New File");

    // A second start that shares nothing with the first but its settings, so the language can have
    // come from there alone. This window is captioned after the language is known, hence the
    // Turkish title.
    test::FakeDesktop next_start;
    next_start.settings = s.desk.settings;
    Workbench again(next_start);
    again.Form_Load();
    EXPECT_EQ(again.cur_lang, 1);
    EXPECT_EQ(again.ui.Caption, "Veltro 1.0 - Yeni Dosya");
}

// Button positions count from 1 and include the separators, so a text list that forgot them would
// shift the tips: position 7 is the contactor because 1 and 6 are separators.
TEST(Language, ToolTipsSkipSeparators) {
    test::Started s;
    struct Tip {
        int position;
        const char* english;
        const char* turkish;
    } tips[] = {{2, "New File", "Yeni Dosya"},
                {5, "Print", "Yazdır"},
                {7, "Contactor", "Kontaktör"},
                {16, "Lamp", "Lamba"},
                {18, "Delate", "Sil"},
                {20, "Run", "Çalıştır"},
                {22, "Motor Circuit", "Motor Devresi"}};
    for (const Tip& t : tips)
        EXPECT_EQ(s.w.ui.button(t.position).ToolTipText, t.english);
    for (int sep : {1, 6, 17, 19, 21})
        EXPECT_EQ(s.w.ui.button(sep).ToolTipText, "");
    pChangeLang(s.w, 1);
    for (const Tip& t : tips)
        EXPECT_EQ(s.w.ui.button(t.position).ToolTipText, t.turkish);
}

TEST(Language, PanelsFollowTheLanguageAndKeepTheirState) {
    test::Started s;
    MotorPanel& p = s.w.motor.M_option;
    EXPECT_EQ(p.label3.Caption, ""); // nothing selected yet
    ASSERT_EQ(p.List1.items.size(), 10u);
    // Set directly, with no click handler run, so the description in label3 must be filled in by
    // the language change itself.
    p.List1.ListIndex = 4;
    // The tool tips expected for Label8 below are those that go with this caption.
    p.Label8.Caption = " >> ";
    pChangeLang(s.w, 1);
    // Translating the list's items must not lose the selected one.
    EXPECT_EQ(p.List1.ListIndex, 4);
    EXPECT_EQ(p.label3.Caption, "Yıldız-Üçgen Kontrolör. ");
    EXPECT_EQ(p.Label8.ToolTipText, "Ayarları Göster");
    EXPECT_EQ(p.Label9.Caption, ": : M o t o r   D e v r e s i : :");
    EXPECT_EQ(p.Command1_Caption, "Tamam");
    EXPECT_EQ(s.w.ed.Color_panel.Label10[2].Caption, "Yeşil");
    EXPECT_EQ(s.w.print.Image2_ToolTip[2], "BMP Olarak Kaydet");
    // Switching back shows that the English texts are set again and not merely present from the
    // start.
    pChangeLang(s.w, 0);
    EXPECT_EQ(p.Label8.ToolTipText, "Show Options Panel");
    EXPECT_EQ(s.w.ed.Color_panel.Label10[2].Caption, "Green ");
    EXPECT_EQ(s.w.print.Image1_ToolTip[0], "Portrait");
    EXPECT_EQ(s.w.print.Caption, "Print Preview");
}

} // namespace
} // namespace veltro
