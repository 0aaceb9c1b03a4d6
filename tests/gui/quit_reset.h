#pragma once
// Ending the program (Exit, the close box) tells every event loop of the
// thread to quit, and later loops would return at once. A short run of the
// application's own loop clears that, so the tests after it work as before.

#include <QCoreApplication>
#include <QTimer>

namespace veltro::test {

inline void ClearQuit() {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

} // namespace veltro::test
