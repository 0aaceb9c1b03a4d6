/*
 * Checks the print dialog's commands: printing, saving the page in four formats, and fitting it on
 * paper. A Dialog opens the dialog from the toolbar of a started window, with a fake desktop and a
 * fake page output in place of the user and the printer. A test first scripts their answers, then
 * calls a command with the environment, and last reads what the fakes recorded. The rule
 * throughout is that a finished job closes the dialog, while a failure or a cancel keeps it open,
 * and only a failure gives a message.
 */
#include "print/print_commands.h"

#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/language.h"
#include "fake_page_output.h"
#include "print/print_layout.h"
#include "support/bench_fixture.h"

namespace veltro {
namespace {

// The order of the members matters: desk and d refer into s, and env is built from all of them, so
// s has to come first and env last.
struct Dialog {
    test::Started s;
    test::FakeDesktop& desk = s.desk;
    PrintState& d = s.w.print;
    test::FakePageOutput out;
    PrintEnv env{d, s.w.texts(), desk, out};
    Dialog() {
        // Chosen before the dialog opens, so that the page has a motor picture as well; a test
        // below expects to see it.
        s.w.motor.motor_type = 1;
        Toolbar1_ButtonClick(s.w, kTbPrint);
    }
    // Stays in force for every later save of this Dialog, until save_result is set again.
    void failSave(const char* reason) { out.save_result = {OutputResult::Failed, reason}; }
};

TEST(PrintButton, PrintsInTheChosenOrientationOnTheDefaultPrinterAndCloses) {
    for (int landscape = 0; landscape <= 1; ++landscape) {
        Dialog t;
        // Index 0 picks portrait and 1 landscape. The page records portrait as -1 for true and 0
        // for false, so compare with those and not with 1.
        Image1_MouseDown(t.d, landscape);
        Image2_MouseUp(t.env, 1);
        // Comparing the whole list checks two things at once: one print was made, and it did not
        // ask for the printer dialog.
        ASSERT_EQ(t.out.printed, std::vector<bool>{false}) << "no printer selection dialog";
        EXPECT_EQ(t.out.printed_portrait.front(), landscape ? 0 : -1);
        EXPECT_FALSE(t.d.Visible);
        EXPECT_TRUE(t.desk.messages.empty());
    }
}

TEST(PrintButton, AFailureSaysWhyAndKeepsTheDialogOpen) {
    Dialog t;
    t.out.print_result = {OutputResult::Failed, "the printer \"Office\" did not take the page"};
    Image2_MouseUp(t.env, 1);
    ASSERT_EQ(t.desk.messages.size(), 1u);
    EXPECT_EQ(t.desk.messages[0].text,
              "Cannot print: the printer \"Office\" did not take the page");
    EXPECT_EQ(t.desk.messages[0].title, "Veltro");
    // The page stays up with its pictures, so the user can try again or save it instead.
    EXPECT_TRUE(t.d.Visible);
    EXPECT_TRUE(t.d.motor_img.Visible);
}

TEST(PrintButton, TheSystemsPrintDialogOnlyWhenAskedAndItsCancelIsSilent) {
    Dialog t;
    t.out.print_result = {OutputResult::Cancelled, ""};
    Print_Choose(t.env);
    EXPECT_EQ(t.out.printed, std::vector<bool>{true});
    EXPECT_TRUE(t.desk.messages.empty());
    EXPECT_TRUE(t.d.Visible);
    // A default result stands for success, so the same command now closes the dialog.
    t.out.print_result = {};
    Print_Choose(t.env);
    EXPECT_FALSE(t.d.Visible);
}

TEST(PrintButton, WithoutAPrinterItOffersThePdfFile) {
    struct Case {
        int answer;
        std::optional<std::string> name;
        std::size_t saved;
        bool open_after;
    };
    // Only Yes followed by a file name saves anything. In the third row the user agrees but then
    // cancels the file dialog, which must leave the dialog open just as No does.
    const Case cases[] = {
        {kAnswerNo, std::nullopt, 0, true},
        {kAnswerCancel, std::nullopt, 0, true},
        {kAnswerYes, std::nullopt, 0, true}, // then the file dialog is cancelled
        {kAnswerYes, "/tmp/sheet", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Dialog t;
        t.out.has_printer = false;
        t.desk.answers = {c.answer};
        t.desk.save_names = {c.name};
        // The ordinary print button: the command itself finds that there is no printer and asks.
        Image2_MouseUp(t.env, 1);
        ASSERT_EQ(t.desk.prompts.size(), 1u);
        EXPECT_EQ(t.desk.prompts[0].text,
                  "No printer is set up on this computer. Save the page as a PDF file instead?");
        EXPECT_TRUE(t.out.printed.empty());
        ASSERT_EQ(t.out.saved.size(), c.saved);
        if (c.saved) {
            EXPECT_EQ(t.out.saved[0].format, PageFormat::Pdf);
            EXPECT_EQ(t.out.saved[0].path, "/tmp/sheet.pdf");
        }
        EXPECT_EQ(t.d.Visible, c.open_after);
        EXPECT_TRUE(t.desk.messages.empty());
    }
}

TEST(SaveButtons, NamesGetTheirFormatsExtension) {
    struct Case {
        PageFormat format;
        int dpi;
        const char* typed;
        const char* written;
    };
    // Only a dot inside the last part of the path, and not at its start, begins an extension: the
    // one in the folder "/w.v2" and the one of ".hidden" do not count. Case is ignored, so
    // "sheet.PDF" is kept as typed.
    const Case cases[] = {
        {PageFormat::Bmp, 0, "/w/page", "/w/page.bmp"},
        {PageFormat::Bmp, 0, "/w/page.bmp", "/w/page.bmp"},
        {PageFormat::Pdf, 0, "/w/sheet", "/w/sheet.pdf"},
        {PageFormat::Pdf, 0, "/w/sheet.PDF", "/w/sheet.PDF"},
        {PageFormat::Png, 600, "/w.v2/sheet", "/w.v2/sheet.png"},
        {PageFormat::Png, 150, "/w/.hidden", "/w/.hidden.png"},
        {PageFormat::Svg, 0, "sheet", "sheet.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Dialog t;
        t.desk.save_names = {std::string(c.typed)};
        // BMP has its own button, index 2, and the others go through Save_Page; both have to treat
        // names alike.
        if (c.format == PageFormat::Bmp)
            Image2_MouseUp(t.env, 2);
        else
            Save_Page(t.env, c.format, c.dpi);
        ASSERT_EQ(t.out.saved.size(), 1u);
        EXPECT_EQ(t.out.saved[0].format, c.format);
        EXPECT_EQ(t.out.saved[0].dpi, c.dpi);
        EXPECT_EQ(t.out.saved[0].path, c.written);
        // The file dialog adds it first, so that it asks about the right file.
        const char* suffixes[] = {"bmp", "pdf", "png", "svg"};
        // Uses the format as an index, so the suffixes above have to stand in the order of
        // PageFormat's values.
        EXPECT_EQ(t.desk.save_suffixes,
                  std::vector<std::string>{suffixes[static_cast<int>(c.format)]});
        EXPECT_FALSE(t.d.Visible) << "a finished save closes the dialog";
    }
}

TEST(SaveButtons, ACancelledFileDialogIsSilentAndLeavesThePageAsItWas) {
    Dialog t;
    // Drags the control picture first, so that a cancel that put the page back to its starting
    // layout would show in the position checks at the end.
    Picture_MouseDown(t.d, PagePictureId::Control, 0, 0);
    Picture_MouseMove(t.d, PagePictureId::Control, kPrintLeftButton, 30, 15);
    Picture_MouseUp(t.d, PagePictureId::Control);
    // One answer for each of the two saves below: no name at all, and an empty name. Both count as
    // a cancel.
    t.desk.save_names = {std::nullopt, std::string()};
    Image2_MouseUp(t.env, 2);
    Save_Page(t.env, PageFormat::Svg);
    EXPECT_TRUE(t.out.saved.empty());
    EXPECT_TRUE(t.desk.messages.empty());
    EXPECT_TRUE(t.d.Visible);
    EXPECT_EQ(t.d.comand_img.Left, 300);
    EXPECT_EQ(t.d.comand_img.Top, 1005);
}

TEST(SaveButtons, AFailedWriteSaysWhereAndWhyInTheCurrentLanguage) {
    struct Case {
        int lang;
        const char* expected;
    };
    // In Turkish the path comes before the verb and the system's reason is translated too, so the
    // message cannot be built by appending parts in a fixed order.
    const Case cases[] = {
        {0, "Cannot save \"/ro/page.bmp\": Permission denied."},
        {1, "\"/ro/page.bmp\" kaydedilemiyor: Erişim izni yok."},
    };
    for (const Case& c : cases) {
        Dialog t;
        // The environment was built before this switch, so the Turkish message also shows that it
        // follows the current language.
        pChangeLang(t.s.w, c.lang);
        t.failSave("Permission denied");
        t.desk.save_names = {std::string("/ro/page.bmp")};
        Image2_MouseUp(t.env, 2);
        ASSERT_EQ(t.desk.messages.size(), 1u);
        EXPECT_EQ(t.desk.messages[0].text, c.expected);
        EXPECT_TRUE(t.d.Visible);
    }
}

TEST(SaveButtons, APercentSignInTheNameIsNoPlaceholder) {
    Dialog t;
    t.failSave("No such file or directory");
    // The name looks like the message's own placeholders. Filling in the path and then searching
    // the result for %2 would put the reason into the file name.
    t.desk.save_names = {std::string("/x/%2 %1.bmp")};
    Image2_MouseUp(t.env, 2);
    ASSERT_EQ(t.desk.messages.size(), 1u);
    EXPECT_EQ(t.desk.messages[0].text, "Cannot save \"/x/%2 %1.bmp\": No such file or directory.");
}

TEST(PaperPlacement, ThePageFillsThePrintableAreaAtOneScale) {
    struct Case {
        double page_w, page_h, left, top, area_w, area_h;
        double scale;
    };
    // The scale is the smaller of the two ratios. In the second row 4410 / 8820 = 0.5 and 12180 /
    // 12180 = 1, so 0.5 wins; in the third 24360 / 12180 = 2 and 8820 / 8820 = 1, so 1 wins. An
    // area without size gives scale 0.
    const Case cases[] = {
        {8820, 12180, 0, 0, 8820, 12180, 1.0},   // the same size
        {8820, 12180, 10, 20, 4410, 12180, 0.5}, // width bounds
        {12180, 8820, 0, 0, 24360, 8820, 1.0},   // height bounds
        {8820, 12180, 0, 0, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        PaperPlacement p = Page_On_Paper(c.page_w, c.page_h, c.left, c.top, c.area_w, c.area_h);
        EXPECT_DOUBLE_EQ(p.scale, c.scale);
        // The page keeps to the area's top left corner and is not centred: in the second row it
        // fills only half the height, yet its top stays at 20.
        EXPECT_DOUBLE_EQ(p.left, c.left);
        EXPECT_DOUBLE_EQ(p.top, c.top);
    }
}

} // namespace
} // namespace veltro
