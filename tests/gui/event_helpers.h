#pragma once
// Small helpers of the window tests: letting the event loop run for a while,
// and left-button mouse events sent to a widget at a point.

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace veltro::test {

inline void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A left-button press, move (with the button held) or release at `at`.
inline void Mouse(QWidget* target, QEvent::Type type, QPointF at) {
    QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

} // namespace veltro::test
