// Help > Help (F1) and Help > Tutorial: the page of the interface language,
// beside the program or in an installed copy's share folder, shown in the
// help window; a missing page is named in a message.

#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/language.h"
#include "app/workbench.h"
#include "support/fake_desktop.h"

namespace veltro {
namespace {

// Plays a table of situations against a fake desktop and compares the page held in
// ui.help_requested, or the one message shown, with what the row expects. A row gives the program
// folder, the files that exist and the language index, 0 for the _en pages and 1 for the _tr
// pages. Exactly one of shown and message is non-empty in each row. The second test keeps a single
// Workbench and changes the language between two requests.
struct Case {
    const char* what;
    const char* program_folder;
    std::vector<std::string> shipped;
    int lang;
    bool tutorial;
    const char* shown;   // the page the help window is asked for, or ""
    const char* message; // the message instead, or ""
};

// In the row with both copies the one in the share folder is listed first, so a lookup that took
// the first file listed would fail it. The last row ships only the English page and asks in
// Turkish: the answer is a message, not the English page.
const Case kCases[] = {
    {"nothing shipped",
     "/opt/veltro",
     {},
     0,
     false,
     "",
     "The help file \"/opt/veltro/Help/veltro_en.html\" was not found."},
    {"nothing shipped",
     "/opt/veltro",
     {},
     1,
     true,
     "",
     "\"/opt/veltro/Help/tut_tr.html\" eğitmen sayfası bulunamadı."},
    {"beside the program",
     "/opt/veltro",
     {"/opt/veltro/Help/veltro_en.html"},
     0,
     false,
     "/opt/veltro/Help/veltro_en.html",
     ""},
    {"beside the program",
     "/opt/veltro",
     {"/opt/veltro/Help/tut_en.html"},
     0,
     true,
     "/opt/veltro/Help/tut_en.html",
     ""},
    {"installed",
     "/usr/local/bin",
     {"/usr/local/share/veltro/Help/veltro_tr.html"},
     1,
     false,
     "/usr/local/share/veltro/Help/veltro_tr.html",
     ""},
    {"installed",
     "/usr/local/bin",
     {"/usr/local/share/veltro/Help/tut_tr.html"},
     1,
     true,
     "/usr/local/share/veltro/Help/tut_tr.html",
     ""},
    {"both: the copy beside the program wins",
     "/usr/local/bin",
     {"/usr/local/share/veltro/Help/veltro_en.html", "/usr/local/bin/Help/veltro_en.html"},
     0,
     false,
     "/usr/local/bin/Help/veltro_en.html",
     ""},
    {"only the other language",
     "/opt/veltro",
     {"/opt/veltro/Help/veltro_en.html"},
     1,
     false,
     "",
     "\"/opt/veltro/Help/veltro_tr.html\" yardım dosyası bulunamadı."},
};

TEST(HelpPages, TheMenuAndF1ShowThePageOfTheInterfaceLanguage) {
    for (const Case& c : kCases) {
        for (bool by_key : {false, true}) {
            // F1 asks for the help page only, so the three tutorial rows go through the menu
            // alone: five rows twice and three once make 13 runs.
            if (by_key && c.tutorial) continue;
            SCOPED_TRACE(std::string(c.what) + (by_key ? ", F1" : ", menu"));
            test::FakeDesktop desk;
            desk.folder = c.program_folder;
            desk.existing_files = c.shipped;
            // Stored before the Workbench exists, so the program starts in the row's language with
            // no menu click.
            desk.settings["Veltro/Lang/Lang"] = std::to_string(c.lang);
            Workbench w(desk);
            w.Form_Load();
            if (by_key)
                Form_KeyDown(w, kKeyF1);
            else
                Menu_Click(w, c.tutorial ? MenuCommand::HelpTutorial : MenuCommand::HelpContents);
            EXPECT_EQ(w.ui.help_requested, c.shown);
            // The first character tells an empty string from a text. The size is asserted before
            // messages[0] is read, because an empty list must end the test there.
            if (*c.message) {
                ASSERT_EQ(desk.messages.size(), 1u);
                EXPECT_EQ(desk.messages[0].text, c.message);
            } else {
                EXPECT_TRUE(desk.messages.empty());
            }
            // The page belongs in the help window, so nothing may be opened or started through the
            // desktop, whether the page was found or not.
            EXPECT_TRUE(desk.opened.empty() && desk.started.empty());
        }
    }
}

TEST(HelpPages, SwitchingTheLanguageSwitchesThePage) {
    test::FakeDesktop desk;
    // No folder is set here: the expected paths rely on the fake desktop's own default being
    // /opt/veltro.
    desk.existing_files = {"/opt/veltro/Help/veltro_en.html", "/opt/veltro/Help/veltro_tr.html"};
    Workbench w(desk);
    w.Form_Load();
    mnuHelpLangSel_Click(w, 1);
    Menu_Click(w, MenuCommand::HelpContents);
    EXPECT_EQ(w.ui.help_requested, "/opt/veltro/Help/veltro_tr.html");
    // Emptied so that the next check can be met only by a page that F1 itself asked for.
    w.ui.help_requested.clear();
    mnuHelpLangSel_Click(w, 0);
    Form_KeyDown(w, kKeyF1);
    EXPECT_EQ(w.ui.help_requested, "/opt/veltro/Help/veltro_en.html");
}

} // namespace
} // namespace veltro
