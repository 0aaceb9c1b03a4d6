// Writes the help's pictures and the README's screenshot from the program
// itself: each picture opens a fresh window at a fixed size in its language,
// opens the circuit it shows, runs and presses what it needs, and grabs the
// window (with any open menus painted where they stand) at one device pixel
// per pixel. Usage: help_pictures <help images folder> <screenshot path>.

#include <QApplication>
#include <QDockWidget>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/document_commands.h"
#include "app/file_menu_extras.h"
#include "app/language.h"
#include "app/lessons.h"
#include "app/main_window.h"
#include "app/run_controls.h"
#include "editor/plane_view.h"
#include "model/circuit.h"

namespace veltro {
namespace {

constexpr int kStarDelta = 5; // its place among the lessons
constexpr int kS1 = 2;        // the start button in both circuits

struct Pictures {
    QTemporaryDir settings;
    std::unique_ptr<MainWindow> win;

    void fresh(int lang, QSize size) {
        win.reset();
        win = std::make_unique<MainWindow>(settings.path());
        win->resize(size);
        pChangeLang(win->bench(), lang);
        win->syncFromCore();
        win->show();
        settle(300);
    }
    // Lets the window's timers and paints run for a while.
    static void settle(int ms = 100) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
    bool load(const char* file) {
        const std::string path = std::string(VELTRO_EXAMPLES_DIR) + "/" + file;
        if (auto error = Load_Circuit_File(win->bench(), path)) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error->c_str());
            return false;
        }
        win->syncFromCore();
        settle();
        return true;
    }
    void lesson(int index) {
        Open_Lesson(win->bench(), index);
        win->syncFromCore();
        settle();
    }
    // A lesson's file may have the panel out already; a click would put it away.
    void show_motor() {
        if (!win->bench().motor.M_option.Visible) click_toolbar(kTbMotor);
    }
    void click_toolbar(int button) {
        win->toolbarAction(button)->trigger();
        settle();
    }
    // Start pressed and let go: the coil seals itself in.
    void press_start() {
        const ImageCtl& img = win->bench().c.k[kS1];
        const QPointF at =
            win->view()->unitsToPixels(img.Left + img.Width / 2, img.Top + img.Height / 2);
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, win->view()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
            QApplication::sendEvent(win->view(), &e);
            settle(300);
        }
        settle(1500); // the motor runs up
    }
    // The tutorial's first steps: the components placed, no wire drawn yet,
    // and (before they are named) each with the caption a new one gets.
    void unwire(bool unnamed) {
        Circuit& c = win->bench().c;
        for (int i = c.l.highest(); i >= 1; --i)
            if (c.line_in_use(i)) c.Del_Line(i);
        for (int i = 1; i <= c.nd.highest(); ++i)
            if (ShapeCtl* dot = c.nd.find(i)) dot->Visible = false;
        if (unnamed)
            for (int i = 1; i <= c.Label1.highest(); ++i)
                if (LabelCtl* name = c.Label1.find(i)) name->Caption = "Label";
        win->syncFromCore();
        win->view()->repaintAll();
        settle();
    }
    // The event log wide enough for its longest lines, and taller than the
    // lesson's task that shares its side of the window.
    void widen_log() {
        QDockWidget* log = win->runControls()->logPanel();
        QList<QDockWidget*> column{log};
        QList<int> heights{330};
        for (QDockWidget* dock : win->findChildren<QDockWidget*>())
            if (dock != log && dock->isVisible() &&
                win->dockWidgetArea(dock) == win->dockWidgetArea(log)) {
                column << dock;
                heights << 200;
            }
        win->resizeDocks({log}, {420}, Qt::Horizontal);
        win->resizeDocks(column, heights, Qt::Vertical);
        settle();
    }
    QMenu* top_menu(int n) { return win->menuBar()->actions().at(n)->menu(); }
    // Opens top menu n as a click on its title does.
    QMenu* open_menu(int n) {
        win->menuBar()->setActiveAction(win->menuBar()->actions().at(n));
        settle(300);
        return top_menu(n);
    }
    // The window with the open popups painted over it where they stand.
    QPixmap grab(std::initializer_list<QMenu*> menus = {}) {
        QPixmap shot = win->grab();
        QPainter p(&shot);
        for (QMenu* m : menus)
            if (m && m->isVisible()) p.drawPixmap(win->mapFromGlobal(m->pos()), m->grab());
        return shot;
    }
};

