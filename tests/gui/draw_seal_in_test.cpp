// The seal-in circuit drawn from an empty document with real mouse and key
// events, as a student draws it: placed from the tool bar, named by typing,
// wired terminal to terminal, to the rails and onto wires; saved, opened
// again, run and operated.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/document_commands.h"
#include "app/main_window.h"
#include "app/undo_commands.h"
#include "editor/editor_boxes.h"
#include "editor/plane_view.h"
#include "modal_closer.h"

namespace veltro {
namespace {

void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class Student {
  public:
    explicit Student(MainWindow& win) : win_(win), view_(win.view()) {}

    void mouse(QEvent::Type type, float x, float y, bool held) {
        const QPointF at = view_->unitsToPixels(x, y);
        const Qt::MouseButtons buttons = held ? Qt::LeftButton : Qt::NoButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, view_->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view_, &e);
    }
    // The pointer rests long enough for the hover timer to see it.
    void rest(float x, float y, bool held = false) {
        mouse(QEvent::MouseMove, x, y, held);
        Wait(140);
        mouse(QEvent::MouseMove, x, y, held);
    }
    void click(float x, float y) {
        mouse(QEvent::MouseButtonPress, x, y, true);
        mouse(QEvent::MouseButtonRelease, x, y, false);
    }
    // One press, drag and release for each leg of `points` after the first.
    void wire(std::initializer_list<QPointF> points) {
        const QPointF* at = points.begin();
        for (const QPointF* p = at + 1; p != points.end(); at = p++) {
            rest(static_cast<float>(at->x()), static_cast<float>(at->y()));
            mouse(QEvent::MouseButtonPress, static_cast<float>(at->x()),
                  static_cast<float>(at->y()), true);
            rest(static_cast<float>(p->x()), static_cast<float>(p->y()), true);
            mouse(QEvent::MouseButtonRelease, static_cast<float>(p->x()),
                  static_cast<float>(p->y()), false);
        }
    }
    int place(int type, int left, int top) {
        win_.toolbarAction(kTbFirstComponent + type - 1)->trigger();
        const int k = win_.bench().ed.placed_k;
        rest(static_cast<float>(left) + 0.5f, static_cast<float>(top) + 0.5f);
        click(static_cast<float>(left) + 0.5f, static_cast<float>(top) + 0.5f);
        return k;
    }
    void clickName(int k) {
        const LabelCtl& l = win_.bench().c.Label1[k];
        click(l.Left + l.Width / 2, l.Top + l.Height / 2);
        Wait(10);
    }
    void name(int k, const char* text) {
        clickName(k);
        QLineEdit* box = win_.editorBoxes()->nameBox();
        ASSERT_TRUE(box->isVisible());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    void link(int k) {
        clickName(k);
        QComboBox* list = win_.editorBoxes()->coilList();
        ASSERT_TRUE(list->isVisible());
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        rest(50, 50);
        click(50, 50); // the focus goes to the drawing, which commits the list
    }

  private:
    MainWindow& win_;
    PlaneView* view_;
};

TEST(DrawOnScreen, TheSealInCircuitFromAnEmptyDocumentToARun) {
    QTemporaryDir dir;
    MainWindow win(dir.path());
    win.resize(900, 650);
    win.show();
    win.activateWindow();
    Workbench& w = win.bench();
    Student s(win);
    test::ModalCloser boxes;

    const int stop = s.place(kStopButton, 6, 4);
    const int start = s.place(kStartButton, 12, 4);
    const int coil = s.place(kContactor, 22, 4);
    const int seal = s.place(kOpenSwitch, 12, 8);
    const int lamp = s.place(kLamp, 22, 12);
    s.name(stop, "S0");
    s.name(start, "S1");
    s.name(coil, "K1");
    s.link(seal);
    s.name(lamp, "H1");
    EXPECT_EQ(w.c.Label1[coil].Caption, "K1");
    EXPECT_EQ(w.c.Label1[seal].Caption, "K1");

    s.wire({{5.85, 5}, {3.1, 5}});     // stop to the left rail
    s.wire({{8.15, 5}, {11.85, 5}});   // stop to start
    s.wire({{14.15, 5}, {21.85, 5}});  // start to the coil
    s.wire({{24.15, 5}, {30.1, 5}});   // the coil to the right rail
    s.wire({{11.85, 9}, {10, 5}});     // the seal-in contact onto the wire before start
    s.wire({{14.15, 9}, {16, 5}});     // and onto the wire after it
    s.wire({{21.85, 13}, {18, 5}});    // the lamp beside the coil
    s.wire({{24.15, 13}, {30.1, 13}}); // to the right rail
    ASSERT_EQ(w.ed.drawing, 0);
    int junctions = 0;
    for (int n = 1; n <= kMaxJunctions; ++n)
        junctions += w.c.nd_in_use(n) ? 1 : 0;
    EXPECT_EQ(junctions, 3);
    EXPECT_EQ(w.ed.rung_y_max, 13);

    const std::string path = (dir.path() + "/seal-in.trv").toStdString();
    w.doc.file_path = path;
    ASSERT_TRUE(Button_Save(w));
    if (qEnvironmentVariableIsSet("VELTRO_KEEP_SEAL_IN"))
        QFile::copy(QString::fromStdString(path), qEnvironmentVariable("VELTRO_KEEP_SEAL_IN"));
    {
        MainWindow again(dir.path());
        ASSERT_EQ(Load_Circuit_File(again.bench(), path), std::nullopt);
        EXPECT_EQ(Snapshot_Text(again.bench()), Snapshot_Text(w));
    }

    win.toolbarAction(kTbRun)->trigger();
    ASSERT_EQ(w.running, -1) << boxes.texts.join("\n").toStdString();
    s.click(13, 5); // the start button
    Wait(250);
    EXPECT_EQ(w.c.k_info[coil].state, -1) << "the seal-in contact holds K1";
    EXPECT_EQ(w.c.k_info[lamp].state, -1);
    s.click(7, 5); // the stop button
    Wait(250);
    EXPECT_EQ(w.c.k_info[coil].state, 0);
    EXPECT_EQ(w.c.k_info[lamp].state, 0);
    win.toolbarAction(kTbRun)->trigger();
    EXPECT_EQ(w.running, 0);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("\n").toStdString();
}

} // namespace
} // namespace veltro
