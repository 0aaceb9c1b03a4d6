// What a student sees of a rung: black wires and black symbol strokes on
// white at every zoom step, never the grey of a stroke split over two pixels.

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/main_window.h"
#include "editor/plane_view.h"
#include "editor/zoom_steps.h"

namespace veltro {
namespace {

TEST(CrispDrawing, TheRowThroughACoilIsBlackAndWhiteOnlyAtEveryZoomStep) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.resize(900, 700);
    win.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
    win.openPath(QStringLiteral(VELTRO_EXAMPLES "/seal-in.trv"));
    const Circuit& c = win.bench().c;
    int coil = 0;
    for (int i = 1; i <= c.k_top(); ++i)
        if (c.k_in_use(i) && c.k_info[static_cast<std::size_t>(i)].k_type == kContactor) coil = i;
    ASSERT_NE(coil, 0);
    const ImageCtl& img = c.k[coil];
    for (const double zoom : kZoomSteps) {
        SCOPED_TRACE(zoom);
        win.view()->setZoom(zoom);
        win.syncFromCore();
        HScroll1_Change(win.bench(), static_cast<int>(img.Left) - 2); // the coil in view
        win.syncFromCore();
        const QImage shot = win.view()->grab().toImage();
        const QPointF left = win.view()->unitsToPixels(img.Left - 1, img.Top + 1);
        const QPointF right = win.view()->unitsToPixels(img.Left + img.Width + 1, img.Top + 1);
        const int y = static_cast<int>(std::floor(left.y()));
        ASSERT_LT(right.x(), shot.width());
        int black = 0;
        for (int x = static_cast<int>(left.x()); x < static_cast<int>(right.x()); ++x) {
            const QColor px = shot.pixelColor(x, y);
            const bool plain = px == QColor(Qt::black) || px == QColor(Qt::white);
            EXPECT_TRUE(plain) << "x " << x << " is " << px.name().toStdString();
            black += px == QColor(Qt::black);
        }
        EXPECT_GT(black, 0);
    }
}

} // namespace
} // namespace veltro

namespace veltro {
namespace {

// A view wider and taller than the surface's hundred units (a maximised
// window on a large screen) shows the white, gridded surface to its edges.
TEST(DrawingSurface, FillsAViewLargerThanItself) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.resize(1500, 1250);
    win.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
    ASSERT_GT(win.view()->width(), 1100);
    ASSERT_GT(win.view()->height(), 1050);
    const QImage shot = win.view()->grab().toImage();
    const QPoint beyond[] = {{1055, 505}, {505, 1035}, {1085, 1045}};
    for (QPoint at : beyond) {
        EXPECT_EQ(shot.pixelColor(at), QColor(Qt::white)) << at.x() << "," << at.y();
        EXPECT_EQ(shot.pixelColor(at.x(), 1040), QColor(240, 240, 240)) << "grid at x " << at.x();
    }
}

} // namespace
} // namespace veltro
