// PNG pages are painted and written band by band; the picture must be the
// one painting the whole page at once gives, pixel for pixel.

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "page_checks.h"
#include "print/page_painter.h"
#include "print/png_bands.h"
#include "print/qt_page_output.h"

namespace veltro {
namespace {

using test::Page;

// The page on A4 at `dpi`, painted whole, as the PNG was made before bands.
QImage Whole_A4(const Page& page, int dpi) {
    const double per_mm = dpi / 25.4;
    const bool portrait = page.d.portrait != 0;
    const double w = (portrait ? 210 : 297) * per_mm, h = (portrait ? 297 : 210) * per_mm;
    const double margin = 10 * per_mm;
    QImage img(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)),
               QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const PaperPlacement at = Page_On_Paper(page.d.page_width_twips(), page.d.page_height_twips(),
                                            margin, margin, w - 2 * margin, h - 2 * margin);
    paintPage(p, page.d, at.scale, QPointF(at.left, at.top));
    return img;
}

// The largest difference in grey between two pictures of one size.
int Most_Apart(const QImage& a, const QImage& b) {
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            most = std::max(most, std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))));
    return most;
}

TEST(PngBands, ASavedPageIsThePagePaintedWhole) {
    QImageReader::setAllocationLimit(512); // MB: a page at 600 dpi is 139 MB
    for (const bool landscape : {false, true})
        for (const int dpi : {150, 600}) {
            SCOPED_TRACE(::testing::Message()
                         << (landscape ? "landscape" : "portrait") << " at " << dpi << " dpi");
            Page page(landscape);
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("page.png"));
            QtPageOutput out(page.f.w.texts(), nullptr);
            const OutputResult r = out.save(page.d, PageFormat::Png, dpi, path.toStdString());
            ASSERT_EQ(r.status, OutputResult::Done) << r.reason;
            const QImage saved(path, "PNG");
            ASSERT_FALSE(saved.isNull());
            EXPECT_FALSE(saved.hasAlphaChannel());
            EXPECT_EQ(saved.dotsPerMeterX(), std::lround(dpi / 0.0254));
            EXPECT_EQ(saved.dotsPerMeterY(), saved.dotsPerMeterX());
            EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB32) == Whole_A4(page, dpi));
        }
}

// Bands of any height, down to one row and past the picture's own, give the
// picture painted whole: nothing is lost, doubled or shifted where two bands
// meet. Only a wide anti-aliased slant may come out a few greys apart.
TEST(PngBands, TheBandHeightDoesNotShowInThePicture) {
    struct Case {
        const char* what;
        std::function<void(QPainter&)> paint;
        int greys_apart;
    };
    const QLineF slant(QPointF(3.3, 2.7), QPointF(116.2, 94.1));
    const Case cases[] = {
        {"a hairline slant", [&](QPainter& p) { p.drawLine(slant); }, 0},
        {"an aliased slant",
         [&](QPainter& p) {
             p.setRenderHint(QPainter::Antialiasing, false);
             p.drawLine(slant);
         },
         0},
        {"an ellipse", [](QPainter& p) { p.drawEllipse(QRectF(20.5, 30.25, 61, 41)); }, 0},
        {"text", [](QPainter& p) { p.drawText(QPointF(10, 60), QStringLiteral("K1 Ş")); }, 0},
        {"a thin red bar", [](QPainter& p) { p.fillRect(QRectF(70, 10, 30, 0.5), Qt::red); }, 0},
        {"a wide slant",
         [&](QPainter& p) {
             p.setPen(QPen(Qt::black, 1.5));
             p.drawLine(slant);
         },
         4},
    };
    const QSize size(120, 97);
    for (const Case& c : cases) {
        auto paint = [&](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setClipRect(QRectF(1, 1, 118, 95), Qt::IntersectClip); // as on a page
            p.setPen(QPen(Qt::black, 0));
            c.paint(p);
        };
        QImage whole(size, QImage::Format_RGB32);
        whole.fill(Qt::white);
        {
            QPainter p(&whole);
            paint(p);
        }
        for (const int rows : {1, 7, 32, 97, 500}) {
            SCOPED_TRACE(::testing::Message() << c.what << ", " << rows << " rows a band");
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QString reason;
            ASSERT_TRUE(Write_Png_In_Bands(buffer, size, 3937, paint, reason, rows))
                << reason.toStdString();
            const QImage read =
                QImage::fromData(buffer.data(), "PNG").convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(read.size(), size);
            EXPECT_LE(Most_Apart(read, whole), c.greys_apart);
            if (c.greys_apart == 0) {
                EXPECT_TRUE(read == whole);
            }
        }
    }
}

TEST(PngBands, AWriteThatFailsSaysSo) {
    QBuffer closed; // never opened: every write fails
    QString reason;
    EXPECT_FALSE(Write_Png_In_Bands(
        closed, QSize(10, 10), 3937, [](QPainter&) {}, reason));
    EXPECT_FALSE(reason.isEmpty());
    reason.clear();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(Write_Png_In_Bands(
        buffer, QSize(0, 10), 3937, [](QPainter&) {}, reason));
    EXPECT_FALSE(reason.isEmpty());
}

} // namespace
} // namespace veltro
