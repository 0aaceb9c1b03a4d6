#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/main_window.h"
#include "editor/plane_view.h"
#include "motor/motor_diagram_painter.h"
#include "motor/motor_panel.h"
#include "motor/motor_panel_widget.h"

namespace veltro {
namespace {

void Mouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

class MotorPanelWidgetTest : public ::testing::Test {
  protected:
    QTemporaryDir settings;
    MainWindow win{settings.path()};
    Workbench& w = win.bench();
    PlaneView* view = win.view();
    MotorPanelWidget* panel = win.motorPanel();

    void SetUp() override {
        win.resize(1000, 700);
        win.show();
        w.ed.Combo1.items = {"K1", "K2", "K3"};
    }
    QRect expected_geometry() const {
        const MotorPanel& p = w.motor.M_option;
        const QPointF at = view->unitsToPixels(p.Left, p.Top);
        return {at.toPoint(), QSize(int(std::lround(p.Width * view->pxPerUnit())),
                                    int(std::lround(p.Height * view->pxPerUnit())))};
    }
};

TEST_F(MotorPanelWidgetTest, FloatsOnTheSurfaceAndFollowsItsScrollAndZoom) {
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->parentWidget(), view);
    win.toolbarAction(kTbMotor)->trigger();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry(), expected_geometry());
    EXPECT_EQ(panel->size(), QSize(385, 289)); // 5775 x 4335 twips at 96 dpi
    EXPECT_EQ(panel->pos(), QPoint(320, 16));  // two units right of the right rail

    view->setZoom(2);
    EXPECT_EQ(panel->size(), QSize(770, 578));
    EXPECT_EQ(panel->geometry(), expected_geometry());
    view->setZoom(1);
    w.ui.plane_left = -5; // the surface scrolled five units
    win.syncFromCore();
    EXPECT_EQ(panel->pos(), QPoint(270, 16));
}

TEST_F(MotorPanelWidgetTest, ListsAndButtonsDriveTheCore) {
    win.toolbarAction(kTbMotor)->trigger();
    panel->circuitList()->setCurrentRow(4); // as a click on the star-delta item does
    EXPECT_EQ(w.motor.M_option.List1.ListIndex, 4);
    EXPECT_EQ(w.motor.M_option.label3.Caption, "Star - Delta controller. ");
    for (int s = 0; s < 3; ++s)
        EXPECT_TRUE(panel->slotList(s)->isVisible()) << s;
    ASSERT_EQ(panel->slotList(1)->count(), 3);
    panel->slotList(1)->activated(2);
    EXPECT_EQ(w.motor.M_option.Combo2[1].ListIndex, 2);
    EXPECT_EQ(w.motor.motor_type, 0);

    panel->okButton()->click();
    EXPECT_EQ(w.motor.motor_type, 4);
    EXPECT_EQ(w.motor.motor_k_label[1], "K3");
    // OK collapses: only the picture and the title bar stay in view.
    EXPECT_EQ(panel->width(), int(std::lround(23.9 * 10)));
    EXPECT_GE(panel->circuitList()->parentWidget()->x(), panel->width());

    panel->circuitList()->setCurrentRow(2);
    EXPECT_FALSE(panel->slotList(1)->isVisible());
    panel->cancelButton()->click();
    EXPECT_EQ(panel->circuitList()->currentRow(), 4);
    EXPECT_TRUE(panel->slotList(2)->isVisible());
}

