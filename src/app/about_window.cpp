/*
 * Shows a borderless tool window in front of the main window, with a painted banner, the version,
 * two buttons and credits that scroll inside a clipping child widget. showCentred starts each
 * showing: it fills in the text, resets the scroll state and starts the 200 ms timer, whose tick
 * advances that state and moves the credits label to match. A key press, a mouse press on the
 * window or the OK button leads to closeEvent, which stops the timer and activates the main
 * window. Sizes are written in twips and turned into pixels by px.
 */
#include "app/about_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "app/app_texts.h"
#include "app/workbench.h"
#include "editor/symbols.h"
#include "model/desktop.h"

namespace veltro {

namespace {

// 1440 twips make an inch, so 15 to the pixel means 96 dots per inch.
constexpr double kTwipsPerPixel = 15.0;

} // namespace

AboutWindow::AboutWindow(Desktop& desktop, QWidget* main_window)
    // A tool window of the main window: the window manager keeps it in front.
    : QWidget(main_window, Qt::Tool | Qt::FramelessWindowHint), desktop_(desktop),
      main_window_(main_window) {
    // Closing just hides the window, so showCentred can show the same object again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(px(6000), px(5280));
    version_ = new QLabel(QStringLiteral("Version %1.%2.%3")
                              .arg(kVersionMajor)
                              .arg(kVersionMinor)
                              .arg(kVersionRevision),
                          this);
    version_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    version_->setStyleSheet("color: white; font-weight: bold;");
    version_->setGeometry(px(2400), px(780), px(3360), px(300));
    band_ = new QWidget(this);
    // 3700 is the lowest place the credits get, and the 800 twips beyond it keep their first lines
    // visible there: 3300 twips in all, or 220 pixels.
    band_->setGeometry(px(240), px(1200), px(5520), px(3700 - 1200 + 800));
    // Mouse presses over the credits pass through to the window and close it too.
    band_->setAttribute(Qt::WA_TransparentForMouseEvents);
    descr_ = new QLabel(band_);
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
    // Adding a half before the cut rounds to the nearest pixel: 1300 twips give 86.67, which
    // becomes 87. This holds for values of zero or more.
    return static_cast<int>(twips / kTwipsPerPixel + 0.5);
}

void AboutWindow::showCentred(int lang) {
    descr_->setText(QString::fromStdString(App_Text(AppText::AboutCredits, lang)));
    scroll_ = AboutScroll{};
    descr_->move(0, px(scroll_.descr_top - 1200));
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    // The window takes the focus itself so that a key press reaches keyPressEvent and not a
    // button.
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
            // A program that is found but does not start is passed over and the next one tried;
            // the first that starts ends the search.
            if (desktop_.startProgram(*path, {})) return;
        }
    }
    desktop_.message("System Information Is Unavailable At This Time", kAppTitle);
    // The box hands the focus back to the main window; the About window was in front.
    raise();
    activateWindow();
}

void AboutWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(24, 48, 96));
    g.setColorAt(1, QColor(70, 20, 90));
    p.fillRect(rect(), g);
    // A live rung across the top: rails, a pressed start button and an energised coil.
    const double y = 24, box = 28;
    p.setPen(QPen(QColor(192, 0, 0), 3));
    p.drawLine(QPointF(16, 8), QPointF(16, 40));
    p.drawLine(QPointF(width() - 16, 8), QPointF(width() - 16, 40));
    // With a width of 400 the boxes centre on 120 and 280, and the wires stop 14 pixels short of
    // each centre, at the box edges.
    const double x1 = width() * 0.3, x2 = width() * 0.7;
    p.setPen(QPen(QColor(255, 0, 255), 2));
    p.drawLine(QPointF(16, y), QPointF(x1 - box / 2, y));
    p.drawLine(QPointF(x1 + box / 2, y), QPointF(x2 - box / 2, y));
    p.drawLine(QPointF(x2 + box / 2, y), QPointF(width() - 16, y));
    for (auto [x, picture] : {std::pair{x1, 14}, std::pair{x2, 11}}) {
        QRectF r(x - box / 2, y - box / 2, box, box);
        p.setBrush(QColor(255, 255, 255, 235));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(r.adjusted(-2, -2, 2, 2), 3, 3);
        paintComponentPicture(p, r, picture);
    }
    QFont f = font();
    f.setPointSize(20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(16, 42, width() / 2.0, 36), Qt::AlignLeft | Qt::AlignVCenter,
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
