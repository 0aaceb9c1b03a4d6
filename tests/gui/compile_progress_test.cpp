// The progress dialog of a long compile, on a fake clock: nothing for the
// first half second, then the dialog; its Cancel ends the compile.

#include <QProgressDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/compile_progress.h"
#include "app/qt_desktop.h"
#include "app/run_stop.h"
#include "gui/modal_closer.h"
#include "support/bench_fixture.h"
#include "support/circuit_generators.h"

namespace veltro {
namespace {

TEST(CompileProgress, ShowsAfterHalfASecondAndReportsCancel) {
    qint64 now = 1000;
    CompileProgress progress(
        nullptr, [&now] { return now; }, "Compiling", "Cancel");
    now += CompileProgress::kShowAfterMs - 1;
    EXPECT_FALSE(progress.cancelled());
    EXPECT_EQ(progress.dialog(), nullptr);
    now += 1;
    EXPECT_FALSE(progress.cancelled());
    ASSERT_NE(progress.dialog(), nullptr);
    EXPECT_TRUE(progress.dialog()->isVisible());
    EXPECT_EQ(progress.dialog()->labelText(), "Compiling");
    progress.dialog()->cancel();
    EXPECT_TRUE(progress.cancelled());
}

TEST(CompileProgress, CancelDuringACompileReturnsToEditMode) {
    test::Started st;
    test::CircuitBuilder cb(st.w, test::Drawn::InTables);
    test::Bank_Circuit(cb, {12, 83});
    // Every look at the clock is 100 ms later; once the dialog is up, its
    // Cancel is pressed from the event loop the compile runs.
    qint64 now = 0;
    CompileProgress* shown = nullptr;
    CompileProgress progress(
        nullptr,
        [&] {
            now += 100;
            return now;
        },
        "Compiling", "Cancel");
    shown = &progress;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (shown->dialog()) shown->dialog()->cancel();
    });
    press.start(0);
    st.w.comp.watch = &progress;
    Button_Run(st.w);
    st.w.comp.watch = nullptr;
    ASSERT_NE(progress.dialog(), nullptr);
    EXPECT_TRUE(st.w.comp.cancelled);
    EXPECT_EQ(st.w.running, 0);
    EXPECT_TRUE(st.desk.messages.empty());
    EXPECT_EQ(st.w.comp.way_count, 0);
}

TEST(GroupedWarnings, EachTextOnceWithItsCountBeforeTheNextBox) {
    QtDesktop desk;
    int lang = 0;
    desk.setLanguage([&lang] { return lang; });
    test::ModalCloser closer;
    for (int i = 0; i < 3; ++i)
        desk.note("A", "Veltro");
    desk.note("B", "Veltro");
    desk.note("A", "Veltro");
    desk.message("C", "Veltro");
    lang = 1;
    desk.note("A", "Veltro");
    desk.note("A", "Veltro");
    desk.flushNotes();
    desk.flushNotes();
    EXPECT_EQ(closer.texts, (QStringList{"A\n\n(This message came 4 times.)", "B", "C",
                                         "A\n\n(Bu ileti 2 kez yinelendi.)"}));
}

} // namespace
} // namespace veltro
