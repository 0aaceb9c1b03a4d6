// The printed pictures and the page as the printer and the files get them,
// read back and checked with tolerant pixel counts (fonts differ between
// machines, so no pixel-exact goldens).

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "editor/ladder_painter.h"
#include "page_checks.h"
#include "print/page_painter.h"
#include "print/print_commands.h"
#include "print/print_layout.h"
#include "print/qt_page_output.h"

namespace veltro {
namespace {

using test::coloured;
using test::count;
using test::dark;
using test::Page;
using test::pdfPage;
using test::render;

// Two renderings are compared: the print picture, and the ladder as the editor paints it. Colour
// and grid are checked on the first alone, the start button's symbol on both.
TEST(PrintPicture, TheControlCircuitIsInkOnWhiteWithTheScreensSymbols) {
    test::PrintFixture f;
    const ControlPicture pic = Draw_Control_Picture(f.w.c, f.w.texts());
    const QImage print = render(
        QSize(320, 320), [&](QPainter& p) { paintControlPicture(p, pic, QRectF(0, 0, 320, 320)); });
    // No run, selection or lamp colours, however the screen shows them now.
    EXPECT_EQ(count(print, print.rect(), coloured), 0);
    // No grid: the empty band between the lamp rung and the title stays white.
    EXPECT_EQ(count(print, QRect(40, 240, 240, 50), [](QRgb c) { return qGray(c) < 250; }), 0);
    // Only a minimum of ink is asked for, since the title's exact pixels depend on the font.
    EXPECT_GT(count(print, QRect(100, 290, 120, 20), dark), 10) << "the title";

    // The start button's symbol is the screen's, pixel for pixel (within
    // the anti-aliasing of two renderings).
    const QImage screen = render(QSize(1000, 1000), [&](QPainter& p) {
        // The options keep their defaults, and the box below relies on those giving ten pixels a
        // unit from the top left, like the print.
        LadderPaintOptions o;
        paintLadder(p, f.w, o);
    });
    const ImageCtl& start = f.w.c.k[f.start];
    // One box serves both images: units times ten, 20 pixels square, so 400 pixels are compared.
    const QRect box(static_cast<int>(start.Left * 10), static_cast<int>(start.Top * 10), 20, 20);
    int differ = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            differ += dark(print.pixel(x, y)) != dark(screen.pixel(x, y)) ? 1 : 0;
    // Asked for as well as the match, because two empty boxes would also agree.
    EXPECT_GT(count(print, box, dark), 20);
    // At most 8 of the 400 pixels, 2 percent, may fall on different sides of the dark threshold.
    EXPECT_LE(differ, 8);
}

TEST(PrintPicture, TheMotorCircuitIsInkOnWhiteWithoutItsRotorMarker) {
    test::Started s;
    s.w.motor.motor_type = 3;
    const MotorCircuitPicture pic = Draw_Motor_Picture(s.w.motor, s.w.texts());
    const QImage img = render(
        QSize(229, 264), [&](QPainter& p) { paintMotorPicture(p, pic, QRectF(0, 0, 229, 264)); });
    EXPECT_EQ(count(img, img.rect(), coloured), 0) << "the green rotor marker or a live colour";
    // The upper 244 rows hold the circuit and the last 20 the title, so each is counted apart and
    // one cannot make up for the other.
    EXPECT_GT(count(img, QRect(0, 0, 229, 244), dark), 300);
    EXPECT_GT(count(img, QRect(60, 244, 110, 20), dark), 10) << "the title";
}

// A component dragged past the right rail is cut off where the picture ends,
// 2 units right of the rail; nothing of it reaches the rest of the page.
TEST(PrintPicture, WithoutAMotorCircuitThePageHoldsOnlyTheControlCircuitCutAtItsEdge) {
    test::PrintFixture f;
    // Added before Button_Print, which takes the pictures the page is painted from. The picture is
    // 32 units wide, so a component 2 units wide at column 31 is cut through its middle.
    f.b.component(kContactor, 31, 10, "K9");
    PrintState& d = f.w.print;
    Button_Print(d, PrintSource{f.w.c, f.w.motor, f.w.texts()});
    const QImage img = render(QSize(588, 812), [&](QPainter& p) { paintPage(p, d, 1.0 / 15); });
    const QRect control = Page::place(d.comand_img, 1.0 / 15);
    // Equal counts over the whole page and inside the picture mean that no dark pixel lies outside
    // it.
    EXPECT_EQ(count(img, img.rect(), dark), count(img, control, dark));
    EXPECT_GT(count(img, control, dark), 100);
    // The cut component shows its left half inside the picture's last column.
    EXPECT_GT(count(img, QRect(control.right() - 10, control.top() + 100, 10, 20), dark), 0);
}

// The parameters are the format and whether the page is landscape. Each test gets its own folder,
// so the fixed file name never meets an earlier result.
class SavedPage : public ::testing::TestWithParam<std::tuple<PageFormat, bool>> {
  protected:
    QTemporaryDir dir;
};

// Saves the page, reads the file back as an image and works out where the page should lie on it.
// The branches differ in paper size, scale and origin, and then hand these to the same check of
// the two pictures.
TEST_P(SavedPage, OpensAgainWithBothPicturesWhereTheDialogShowsThem) {
    const auto [format, landscape] = GetParam();
    Page page(landscape);
    QtPageOutput out(page.f.w.texts(), nullptr);
    // The name has no extension, so the format comes from the argument to save, and the BMP and
    // PNG readers below are told theirs.
    const std::string path = dir.filePath(QStringLiteral("page")).toStdString();
    const OutputResult r = out.save(page.d, format, 150, path);
    ASSERT_EQ(r.status, OutputResult::Done) << r.reason;
    const QString file = QString::fromStdString(path);
    // The page in the dialog's pixels, one for 15 twips.
    const QSize canvas(page.d.page_width, page.d.page_height);
    switch (format) {
    case PageFormat::Bmp: {
        QImage img(file, "BMP");
        EXPECT_EQ(img.size(), canvas);
        EXPECT_EQ(img.pixel(0, 0), qRgb(255, 255, 255));
        // A BMP is the bare page without paper margins, so the origin stays at the top left and
        // the scale is the dialog's.
        page.expectPictures(img, 1.0 / 15);
        break;
    }
    case PageFormat::Png: {
        // A4 at the dpi chosen, with the page inside 10 mm margins as in the PDF.
        QImage img(file, "PNG");
        // About 5.91 pixels a millimetre, which makes A4 1240 by 1754 pixels in portrait.
        const double per_mm = 150 / 25.4;
        const QSizeF paper = (landscape ? QSizeF(297, 210) : QSizeF(210, 297)) * per_mm;
        EXPECT_EQ(img.width(), qRound(paper.width()));
        EXPECT_EQ(img.height(), qRound(paper.height()));
        // PNG stores its resolution as whole dots per metre, so 150 dpi, 5905.5 a metre, cannot
        // come back exactly.
        EXPECT_NEAR(img.dotsPerMeterX() * 0.0254, 150, 0.5);
        const double margin = 10 * per_mm;
        // Given the area inside the margins, this yields the scale in pixels per twip and the
        // page's top left, the two values that expectPictures needs.
        const PaperPlacement at =
            Page_On_Paper(page.d.page_width_twips(), page.d.page_height_twips(), margin, margin,
                          paper.width() - 2 * margin, paper.height() - 2 * margin);
        page.expectPictures(img, at.scale, QPointF(at.left, at.top));
        break;
    }
    case PageFormat::Svg: {
        // A4 at 96 dpi: 210 x 297 mm in the document, drawn in its pixels.
        QSvgRenderer svg(file);
        ASSERT_TRUE(svg.isValid());
        const double per_mm = 96 / 25.4;
        const QSizeF mm = landscape ? QSizeF(297, 210) : QSizeF(210, 297);
        // 210 mm come to 793.7 pixels and 297 mm to 1122.5, rounded to 794 and 1123.
        const QSize paper(qRound(mm.width() * per_mm), qRound(mm.height() * per_mm));
        EXPECT_EQ(svg.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(paper)));
        const double margin = 10 * per_mm;
        const PaperPlacement at =
            Page_On_Paper(page.d.page_width_twips(), page.d.page_height_twips(), margin, margin,
                          paper.width() - 2 * margin, paper.height() - 2 * margin);
        // The image has the size of the view box, so one unit of the document is one pixel and the
        // placement needs no further scaling.
        page.expectPictures(render(paper, [&](QPainter& p) { svg.render(&p); }), at.scale,
                            QPointF(at.left, at.top));
        break;
    }
    case PageFormat::Pdf: {
        // A4 at 72 dpi with 10 mm margins; the page fills the area at one scale.
        const QImage img = pdfPage(file, 72);
        const QSizeF paper = landscape ? QSizeF(841.89, 595.28) : QSizeF(595.28, 841.89);
        // The paper's size in points is not whole but the image's is, hence the tolerance.
        EXPECT_NEAR(img.width(), paper.width(), 1.5);
        const double margin = 10 / 25.4 * 72;
        const PaperPlacement at =
            Page_On_Paper(page.d.page_width_twips(), page.d.page_height_twips(), margin, margin,
                          paper.width() - 2 * margin, paper.height() - 2 * margin);
        page.expectPictures(img, at.scale, QPointF(at.left, at.top));
        break;
    }
    }
}

// Gives names such as PdfLandscape. The table is indexed by the format's numeric value, so it must
// follow the order of the enum and grow with it; the test framework also needs the names to be
// unique and free of spaces and punctuation.
std::string formatName(const ::testing::TestParamInfo<SavedPage::ParamType>& info) {
    const char* const names[] = {"Bmp", "Pdf", "Png", "Svg"};
    return std::string(names[static_cast<int>(std::get<0>(info.param))]) +
           (std::get<1>(info.param) ? "Landscape" : "Portrait");
}

// Four formats in two orientations: eight tests.
INSTANTIATE_TEST_SUITE_P(Formats, SavedPage,
                         ::testing::Combine(::testing::Values(PageFormat::Bmp, PageFormat::Png,
                                                              PageFormat::Svg, PageFormat::Pdf),
                                            ::testing::Bool()),
                         formatName);

// An export renames a whole file over its target: over a pipe or a device
// node it would put a regular file in its place. Links are followed there.
TEST(PrintedPage, EveryFormatRefusesAPipeOrADeviceNodeThroughLinksToo) {
    Page page;
    QTemporaryDir dir;
    QtPageOutput out(page.f.w.texts(), nullptr);
    const auto at = [&](const char* name) {
        return dir.filePath(QLatin1String(name)).toStdString();
    };
    // Nobody reads from this pipe, and opening one for writing normally waits for a reader, so a
    // save that tried it could hang here instead of failing.
    ASSERT_EQ(mkfifo(at("pipe").c_str(), 0600), 0);
    // The targets are relative and resolve against the folder the link is in, not the working
    // directory.
    ASSERT_EQ(symlink("pipe", at("link").c_str()), 0);
    ASSERT_EQ(symlink("link", at("link-to-link").c_str()), 0);
    std::vector<std::string> names = {"pipe", "link", "link-to-link"};
    // Only where this user may make one: a node like /dev/null's.
    if (mknod(at("node").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) names.push_back("node");
    for (PageFormat format : {PageFormat::Bmp, PageFormat::Png, PageFormat::Pdf, PageFormat::Svg}) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name + " as format " + std::to_string(static_cast<int>(format)));
            // The link names go through the same call, so a refusal has to come from what the link
            // finally leads to.
            const OutputResult r = out.save(page.d, format, 72, at(name.c_str()));
            EXPECT_EQ(r.status, OutputResult::Failed);
            EXPECT_EQ(r.reason, "Not a regular file");
        }
    }
    struct stat st {};
    // After all the attempts the pipe must still be a pipe, not a regular file renamed over it.
    ASSERT_EQ(stat(at("pipe").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // Four names mean that the device node could be made; otherwise there is none to look at.
    if (names.size() == 4) {
        ASSERT_EQ(lstat(at("node").c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
    // System makes the listing include pipes and device nodes, and Hidden shows names that start
    // with a dot. An equal count means no temporary file was left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
              static_cast<int>(names.size()));
}

// The printer writes a PDF, so the same painting path can be read back without a device.
TEST(PrintedPage, AQPrinterPageHoldsBothPicturesAtTheirPlacesInEitherOrientation) {
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape);
        QTemporaryDir dir;
        Page page(landscape);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
        const OutputResult r = QtPageOutput::printOn(printer, page.d, page.f.w.texts());
        ASSERT_EQ(r.status, OutputResult::Done) << r.reason;
        const QImage img = pdfPage(printer.outputFileName(), 72);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.width() > img.height(), landscape);
        // The printer's own margins count here, not a fixed 10 mm. The rectangle is in points,
        // which are the pixels of an image made at 72 dpi.
        const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
        const PaperPlacement at =
            Page_On_Paper(page.d.page_width_twips(), page.d.page_height_twips(), area.left(),
                          area.top(), area.width(), area.height());
        page.expectPictures(img, at.scale, QPointF(at.left, at.top));
    }
}