TEST_F(MotorPanelWidgetTest, TitleBarDragAndToggle) {
    win.toolbarAction(kTbMotor)->trigger();
    QWidget* bar = panel->titleBar();
    const QPoint before = panel->pos();
    Mouse(bar, QEvent::MouseButtonPress, QPointF(20, 10), Qt::LeftButton);
    Mouse(bar, QEvent::MouseMove, QPointF(35, 40), Qt::LeftButton); // 15 and 30 px
    EXPECT_FLOAT_EQ(w.motor.M_option.Left, 32 + 1.5f);
    EXPECT_FLOAT_EQ(w.motor.M_option.Top, 1.6f + 3);
    EXPECT_EQ(panel->pos(), before + QPoint(15, 30));

    QWidget* toggle = panel->toggle();
    EXPECT_EQ(toggle->toolTip(), "Hide Options Panel");
    Mouse(toggle, QEvent::MouseMove, QPointF(3, 3), Qt::NoButton);
    EXPECT_EQ(w.motor.M_option.Label8.BackColor, colors::kLightGrey);
    Mouse(toggle, QEvent::MouseButtonPress, QPointF(3, 3), Qt::LeftButton);
    Mouse(toggle, QEvent::MouseButtonRelease, QPointF(3, 3), Qt::NoButton);
    EXPECT_EQ(w.motor.M_option.Label8.Caption, " >> ");
    EXPECT_EQ(toggle->toolTip(), "Show Options Panel");
    // The toggle stays in the title bar's right corner, 70 twips from the edge.
    EXPECT_NEAR(toggle->geometry().right() + 1, panel->width() - 70 / 15.0, 1.0);
}

TEST_F(MotorPanelWidgetTest, TheShownPictureTurnsRedWhereCurrentFlows) {
    w.motor.motor_type = 2;
    Show_Motor(w, true);
    win.syncFromCore();
    // Circuit 2's R conductor between its contact and the motor, x 1400 twips.
    const QPoint on_conductor(int(std::lround(1400 / 15.0)), int(std::lround(1800 / 15.0)));
    QImage shot = panel->picture()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(on_conductor), QColor(0, 0, 0));
    w.motor.motor_k_state[0] = -1;
    Update_Motor(w);
    win.syncFromCore();
    shot = panel->picture()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(on_conductor), QColor(255, 0, 0));
}

// The circuit list is narrower than its longest names; shortened to fit, the
// entries must still be told apart ("(1)" from "(2)"), and each tells its full
// name in its tip.
TEST_F(MotorPanelWidgetTest, EveryCircuitOfTheListCanBeToldApart) {
    win.toolbarAction(kTbMotor)->trigger();
    QListWidget* list = panel->circuitList();
    ASSERT_EQ(list->count(), 10);
    const int room = list->viewport()->width() -
                     2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) - 4;
    QSet<QString> shown;
    for (int i = 0; i < list->count(); ++i) {
        const QString full = list->item(i)->text();
        EXPECT_EQ(list->item(i)->toolTip().toStdString(), full.toStdString());
        shown.insert(list->fontMetrics().elidedText(full, list->textElideMode(), room));
    }
    EXPECT_EQ(shown.size(), 10);
}

// The star-delta terminal box is dotted all round: its left edge, like its
// top, shows single dots at screen size, never dashes.
// The whole name of every circuit reads in the list, in either language,
// without a tip: a long name wraps within the list's width.
TEST_F(MotorPanelWidgetTest, EveryCircuitNameReadsWholeInBothLanguages) {
    Show_Motor(w, true);
    win.syncFromCore();
    auto* list = panel->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    for (int lang : {0, 1}) {
        SCOPED_TRACE(lang);
        Menu_Click(w, lang == 0 ? MenuCommand::HelpLangEnglish : MenuCommand::HelpLangTurkish);
        win.syncFromCore();
        QApplication::processEvents();
        const QFontMetrics fm(list->font());
        const int room = list->viewport()->width();
        for (int i = 0; i < list->count(); ++i) {
            const QString name = list->item(i)->text();
            const QRect item = list->visualItemRect(list->item(i));
            const QRect needs =
                fm.boundingRect(QRect(0, 0, room - 8, 10000), Qt::TextWordWrap, name);
            EXPECT_GE(item.height(), needs.height()) << name.toStdString();
            EXPECT_LE(item.width(), room) << name.toStdString();
        }
    }
}

