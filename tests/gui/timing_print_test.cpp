// The last run's timing diagram as a picture of the printed page: offered
// once a run was recorded and while the drawing is the one that ran, in the
// interface language, whole on the page under the circuit, a row of ink per
// lane, and drawn as vectors so that paper and files are sharp.

#include <QBuffer>
#include <QSvgGenerator>
#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/document_commands.h"
#include "app/run_stop.h"
#include "page_checks.h"
#include "print/page_painter.h"
#include "print/timing_painter.h"
#include "sim/run_session.h"
#include "support/bench_fixture.h"

namespace veltro::test {
namespace {

// The diagram as the page paints it, written as SVG text.
QByteArray Timing_Svg(const TimingPicture& timing) {
    QBuffer out;
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(QSize(800, 400));
    QPainter p(&svg);
    paintTimingPicture(p, timing, QRectF(0, 0, 800, 400));
    p.end();
    return out.data();
}

struct TimingOnPaper : ::testing::Test {
    explicit TimingOnPaper(const std::string& lang = "0") : st(lang) {}
    Started st;
    Workbench& w = st.w;
    PrintState& d = w.print;

    void SetUp() override {
        ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/star-delta.trv"));
    }
    // The star-delta lesson: S1 pressed, seven seconds, Stop.
    void Run_Star_Delta() {
        Button_Run(w);
        ASSERT_EQ(w.running, -1);
        Run_Press(w, 2, 1);
        Run_Release(w, 2, 1);
        Run_For(w, 7);
        Button_Run(w);
        ASSERT_EQ(w.running, 0);
    }
    void Print() { Toolbar1_ButtonClick(w, kTbPrint); }
    QImage Shot(double scale) const {
        return render(QSize(static_cast<int>(d.page_width_twips() * scale),
                            static_cast<int>(d.page_height_twips() * scale)),
                      [&](QPainter& p) { paintPage(p, d, scale); });
    }
};

TEST_F(TimingOnPaper, BeforeAnyRunTheSwitchPutsNothingOnThePage) {
    Print();
    EXPECT_EQ(d.timing_caption, "Timing diagram");
    EXPECT_EQ(d.timing.width, 0);
    Timing_Toggle(d);
    EXPECT_FALSE(d.timing_img.Visible);
    EXPECT_FALSE(d.timing_wanted);
}

TEST_F(TimingOnPaper, TheLastRunGoesUnderTheCircuitWholeWithInkInEveryLane) {
    Run_Star_Delta();
    Print();
    ASSERT_GT(d.timing.width, 0);
    EXPECT_FALSE(d.timing_img.Visible); // only when asked for
    const double scale = 0.1;
    const QRect box = Page::place(d.timing_img, scale);
    EXPECT_EQ(count(Shot(scale), box, dark), 0);

    Timing_Toggle(d);
    ASSERT_TRUE(d.timing_img.Visible);
    EXPECT_GE(d.timing_img.Top, d.comand_img.Top + d.comand_img.Height);
    ASSERT_EQ(d.timing.diagram.lanes().size(), 7u); // S0 S1 K1 KT K3 K2 M
    EXPECT_EQ(d.timing.diagram.end(), 71);
    const QImage page = Shot(scale);
    EXPECT_TRUE(page.rect().contains(box)) << "whole on the page";
    // Each lane's row, right of the names, holds the lane's line.
    const double per_px = box.width() / static_cast<double>(d.timing.paint_width);
    for (std::size_t n = 0; n < d.timing.diagram.lanes().size(); ++n) {
        const int top =
            box.top() + static_cast<int>((TimingView::kAxis + TimingView::kLane * n) * per_px);
        const QRect lane(box.left() + static_cast<int>(TimingView::kNames * per_px) + 2, top,
                         box.width() / 2, static_cast<int>(TimingView::kLane * per_px));
        EXPECT_GT(count(page, lane, coloured), 5) << "lane " << n;
    }

    // With the parts list on the page first, the diagram goes under it.
    Timing_Toggle(d);
    Parts_Toggle(d);
    Timing_Toggle(d);
    EXPECT_GE(d.timing_img.Top, d.parts_img.Top + d.parts_img.Height);
    // A second look at the dialog keeps the choice and the place.
    const float top = d.timing_img.Top;
    Print();
    EXPECT_TRUE(d.timing_img.Visible);
    EXPECT_EQ(d.timing_img.Top, top);
}

TEST_F(TimingOnPaper, ItIsDrawnAsVectorsWithTheNamesAsText) {
    Run_Star_Delta();
    Print();
    Timing_Toggle(d);
    const QByteArray text = Timing_Svg(d.timing);
    EXPECT_TRUE(text.contains("K3"));
    EXPECT_TRUE(text.contains("Timing Diagram"));
    EXPECT_FALSE(text.contains("<image")) << "no bitmap in it";
}

TEST_F(TimingOnPaper, AfterAnEditOfTheDrawingTheLastRunIsNoLongerOffered) {
    Run_Star_Delta();
    Print();
    Timing_Toggle(d);
    ASSERT_TRUE(d.timing_img.Visible);
    Dialog_Unload(d);
    w.history.checkpoint(CircuitFileData{});
    Print();
    EXPECT_EQ(d.timing.width, 0);
    EXPECT_FALSE(d.timing_img.Visible);
}

struct TimingOnPaperInTurkish : TimingOnPaper {
    TimingOnPaperInTurkish() : TimingOnPaper("1") {}
};

TEST_F(TimingOnPaperInTurkish, TheSwitchTheTitleAndTheSecondsAreTurkish) {
    Run_Star_Delta();
    Print();
    EXPECT_EQ(d.timing_caption, "Zamanlama diyagramı");
    EXPECT_EQ(d.timing.title, "Zamanlama Diyagramı");
    EXPECT_TRUE(Timing_Svg(d.timing).contains(" sn")) << "the axis in seconds, Turkish";
}

} // namespace
} // namespace veltro::test
