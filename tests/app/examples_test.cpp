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
     {{"K1", -1}},
     {-1, 0, 0}},
    {"motor-direct-on-line.trv", "press S1 left; release S1 left; press S0 left", {{"K1", 0}}},
    {"short-circuit-error.trv", "", {}, {}, "Error: There is short circuit : kisa devre var"},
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
        if (e.fault) {
            EXPECT_FALSE(ok);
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
