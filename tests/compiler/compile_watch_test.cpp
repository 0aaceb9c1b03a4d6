// A compile asked to stop by its watch ends as a Stop does: edit mode,
// nothing shown, nothing left of the run; the next Run starts afresh.

#include "compiler_fixture.h"
#include "support/circuit_generators.h"

namespace veltro::test {
namespace {

struct Cancel_After : CompileWatch {
    int left;
    explicit Cancel_After(int looks) : left(looks) {}
    bool cancelled() override { return --left < 0; }
};

TEST_F(CompilerTest, CancelledCompileReturnsToEditModeWithNothingChanged) {
    CircuitBuilder t{w, Drawn::InTables}; // banks of junctions beyond the surface
    Bank_Circuit(t, {12, 83});
    for (int looks : {0, 3}) {
        SCOPED_TRACE(looks);
        Cancel_After watch(looks);
        w.comp.watch = &watch;
        Button_Run(w);
        w.comp.watch = nullptr;
        EXPECT_TRUE(w.comp.cancelled);
        EXPECT_EQ(w.running, 0);
        EXPECT_EQ(texts(), std::vector<std::string>{});
        EXPECT_EQ(w.comp.way_count, 0);
        EXPECT_EQ(w.comp.net_count, 0);
        EXPECT_FALSE(w.ui.Timer2.Enabled);
        EXPECT_TRUE(w.ui.button(kTbRun).Enabled);
        EXPECT_TRUE(w.ui.Timer1.Enabled);
    }
    Button_Run(w);
    EXPECT_FALSE(w.comp.cancelled);
    EXPECT_EQ(w.running, -1);
    EXPECT_EQ(ways().size(), 996u);
}

} // namespace
} // namespace veltro::test
