// The gui tests share one QApplication on the offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // VELTRO_TEST_ON_DISPLAY shows the windows on the display, for a look
    // under Xvfb; otherwise nothing reaches a screen.
    if (!qEnvironmentVariableIsSet("VELTRO_TEST_ON_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
