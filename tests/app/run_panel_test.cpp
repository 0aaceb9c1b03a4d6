// What the window shows of a run, without the window: the status line's run
// time, the why-note that follows the states, and File > Save Log.

#include "app/run_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/document_commands.h"
#include "app/run_stop.h"
#include "app/status_line.h"
#include "model/circuit_file_io.h"
#include "sim/run_session.h"
#include "support/bench_fixture.h"

namespace veltro::test {
namespace {

// Read in binary so that the bytes are compared as written. A missing file gives an empty string,
// which fails the comparisons below.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The seal-in example, loaded and already running when a test gets it. The constructor uses EXPECT
// because the ASSERT macros return from the function, which a constructor does not allow.
struct SealInRun : Started {
    SealInRun() {
        EXPECT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/seal-in.trv"));
        // The same command starts and stops a run: it starts one here, and the tests call it again
        // to stop.
        Button_Run(w);
        s1 = Named(w, "S1", kStartButton);
        k1 = Named(w, "K1", kContactor);
    }
    int s1 = 0, k1 = 0;
};

TEST(RunPanel, TheStatusLineShowsRunTimeAndPauseAndTheNoteFollowsTheStates) {
    SealInRun r;
    Workbench& w = r.w;
    Run_For(w, 1);
    EXPECT_EQ(Status_Line(w), "Run time: 1 s");
    Pause_Run(w);
    EXPECT_EQ(Status_Line(w), "Paused at 1.0 s: F7 runs one step, F6 goes on");

    Show_Why(w, r.s1); // a push-button has no note
    // A component number of 0 means that no note is shown.
    EXPECT_EQ(w.why.k, 0);
    Show_Why(w, r.k1);
    ASSERT_EQ(w.why.k, r.k1);
    EXPECT_EQ(w.why.lines.front(), "K1 is off.");
    EXPECT_FALSE(w.c.outline.components.empty());
    // While paused, a press and its release are held back and counted one by one, hence 2 waiting
    // and a clock still at 1.0 s.
    Run_Press(w, r.s1, 1);
    Run_Release(w, r.s1, 1);
    EXPECT_EQ(Status_Line(w), "Paused at 1.0 s: F7 runs one step, F6 goes on; presses waiting "
                              "for the next step: 2");
    // One step takes both waiting events and moves the clock by 0.1 s. S1 is released again by
    // then, so the note names the contact K1, not S1, as the way the coil is fed.
    Step_Run(w);
    EXPECT_EQ(Status_Line(w), "Paused at 1.1 s: F7 runs one step, F6 goes on");
    Refresh_Why(w);
    EXPECT_EQ(w.why.lines, std::vector<std::string>{"K1 is on: fed through S0, K1."});
    // Stop takes the note and its outline away.
    Button_Run(w);
    EXPECT_EQ(w.why.k, 0);
    EXPECT_TRUE(w.c.outline.components.empty());
    EXPECT_EQ(Status_Line(w), "");
}

// A running clock at normal speed or faster tells whole seconds, so that the
// line changes once a second; slowed down or standing it tells the tenth.
TEST(RunPanel, TheRunTimeTellsWholeSecondsWhileTheClockGoesAtNormalSpeedOrFaster) {
    struct Case {
        int speed;
        bool paused;
        int lang;
        const char* line;
    };
    // Covers speeds below, at and above normal, the Turkish decimal comma, and the pause, which
    // shows the tenth at normal speed and at 4 alike.
    const Case cases[] = {
        {0, false, 0, "Run time: 2.3 s"},
        {1, false, 0, "Run time: 2.3 s"},
        {kNormalSpeed, false, 0, "Run time: 2 s"},
        {3, false, 0, "Run time: 2 s"},
        {4, false, 0, "Run time: 2 s"},
        {kNormalSpeed, false, 1, "Çalıştırma süresi: 2 sn"},
        {0, false, 1, "Çalıştırma süresi: 2,3 sn"},
        {kNormalSpeed, true, 0, "Paused at 2.3 s: F7 runs one step, F6 goes on"},
        {4, true, 0, "Paused at 2.3 s: F7 runs one step, F6 goes on"},
    };
    for (const Case& c : cases) {
        SealInRun r;
        Workbench& w = r.w;
        w.cur_lang = c.lang;
        Set_Run_Speed(w, c.speed);
        // Each tick is 0.1 s of run time at whatever speed, so 23 ticks give 2.3 s in each case
        // and only the wording can differ.
        for (int n = 0; n < 23; ++n)
            Clock_Tick(w);
        if (c.paused) Pause_Run(w);
        EXPECT_EQ(Status_Line(w), c.line) << "speed " << c.speed;
    }
}

TEST(RunPanel, SaveLogWritesTextOrCsvByTheNameAndSaysWhyItCouldNot) {
    SealInRun r;
    Workbench& w = r.w;
    // No clock tick comes between the start and these events, so the log has them at 0.0 s. The
    // log is saved after the stop and must outlast the run.
    Run_Press(w, r.s1, 1);
    Run_Release(w, r.s1, 1);
    Button_Run(w);
    // The process number in the folder's name keeps test runs at the same time apart.
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("veltro-log-" + std::to_string(::getpid())))
            .string();
    std::filesystem::create_directories(dir);
    // One answer for each save below: a text file, a suffix in capitals that must still give CSV,
    // a folder that does not exist, and Cancel.
    r.desk.save_names = {dir + "/run.txt", dir + "/run.CSV", dir + "/no/such/run.txt",
                         std::nullopt};
    for (int n = 0; n < 4; ++n)
        Save_Log(w);
    EXPECT_EQ(r.desk.save_suffixes.front(), "txt");
    const std::string text = Read(dir + "/run.txt");
    // Finding the text at position 0 with rfind is a test of the beginning only; later lines of
    // the log are left open.
    EXPECT_EQ(text.rfind("0.0 s  S1 is pressed\n0.0 s  K1 pulls in\n", 0), 0u) << text;
    const std::string csv = Read(dir + "/run.CSV");
    EXPECT_EQ(csv.rfind("time_s,cycle,event\n0.0,1,S1 is pressed\n", 0), 0u) << csv;
    ASSERT_EQ(r.desk.messages.size(), 1u); // the folder that is not there; Cancel says nothing
    EXPECT_EQ(r.desk.messages[0].text.rfind(
                  "The log could not be saved to \"" + dir + "/no/such/run.txt" + "\": ", 0),
              0u)
        << r.desk.messages[0].text;
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace veltro::test
