#pragma once
// Closes every modal box that opens while it lives and keeps their texts, so
// gui tests can go through code that asks the user something.

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace veltro::test {

class ModalCloser {
  public:
    ModalCloser() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                if (on_box) on_box();
                box->done(QMessageBox::Ok);
            } else if (QWidget* other = QApplication::activeModalWidget()) {
                other->close();
            }
        });
        timer_.start();
    }
    QStringList texts;
    // Runs while a box is open, before it is closed.
    std::function<void()> on_box;

  private:
    QTimer timer_;
};

} // namespace veltro::test