// Collapsed after a file is opened, the panel's only way back to its options
// is the toggle: it must stand out from the title bar as something to press.
TEST_F(MotorPanelWidgetTest, TheCollapsedToggleLooksLikeAButton) {
    w.motor.motor_type = 2;
    Show_Motor(w, true);
    Min_m_option(w);
    win.syncFromCore();
    QWidget* toggle = panel->toggle();
    const QImage look = toggle->grab().toImage();
    int bright = 0, dark_edge = 0;
    for (int y = 0; y < look.height(); ++y)
        for (int x = 0; x < look.width(); ++x) {
            const QColor c = look.pixelColor(x, y);
            bright += c.red() > 220 && c.green() > 150 && c.blue() < 110; // the accent
            dark_edge += c.lightness() < 90;
        }
    EXPECT_GT(bright, look.width() * look.height() / 3) << "no accent to find it by";
    EXPECT_GT(dark_edge, 0);
    // During a run it cannot be pressed and shows no accent.
    win.toolbarAction(kTbRun)->trigger();
    win.syncFromCore();
    const QImage locked = toggle->grab().toImage();
    bright = 0;
    for (int y = 0; y < locked.height(); ++y)
        for (int x = 0; x < locked.width(); ++x) {
            const QColor c = locked.pixelColor(x, y);
            bright += c.red() > 220 && c.green() > 150 && c.blue() < 110;
        }
    EXPECT_EQ(bright, 0);
}

TEST(MotorDiagramPainter, TheTerminalBoxIsDottedOnEveryEdge) {
    MotorState m;
    QImage shot(229, 244, QImage::Format_RGB32);
    shot.fill(Qt::white);
    {
        QPainter p(&shot);
        paintMotorDiagram(p, m, 4, QRectF(0, 0, 229, 244));
    }
    auto dark = [&](int x, int y) { return qGray(shot.pixel(x, y)) < 128; };
    // The box spans 380 to 1740 twips across and 1470 to 2470 down: 15 twips a pixel.
    auto longest_run = [&](bool column, int at, int from, int to) {
        int run = 0, longest = 0, inked = 0;
        for (int i = from; i <= to; ++i) {
            const bool d = column ? dark(at, i) : dark(i, at);
            run = d ? run + 1 : 0;
            inked += d;
            longest = std::max(longest, run);
        }
        return std::pair{longest, inked};
    };
    auto edge = [&](bool column, int near, int from, int to) {
        std::pair<int, int> best{0, 0};
        for (int at = near - 1; at <= near + 1; ++at) {
            auto r = longest_run(column, at, from, to);
            if (r.second > best.second) best = r;
        }
        return best;
    };
    const auto left = edge(true, 25, 102, 160);
    const auto right = edge(true, 116, 102, 160);
    const auto top = edge(false, 98, 27, 38); // left of the U conductor
    for (auto [name, e] : {std::pair{"left", left}, {"right", right}, {"top", top}}) {
        EXPECT_GE(e.second, 4) << name << " edge missing";
        EXPECT_LE(e.first, 2) << name << " edge drawn in dashes";
    }
}

// A humming motor wears sound arcs and the words along the picture's foot,
// on screen only: the print picture and a motor at rest show none of it.
TEST(MotorDiagramPainter, AHummingMotorShowsItsMarkOnScreenOnly) {
    auto orange = [](bool hums, bool on_screen, int circuit) {
        MotorState m;
        m.motor_type = circuit;
        m.hums = hums;
        m.M_option.hum_caption = "The motor hums and does not turn";
        QImage shot(229, 244, QImage::Format_RGB32);
        shot.fill(Qt::white);
        {
            QPainter p(&shot);
            MotorPaintOptions o;
            o.hum = on_screen;
            paintMotorDiagram(p, m, circuit, QRectF(0, 0, 229, 244), o);
        }
        int n = 0, foot = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                const bool hue =
                    c.red() > 150 && c.green() > 40 && c.green() < 140 && c.blue() < 90;
                n += hue;
                foot += hue && y > 244 * 3300 / 3660;
            }
        return std::pair{n, foot};
    };
    for (int circuit : {2, 4}) {
        SCOPED_TRACE(circuit);
        const auto [marked, words] = orange(true, true, circuit);
        EXPECT_GT(words, 40) << "the words";
        EXPECT_GT(marked - words, 20) << "the arcs beside the motor";
        EXPECT_EQ(orange(false, true, circuit).first, 0);
        EXPECT_EQ(orange(true, false, circuit).first, 0);
    }
}

} // namespace
} // namespace veltro