// "Print..." opens the system's dialog on the layout's orientation; an
// orientation picked there is the paper's, and a refusal prints nothing.
TEST(PrintedPage, TheOrientationChosenInThePrintDialogStands) {
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape);
        QTemporaryDir dir;
        Page page(landscape);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("chosen.pdf")));
        // Plays the user in the dialog: it checks the orientation it is offered, picks the other
        // one and accepts by returning true.
        auto flip = [&](QPrinter& p) {
            EXPECT_EQ(p.pageLayout().orientation() == QPageLayout::Landscape, landscape)
                << "the dialog shows the layout's orientation";
            p.setPageOrientation(landscape ? QPageLayout::Portrait : QPageLayout::Landscape);
            return true;
        };
        const OutputResult r = QtPageOutput::printChosen(printer, page.d, page.f.w.texts(), flip);
        ASSERT_EQ(r.status, OutputResult::Done) << r.reason;
        const QImage img = pdfPage(printer.outputFileName(), 72);
        ASSERT_FALSE(img.isNull());
        // The paper follows the choice, so a landscape layout comes out on portrait paper and the
        // other way round.
        EXPECT_EQ(img.width() > img.height(), !landscape);

        // A new printer with its own file, so neither the flipped orientation nor the finished PDF
        // can affect the refusal's check.
        QPrinter refused(QPrinter::HighResolution);
        refused.setOutputFormat(QPrinter::PdfFormat);
        refused.setOutputFileName(dir.filePath(QStringLiteral("refused.pdf")));
        EXPECT_EQ(QtPageOutput::printChosen(refused, page.d, page.f.w.texts(),
                                            [](QPrinter&) { return false; })
                      .status,
                  OutputResult::Cancelled);
        // A refusal has to come back before painting starts, so not even an empty file appears.
        EXPECT_FALSE(QFileInfo::exists(refused.outputFileName()));
    }
}

