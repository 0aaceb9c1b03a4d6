// libFuzzer entry point: a run driven by the operator. The input is a
// circuit file, and after its last NUL byte (if any) a step script as
// veltro-check --steps reads it. A circuit that opens and compiles has every
// shown component that can be operated pressed and released, with either
// button, among cycles and relay ticks; then the script plays. Nothing may
// crash, and Stop must leave run mode.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/document_commands.h"
#include "app/run_stop.h"
#include "app/step_player.h"
#include "app/step_script.h"
#include "app/workbench.h"
#include "sim/run_session.h"
#include "support/fake_desktop.h"

namespace {

using namespace veltro;

Workbench& Bench() {
    static test::FakeDesktop desk;
    static Workbench w{desk};
    static bool started = (w.Form_Load(), true);
    (void)started;
    desk.messages.clear();
    return w;
}

// What a press in run mode acts on.
bool Operable(const Workbench& w, int i) {
    const int t = w.c.k_info[i].k_type;
    const ImageCtl* img = w.c.k.find(i);
    return img && img->Visible && (t == kContactor || (t >= kStartButton && t <= kBorderKey));
}

// Ten ticks of the clock hold a relay tick.
void Ticks(Workbench& w, int n) {
    for (; n > 0 && w.running != 0; --n)
        Clock_Tick(w);
}

void Press_Every_Component(Workbench& w) {
    for (int i = 1; i <= w.c.k_top() && w.running != 0; ++i) {
        if (!w.c.k_in_use(i) || !Operable(w, i)) continue;
        for (int button : {1, 2}) {
            Run_Press(w, i, button);
            Ticks(w, 10);
            if (w.running != 0) Run_Release(w, i, button);
            Ticks(w, 1);
        }
    }
}

void Play_Script(Workbench& w, const std::string& text) {
    std::vector<Step> steps;
    if (Parse_Steps(text, steps) || Resolve_Steps(w, steps)) return;
    // A long wait only repeats what a short one does.
    for (Step& s : steps)
        s.seconds = std::min(s.seconds, 3);
    std::ostream nowhere(nullptr);
    Play_Steps(
        w, steps, [] { return std::vector<StepBox>{}; }, nowhere);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Workbench& w = Bench();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view file = input, script;
    if (auto nul = input.rfind('\0'); nul != std::string_view::npos) {
        file = input.substr(0, nul);
        script = input.substr(nul + 1);
    }
    if (Load_Circuit_Bytes(w, file, "fuzz.trv")) return 0;
    Button_Run(w);
    if (w.running == 0) return 0;
    Press_Every_Component(w);
    // After a fault has ended the run, the script's steps say so, or run again.
    Play_Script(w, std::string(script));
    if (w.running != 0) Button_Run(w);
    if (w.running != 0) std::abort(); // Stop left the window in run mode
    return 0;
}
