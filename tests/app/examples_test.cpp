// Every circuit shipped in examples/ opens, compiles and does what it is
// there to show; a file named *-error.trv must report its fault.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <sstream>

#include "app/check_report.h"
#include "app/document_commands.h"
#include "app/step_player.h"
#include "app/workbench.h"

namespace veltro {
namespace {

namespace fs = std::filesystem;

struct Example {
    const char* file;
    const char* steps;                 // played after the compile
    std::map<std::string, int> states; // name -> state at the end (the first of that name)
    std::array<int, 3> motor{0, 0, 0}; // motor_k_state at the end
    const char* fault = nullptr;       // the message of an *-error file
};

const Example kExamples[] = {
    {"seal-in.trv", "press S1 left; release S1 left; cycle", {{"K1", -1}, {"H1", -1}}},
    {"seal-in.trv",
     "press S1 left; release S1 left; press S0 left; release S0 left; cycle",
     {{"K1", 0}, {"H1", 0}}},
    {"on-delay-lamp.trv", "press S1 right; release S1 right; wait 4", {{"T1", -1}, {"H1", 0}}},
    {"on-delay-lamp.trv", "press S1 right; release S1 right; wait 6", {{"T1", -1}, {"H1", -1}}},
    {"motor-direct-on-line.trv",
     "press S1 left; release S1 left; wait 1",
     {{"K1", -1}, {"H1", -1}},
     {-1, 0, 0}},
    {"motor-direct-on-line.trv",
     "press S1 left; release S1 left; press S0 left; cycle",
     {{"K1", 0}, {"H1", 0}}},
    // Jogging runs only while the button is held; Start seals in.
    {"jog-and-run.trv", "press S2 left; cycle", {{"K1", -1}}},
    {"jog-and-run.trv", "press S2 left; release S2 left; wait 1", {{"K1", 0}}},
    {"jog-and-run.trv", "press S1 left; release S1 left; wait 1", {{"K1", -1}}},
    {"jog-and-run.trv",
     "press S1 left; release S1 left; press S0 left; release S0 left",
     {{"K1", 0}}},
    // Either start button starts, either stop button stops.
    {"two-places.trv", "press S3 left; release S3 left; wait 1", {{"K1", -1}, {"H1", -1}}},
    {"two-places.trv", "press S4 left; release S4 left; wait 1", {{"K1", -1}, {"H1", -1}}},
    {"two-places.trv",
     "press S4 left; release S4 left; press S1 left; release S1 left; wait 1",
     {{"K1", 0}, {"H1", 0}}},
    {"two-places.trv",
     "press S3 left; release S3 left; press S2 left; release S2 left; wait 1",
     {{"K1", 0}, {"H1", 0}}},
    // The interlock keeps reverse out while forward runs; stop first, then reverse.
    {"reversing-interlock.trv",
     "press S1 left; release S1 left; wait 1",
     {{"K1", -1}, {"K2", 0}},
     {-1, 0, 0}},
    {"reversing-interlock.trv",
     "press S1 left; release S1 left; press S2 left; release S2 left; wait 1",
     {{"K1", -1}, {"K2", 0}},
     {-1, 0, 0}},
    {"reversing-interlock.trv",
     "press S1 left; release S1 left; press S0 left; release S0 left; press S2 left; "
     "release S2 left; wait 1",
     {{"K1", 0}, {"K2", -1}},
     {0, -1, 0}},
    // Star first; the timer's five seconds later delta, never both.
    {"star-delta.trv",
     "press S1 left; release S1 left; wait 2",
     {{"K1", -1}, {"KT", -1}, {"K3", -1}, {"K2", 0}},
     {-1, 0, -1}},
    {"star-delta.trv",
     "press S1 left; release S1 left; wait 6",
     {{"K1", -1}, {"KT", -1}, {"K3", 0}, {"K2", -1}},
     {-1, -1, 0}},
    {"star-delta.trv",
     "press S1 left; release S1 left; wait 6; press S0 left; cycle",
     {{"K1", 0}, {"K3", 0}, {"K2", 0}}},
    // The lamp lights at once and goes out five seconds after the button.
    {"off-delay-lamp.trv", "press S1 left; cycle", {{"T1", -1}, {"H1", -1}}},
    {"off-delay-lamp.trv",
     "press S1 left; wait 1; release S1 left; wait 4",
     {{"T1", 0}, {"H1", -1}}},
    {"off-delay-lamp.trv",
     "press S1 left; wait 1; release S1 left; wait 6",
     {{"T1", 0}, {"H1", 0}}},
    // The second motor starts only while the first runs; S0 stops both, S3 the second.
    {"motor-sequence.trv", "press S2 left; release S2 left; wait 1", {{"K1", 0}, {"K2", 0}}},
    {"motor-sequence.trv",
     "press S1 left; release S1 left; press S2 left; release S2 left; wait 1",
     {{"K1", -1}, {"K2", -1}}},
    {"motor-sequence.trv",
     "press S1 left; release S1 left; press S2 left; release S2 left; press S3 left; "
     "release S3 left; wait 1",
     {{"K1", -1}, {"K2", 0}}},
    {"motor-sequence.trv",
     "press S1 left; release S1 left; press S2 left; release S2 left; press S0 left; "
     "release S0 left; wait 1",
     {{"K1", 0}, {"K2", 0}}},
    // Reaching the limit stops the motor and lights the lamp; Start cannot run past it.
    {"limit-switch.trv",
     "press S1 left; release S1 left; wait 1",
     {{"K1", -1}, {"H1", 0}},
     {-1, 0, 0}},
    {"limit-switch.trv",
     "press S1 left; release S1 left; wait 1; press B1 left; cycle",
     {{"K1", 0}, {"H1", -1}},
     {0, 0, 0}},
    {"limit-switch.trv",
     "press B1 right; release B1 right; press S1 left; release S1 left; wait 1",
     {{"K1", 0}, {"H1", -1}},
     {0, 0, 0}},
    {"limit-switch.trv",
     "press S1 left; release S1 left; press B1 left; release B1 left; wait 1",
     {{"K1", 0}, {"H1", 0}}},
    // Fault-finding: the hidden fault shows while the circuit runs.
    {"fault-seal-in.trv", "press S1 left; release S1 left; wait 1", {{"K1", 0}, {"H1", 0}}},
    {"fault-reversing.trv",
     "press S2 left; release S2 left; wait 1",
     {{"K1", 0}, {"K2", -1}},
     {0, 0, 0}},
    {"fault-star-delta.trv",
     "press S1 left; release S1 left; wait 6",
     {{"K1", -1}, {"KT", -1}, {"K3", 0}, {"K2", -1}},
     {-1, -1, 0}},
    {"fault-off-delay-lamp.trv",
     "press S1 left; wait 1; release S1 left; wait 3",
     {{"T1", 0}, {"H1", 0}}},
    // Faults a student meets: at Run, or while operating the circuit.
    {"short-circuit-error.trv", "", {}, {}, "Error: There is short circuit."},
    {"no-name-error.trv", "", {}, {}, "Error: Some elements have no label."},
    {"unwired-contact-error.trv",
     "",
     {},
     {},
     "Error: There some elements not connected to the circuit."},
    {"reversing-no-interlock-error.trv",
     "press S1 left; release S1 left; press S2 left",
     {},
     {},
     "Error: Short circuit in motor drive."},
};

int State_Of(const Workbench& w, const std::string& name) {
    for (int i = 1; i <= w.c.k_top(); ++i)
        if (w.c.k_in_use(i) && w.c.Label1.exists(i) && w.c.Label1[i].Caption == name)
            return w.c.k_info[static_cast<std::size_t>(i)].state;
    ADD_FAILURE() << "no component named " << name;
    return 1;
}

TEST(Examples, EachDoesWhatItShows) {
    for (const Example& e : kExamples) {
        SCOPED_TRACE(std::string(e.file) + ": " + e.steps);
        RecordingDesktop desk;
        Workbench w(desk);
        w.Form_Load();
        auto error = Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/" + e.file);
        ASSERT_FALSE(error) << *error;
        bool ok = Check_Compile(w);
        if (e.fault && !ok) {
            ASSERT_FALSE(desk.messages.empty());
            EXPECT_EQ(desk.messages.front(), e.fault);
            continue;
        }
        ASSERT_TRUE(ok) << (desk.messages.empty() ? "" : desk.messages.front());
        std::vector<Step> steps;
        auto step_error = Parse_Steps(e.steps, steps);
        if (!step_error) step_error = Resolve_Steps(w, steps);
        ASSERT_FALSE(step_error) << *step_error;
        std::ostringstream out;
        Play_Steps(
            w, steps, [] { return std::vector<StepBox>{}; }, out);
        if (e.fault) {
            // A fault found while running ends the run with its message.
            ASSERT_FALSE(desk.messages.empty()) << "no fault while running";
            EXPECT_EQ(desk.messages.front(), e.fault);
            EXPECT_EQ(w.running, 0);
            continue;
        }
        EXPECT_TRUE(desk.messages.empty()) << desk.messages.front(); // no fault ended the run
        for (const auto& [name, state] : e.states)
            EXPECT_EQ(State_Of(w, name), state) << name;
        EXPECT_EQ(w.motor.motor_k_state, e.motor);
    }
}

TEST(Examples, EveryShippedFileIsCovered) {
    for (const auto& entry : fs::directory_iterator(VELTRO_EXAMPLES)) {
        if (entry.path().extension() != ".trv") continue;
        std::string name = entry.path().filename().string();
        bool covered = false;
        for (const Example& e : kExamples)
            covered = covered || name == e.file;
        EXPECT_TRUE(covered) << name << " has no expected outcome";
        if (name.size() > 10 && name.ends_with("-error.trv")) {
            bool has_fault = false;
            for (const Example& e : kExamples)
                has_fault = has_fault || (name == e.file && e.fault);
            EXPECT_TRUE(has_fault) << name << " must report its fault";
        }
    }
}

} // namespace
} // namespace veltro