TEST(PrintedPage, FailuresComeBackWithAReason) {
    Page page;
    QTemporaryDir dir;
    QtPageOutput out(page.f.w.texts(), nullptr);
    // The folder "gone" is never created, so neither this file nor the printer's below can be
    // opened.
    const std::string missing_folder = dir.filePath(QStringLiteral("gone/page.bmp")).toStdString();
    OutputResult r = out.save(page.d, PageFormat::Bmp, 0, missing_folder);
    EXPECT_EQ(r.status, OutputResult::Failed);
    EXPECT_FALSE(r.reason.empty());
    // The failed save must not create the folder to make room for its file.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(missing_folder)));

    // The target is the temporary folder itself, which exists but cannot be replaced by a file.
    r = out.save(page.d, PageFormat::Png, 300, dir.path().toStdString());
    EXPECT_EQ(r.status, OutputResult::Failed);
    EXPECT_EQ(r.reason, "it is a folder");

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("gone/printed.pdf")));
    r = QtPageOutput::printOn(printer, page.d, page.f.w.texts());
    EXPECT_EQ(r.status, OutputResult::Failed);
    // Only a part of the message is compared, which leaves the rest of its wording free.
    EXPECT_NE(r.reason.find("did not take the page"), std::string::npos) << r.reason;
}

} // namespace
} // namespace veltro
