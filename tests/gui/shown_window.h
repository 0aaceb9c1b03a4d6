#pragma once
// A main window shown and active, as the tests with real mouse and key events
// need it, on a temporary settings folder.

#include <QApplication>
#include <QPoint>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "editor/plane_view.h"

namespace veltro::test {

class ShownWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        win.resize(900, 650);
        win.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
        win.activateWindow();
        QApplication::setActiveWindow(&win);
        // On a display without a window manager activation may lag behind.
        (void)QTest::qWaitForWindowActive(&win, 2000);
    }
    // The pixel of the view at grid point (x, y).
    QPoint px(float x, float y) const { return win.view()->unitsToPixels(x, y).toPoint(); }

    QTemporaryDir settings;
    MainWindow win{settings.path()};
};

} // namespace veltro::test
