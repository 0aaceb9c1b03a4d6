#include "app/about_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "app/desktop.h"
#include "app/symbols.h"
#include "app/workbench.h"

namespace veltro {

namespace {

constexpr double kTwipsPerPixel = 15.0;

const char* kCredits = "Veltro teaches relay and contactor control.\n\n"
                       "Draw a ladder between the two rails,\n"
                       "press Run and operate the buttons:\n"
                       "current paths light up, coils pull in\n"
                       "their contacts, time relays count down\n"
                       "and the motor circuit comes alive.\n\n"
                       "Made for classrooms and workshops,\n"
                       "for teachers and their students.\n\n"
                       "Thank you for learning with us.";

} // namespace

AboutWindow::AboutWindow(Desktop& desktop, QWidget* main_window)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), desktop_(desktop),
      main_window_(main_window) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(px(6000), px(5280));
    version_ = new QLabel(QStringLiteral("Version %1.%2.%3")
                              .arg(kVersionMajor)
                              .arg(kVersionMinor)
                              .arg(kVersionRevision),
                          this);
    version_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    version_->setStyleSheet("color: white; font-weight: bold;");
    version_->setGeometry(px(2400), px(900), px(3360), px(300));
    band_ = new QWidget(this);
    band_->setGeometry(px(240), px(1200), px(5520), px(3700 - 1200 + 800));
    band_->setAttribute(Qt::WA_TransparentForMouseEvents);
    descr_ = new QLabel(QString::fromUtf8(kCredits), band_);
    descr_->setStyleSheet("color: white;");
    descr_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    descr_->setGeometry(0, 0, band_->width(), px(2600));
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    ok_->setGeometry(px(4500), px(4650), px(1300), px(375));
    sysinfo_ = new QPushButton(QStringLiteral("&System Info..."), this);
    sysinfo_->setGeometry(px(3050), px(4650), px(1350), px(375));
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);
    connect(sysinfo_, &QPushButton::clicked, this, &AboutWindow::startSystemInfo);
    timer_.setInterval(200);
    connect(&timer_, &QTimer::timeout, this, &AboutWindow::tick);
    tick();
    timer_.stop();
}

int AboutWindow::px(double twips) const {
    return static_cast<int>(twips / kTwipsPerPixel + 0.5);
}

void AboutWindow::showCentred() {
    scroll_ = AboutScroll{};
    descr_->move(0, px(scroll_.descr_top - 1200));
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    setFocus();
    timer_.start();
}

void AboutWindow::tick() {
    scroll_.Tick();
    // The band's top is 1200 twips: the credits vanish above it and reappear below.
    descr_->move(0, px(scroll_.descr_top - 1200));
}

const QStringList& AboutWindow::systemInfoPrograms() {
    static const QStringList kPrograms{"hardinfo",          "gnome-system-monitor",
                                       "ksysguard",         "plasma-systemmonitor",
                                       "xfce4-taskmanager", "lxtask"};
    return kPrograms;
}

void AboutWindow::startSystemInfo() {
    for (const QString& name : systemInfoPrograms()) {
        if (auto path = desktop_.findProgram(name.toStdString())) {
            if (desktop_.startProgram(*path, {})) return;
        }
    }
    desktop_.message("System Information Is Unavailable At This Time", kAppTitle);
}

void AboutWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(24, 48, 96));
    g.setColorAt(1, QColor(70, 20, 90));
    p.fillRect(rect(), g);
    // A rung of the ladder across the top, in the colours of a running circuit.
    const double u = px(150);
    QPen rail(QColor(192, 0, 0), 3);
    p.setPen(rail);
    p.drawLine(QPointF(2 * u, u), QPointF(2 * u, 6 * u));
    p.drawLine(QPointF(width() - 2 * u, u), QPointF(width() - 2 * u, 6 * u));
    p.setPen(QPen(QColor(255, 0, 255), 2));
    p.drawLine(QPointF(2 * u, 3.5 * u), QPointF(6 * u, 3.5 * u));
    p.drawLine(QPointF(8 * u, 3.5 * u), QPointF(width() - 8 * u, 3.5 * u));
    p.drawLine(QPointF(width() - 6 * u, 3.5 * u), QPointF(width() - 2 * u, 3.5 * u));
    p.fillRect(QRectF(6 * u, 2.5 * u, 2 * u, 2 * u), QColor(255, 255, 255, 230));
    paintComponentPicture(p, QRectF(6 * u, 2.5 * u, 2 * u, 2 * u), 14);
    p.fillRect(QRectF(width() - 8 * u, 2.5 * u, 2 * u, 2 * u), QColor(255, 255, 255, 230));
    paintComponentPicture(p, QRectF(width() - 8 * u, 2.5 * u, 2 * u, 2 * u), 11);
    QFont f = font();
    f.setPointSize(22);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 4.2 * u, width() - 2 * u, 2 * u), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Veltro"));
}

void AboutWindow::keyPressEvent(QKeyEvent*) {
    close();
}

void AboutWindow::mousePressEvent(QMouseEvent*) {
    close();
}

void AboutWindow::closeEvent(QCloseEvent* e) {
    timer_.stop();
    QWidget::closeEvent(e);
    if (main_window_) main_window_->activateWindow();
}

} // namespace veltro
