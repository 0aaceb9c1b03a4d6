// Printing end to end through CUPS. scripts/cups_print_test.sh runs these
// against a private CUPS server: first with no server (no printer at all),
// then with one whose default printer writes each job to a file.

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

#include "../gui/page_checks.h"
#include <QPrinter>
#include <QPrinterInfo>

#include "print/qt_page_output.h"

namespace veltro {
namespace {

TEST(NoPrinter, NoCupsServerMeansNoPrinter) {
    test::Page page;
    QtPageOutput out(page.f.w.texts(), nullptr);
    EXPECT_FALSE(out.printerAvailable());
    const OutputResult r = out.print(page.d, false);
    EXPECT_EQ(r.status, OutputResult::Failed);
    EXPECT_EQ(r.reason, "no printer is set up");
}

TEST(CupsPrinter, TheDefaultPrinterGetsThePageWithBothPictures) {
    const QString job = qEnvironmentVariable("VELTRO_CUPS_OUT");
    ASSERT_FALSE(job.isEmpty()) << "run through scripts/cups_print_test.sh";
    test::Page page(true);
    QtPageOutput out(page.f.w.texts(), nullptr);
    ASSERT_TRUE(out.printerAvailable());
    const OutputResult r = out.print(page.d, false);
    ASSERT_EQ(r.status, OutputResult::Done) << r.reason;
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(job) && waited.elapsed() < 30000)
        QThread::msleep(100);
    ASSERT_TRUE(QFileInfo::exists(job)) << "the job did not reach the printer";
    const QImage img = test::pdfPage(job, 72);
    ASSERT_FALSE(img.isNull());
    EXPECT_GT(img.width(), img.height()) << "landscape";
    // Qt's default margins on a CUPS page: read them from the same layout.
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
    const PaperPlacement at = Page_On_Paper(page.d.page_width_twips(), page.d.page_height_twips(),
                                            area.left(), area.top(), area.width(), area.height());
    page.expectPictures(img, at.scale, QPointF(at.left, at.top));
}

} // namespace
} // namespace veltro