bool Save(const QPixmap& pm, const QString& path, QRect crop = {}) {
    const QPixmap out = crop.isNull() ? pm : pm.copy(crop);
    if (out.save(path)) {
        std::printf("%s %dx%d\n", qPrintable(path), out.width(), out.height());
        return true;
    }
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// The tutorial's pictures show the tool bar and the drawing, not the menus.
QRect Below_Menus(MainWindow& win, QSize size) {
    return {QPoint(0, win.menuBar()->height()), size};
}

bool Write_All(const QString& images, const QString& screenshot) {
    Pictures s;
    bool ok = true;
    const QSize help_size(702, 484);
    for (int lang : {0, 1}) {
        const QString prefix = images + (lang == 0 ? "/en-" : "/tr-");
        s.fresh(lang, help_size);
        ok &= s.load("seal-in.trv");
        ok &= Save(s.grab(), prefix + "window.png");
        s.click_toolbar(kTbRun);
        s.press_start();
        ok &= Save(s.grab(), prefix + "running.png");

        s.fresh(lang, help_size);
        ok &= s.load("motor-direct-on-line.trv");
        s.show_motor();
        s.click_toolbar(kTbRun);
        s.press_start();
        ok &= Save(s.grab(), prefix + "motor.png");

        s.fresh(lang, QSize(900, 560));
        QMenu* file = s.open_menu(0);
        QMenu* examples = s.win->fileExtras()->examplesMenu();
        file->setActiveAction(examples->menuAction());
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(file, &right);
        s.settle(300);
        ok &= Save(s.grab({file, examples}), prefix + "menu-file.png", QRect(0, 0, 620, 380));
        file->hide();
    }

    s.fresh(0, QSize(900, 484));
    QToolBar* bar = s.win->toolbar();
    const QList<QAction*> buttons = bar->actions();
    const int used = bar->widgetForAction(buttons.back())->geometry().right() + 6;
    ok &= Save(bar->grab(), images + "/toolbar.png", QRect(0, 0, used, bar->height()));

    // Wider than the pictures, so the tool bar runs on past their edge.
    const QSize tut(680, 330), tut_window(900, 484);
    s.fresh(0, tut_window);
    ok &= Save(s.grab(), images + "/tut-empty.png", Below_Menus(*s.win, tut));
    for (bool unnamed : {true, false}) {
        s.fresh(0, tut_window);
        ok &= s.load("seal-in.trv");
        s.unwire(unnamed);
        ok &= Save(s.grab(), images + (unnamed ? "/tut-placed.png" : "/tut-named.png"),
                   Below_Menus(*s.win, tut));
    }
    s.fresh(0, tut_window);
    ok &= s.load("seal-in.trv");
    ok &= Save(s.grab(), images + "/tut-wired.png", Below_Menus(*s.win, tut));
    s.click_toolbar(kTbRun);
    s.press_start();
    ok &= Save(s.grab(), images + "/tut-running.png", Below_Menus(*s.win, tut));

    // The README's: the star-delta lesson running, switched over to delta, with
    // its task, the motor turning and the event log telling how it got there.
    s.fresh(0, QSize(1100, 640));
    s.lesson(kStarDelta);
    s.show_motor();
    s.win->runControls()->logAction()->trigger();
    s.widen_log();
    s.click_toolbar(kTbRun);
    s.press_start();
    s.settle(5000); // the time relay runs out and the motor runs on in delta
    ok &= Save(s.grab(), screenshot);
    return ok;
}

} // namespace
} // namespace veltro

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltro"));
    if (argc != 3) {
        std::fprintf(stderr, "usage: help_pictures <help images folder> <screenshot.png>\n");
        return 2;
    }
    return veltro::Write_All(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])) ? 0
                                                                                               : 1;
}
