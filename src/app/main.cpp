#include <QApplication>
#include <QStringList>
#include <QTimer>

#include "app/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltro"));
    veltro::MainWindow window;
    window.show();
    // A circuit file given as the argument opens as Open would, without the dialog.
    QStringList args = QApplication::arguments();
    if (args.size() > 1) {
        QString path = args.at(1);
        QTimer::singleShot(0, &window, [&window, path] { window.openPath(path); });
    }
    return QApplication::exec();
}
