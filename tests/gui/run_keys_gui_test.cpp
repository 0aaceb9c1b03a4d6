// The run without a mouse: F5 runs, Tab moves the focus ring over the
// push-buttons in rung order, Space holds the focused one while held, Enter
// latches it as the right button does, Shift+F5 stops.

#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/document_commands.h"
#include "app/main_window.h"
#include "app/run_controls.h"
#include "app/run_keys.h"
#include "editor/plane_view.h"

namespace veltro {
namespace {

std::string Name_Of(Workbench& w, int k) {
    return k ? w.c.Label1[k].Caption : std::string("-");
}

struct KeyRun : ::testing::Test {
    QTemporaryDir settings;
    MainWindow win{settings.path()};
    Workbench& w = win.bench();

    void open(const char* lesson) {
        win.resize(1000, 650);
        ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/" + lesson));
        win.syncFromCore();
        win.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
        win.activateWindow();
    }
    QWidget* keys() { return QApplication::focusWidget() ? QApplication::focusWidget() : &win; }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(keys(), k, mods);
    }
    // Tabs until the ring is on `name`; the names passed on the way.
    std::vector<std::string> tabTo(const std::string& name) {
        std::vector<std::string> seen;
        for (int n = 0; n < 12 && Name_Of(w, w.c.focus_ring) != name; ++n) {
            key(Qt::Key_Tab);
            seen.push_back(Name_Of(w, w.c.focus_ring));
        }
        return seen;
    }
    int state(const std::string& name, int type) {
        for (int i = 1; i <= w.c.k_top(); ++i)
            if (w.c.k_in_use(i) && w.c.Label1[i].Caption == name &&
                w.c.k_info[static_cast<std::size_t>(i)].k_type == type)
                return w.c.k_info[static_cast<std::size_t>(i)].state;
        ADD_FAILURE() << "no " << name;
        return 0;
    }
};

TEST_F(KeyRun, SealInByKeysOnly) {
    open("seal-in.trv");
    RunControls* run = win.runControls();
    EXPECT_TRUE(run->startAction()->isEnabled());
    EXPECT_FALSE(run->stopAction()->isEnabled());
    key(Qt::Key_Tab);
    EXPECT_EQ(w.c.focus_ring, 0) << "Tab outside a run moves no ring";

    key(Qt::Key_F5);
    ASSERT_EQ(w.running, -1);
    EXPECT_EQ(w.c.focus_ring, 0) << "no component has the focus when the run starts";
    EXPECT_FALSE(run->startAction()->isEnabled());
    key(Qt::Key_F5);
    EXPECT_EQ(w.running, -1) << "F5 in a run does not stop it";

    tabTo("S1");
    ASSERT_EQ(Name_Of(w, w.c.focus_ring), "S1");
    QTest::keyPress(keys(), Qt::Key_Space);
    EXPECT_EQ(state("S1", kStartButton), -1) << "Space holds the button";
    EXPECT_EQ(state("K1", kContactor), -1);
    QTest::keyRelease(keys(), Qt::Key_Space);
    EXPECT_EQ(state("S1", kStartButton), 0);
    EXPECT_EQ(state("K1", kContactor), -1) << "K1 seals itself in";

    tabTo("S0");
    ASSERT_EQ(Name_Of(w, w.c.focus_ring), "S0");
    key(Qt::Key_Space);
    EXPECT_EQ(state("K1", kContactor), 0) << "the stop button drops K1";

    key(Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(w.running, 0);
    EXPECT_EQ(w.c.focus_ring, 0) << "the ring goes with the run";
}

TEST_F(KeyRun, EnterLatchesAndTabWhileSpaceIsHeldReleasesTheFirst) {
    open("jog-and-run.trv");
    key(Qt::Key_F5);
    ASSERT_EQ(w.running, -1);
    const std::vector<int> order = Operable_Components(w.c);
    ASSERT_GE(order.size(), 3u);
    // Shift+Tab from no focus goes to the last, Tab past the last to the first.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w.c.focus_ring, order.back());
    key(Qt::Key_Tab);
    EXPECT_EQ(w.c.focus_ring, order.front());

    tabTo("S1");
    ASSERT_EQ(Name_Of(w, w.c.focus_ring), "S1");
    key(Qt::Key_Return);
    EXPECT_EQ(state("S1", kStartButton), -1) << "Enter latches the button";
    key(Qt::Key_Return);
    EXPECT_EQ(state("S1", kStartButton), 0) << "a second Enter lets it go";

    QTest::keyPress(keys(), Qt::Key_Space);
    EXPECT_EQ(state("S1", kStartButton), -1);
    key(Qt::Key_Tab);
    QTest::keyRelease(keys(), Qt::Key_Space);
    EXPECT_EQ(state("S1", kStartButton), 0) << "the button Space pressed is the one let go";
}

int Named(Workbench& w, const std::string& name) {
    for (int i = 1; i <= w.c.k_top(); ++i)
        if (w.c.k_in_use(i) && w.c.k[i].Visible && w.c.Label1[i].Caption == name) return i;
    return 0;
}

std::vector<std::string> Order(Workbench& w) {
    std::vector<std::string> names;
    for (int k : Operable_Components(w.c))
        names.push_back(Name_Of(w, k));
    return names;
}

// Rung by rung from the top, left to right, whatever order the components
// were placed in; a component a little lower in a rung is still of that rung.
TEST(RunFocusOrder, RungByRungLeftToRight) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    Workbench& w = win.bench();
    ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/seal-in.trv"));
    EXPECT_EQ(Order(w), (std::vector<std::string>{"S0", "S1", "K1"}));
    ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/jog-and-run.trv"));
    EXPECT_EQ(Order(w), (std::vector<std::string>{"S0", "S1", "K1", "S2"}));

    // K1 moved left of S0 and a little down stays in S0's rung, first.
    ImageCtl& s0 = w.c.k[Named(w, "S0")];
    ImageCtl& k1 = w.c.k[Named(w, "K1")];
    k1.Left = s0.Left - k1.Width - 1;
    k1.Top = s0.Top + s0.Height / 4;
    EXPECT_EQ(Order(w), (std::vector<std::string>{"K1", "S0", "S1", "S2"}));
    // Moved below everything, it comes last.
    k1.Top = 200;
    EXPECT_EQ(Order(w), (std::vector<std::string>{"S0", "S1", "S2", "K1"}));
}

} // namespace
} // namespace veltro
