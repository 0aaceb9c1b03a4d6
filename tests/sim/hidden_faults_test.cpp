/*
 * Plays the example lessons through Check_Main with hidden faults given by --fault and looks for
 * their effect in the line of the last step. Most tests go through Play, which returns that line,
 * the exit status and the error text; Value_After then cuts one value out of it. The symptom table
 * runs each lesson twice, healthy and faulty, so a difference can only come from the fault.
 * Further tests cover what a why step tells, also for a lesson file that carries its own faults,
 * and the refusal of bad arguments. The last one works on a circuit in memory and follows the
 * overrides through run and stop.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/check_cli.h"
#include "app/document_commands.h"
#include "app/fault_args.h"
#include "model/circuit_file_writer.h"
#include "sim/run_overrides.h"
#include "sim_fixture.h"

namespace veltro::test {
namespace {

struct Played {
    int status = 0;
    std::string last, err;
};

// An empty fault leaves --fault out altogether, which makes the healthy run. Only the last line of
// output is kept, so the step to be examined must come last in steps. If nothing was printed, last
// stays empty, and the test of refused arguments relies on that.
Played Play(const std::string& lesson, const std::string& steps, const std::string& fault) {
    std::vector<std::string> args{"--steps", steps};
    if (!fault.empty()) args.insert(args.end(), {"--fault", fault});
    args.push_back(std::string(VELTRO_EXAMPLES) + "/" + lesson);
    std::ostringstream o, e;
    Played p;
    p.status = Check_Main(args, o, e);
    auto lines = Lines(o.str());
    if (!lines.empty()) p.last = lines.back();
    p.err = e.str();
    return p;
}

// Each kind's symptom on a lesson: a state after the same steps is one thing
// without the fault and another with it.
struct Symptom {
    const char* lesson;
    const char* steps;
    const char* fault;
    const char* shows; // "KEY": VALUE in the last step's line
    const char* healthy;
    const char* faulty;
};

constexpr const char* kSealIn = "seal-in.trv";
constexpr const char* kStart = "press S1 left; release S1 left; wait 1";
constexpr const char* kStartStop =
    "press S1 left; release S1 left; press S0 left; release S0 left; wait 1";

// Several faults appear twice: once for the part that fails and once for a part that must fail
// with it or must stay unharmed. With wire-broken 7 the lamp goes dark while the coil holds. In
// the last relay-time row, 3 s of waiting leave 2 of the 5 s set, and 6 of the 9 s the fault sets.
const Symptom kSymptoms[] = {
    // The lamp's way runs through segment 7 only.
    {kSealIn, kStart, "wire-broken 7", "\"H1#6\": ", "-1", "0"},
    {kSealIn, kStart, "wire-broken 7", "\"K1#3\": ", "-1", "-1"},
    // The seal-in contact never closes: the coil drops out with the button.
    {kSealIn, kStart, "stuck-open K1#4", "\"K1#3\": ", "-1", "0"},
    // Welded shut, it pulls the coil in without a press.
    {kSealIn, "wait 1", "welded K1#4", "\"K1#3\": ", "0", "-1"},
    {kSealIn, kStart, "coil-open K1", "\"K1#3\": ", "-1", "0"},
    {kSealIn, kStart, "coil-open K1", "\"H1#6\": ", "-1", "0"},
    {kSealIn, kStartStop, "coil-stuck K1", "\"K1#3\": ", "0", "-1"},
    {kSealIn, kStartStop, "coil-stuck K1", "\"K1#5\": ", "0", "-1"},
    {kSealIn, kStart, "button-never-makes S1", "\"K1#3\": ", "-1", "0"},
    {kSealIn, kStartStop, "button-never-breaks S0", "\"K1#3\": ", "0", "-1"},
    {kSealIn, kStart, "lamp-burnt H1", "\"H1#6\": ", "-1", "0"},
    {kSealIn, kStart, "lamp-burnt H1", "\"K1#3\": ", "-1", "-1"},
    // Set to 5 s, it runs out after 1.
    {"on-delay-lamp.trv", "press S1 right; wait 3", "relay-time T1 1", "\"H1#4\": ", "0", "-1"},
    {"on-delay-lamp.trv", "press S1 right; wait 3", "relay-time T1 9", "\"T1#3\": \"", "2", "6"},
    {"motor-direct-on-line.trv", kStart, "main-contact-burnt K1", "\"motor_k_state\": [", "-1",
     "0"},
    {"motor-direct-on-line.trv", kStart, "main-contact-burnt K1", "\"K1#3\": ", "-1", "-1"},
    {"motor-direct-on-line.trv", kStart, "phase-lost S", "\"motor_hums\": ", "", "true"},
};

// The key includes everything up to the value, even an opening bracket or quote: "motor_k_state":
// [ yields the first entry of the list, and a key ending in a quote yields the text up to the
// closing one. An absent key gives an empty string, which is what the healthy motor_hums row
// expects.
std::string Value_After(const std::string& line, const std::string& key) {
    const auto at = line.find(key);
    if (at == std::string::npos) return "";
    const auto from = at + key.size();
    return line.substr(from, line.find_first_of(",}]\"", from) - from);
}

TEST(HiddenFaults, EachKindShowsItsSymptomOnTheLessons) {
    for (const Symptom& s : kSymptoms) {
        SCOPED_TRACE(std::string(s.lesson) + " with " + s.fault);
        const Played healthy = Play(s.lesson, s.steps, "");
        const Played faulty = Play(s.lesson, s.steps, s.fault);
        // Both statuses come first, since a refused run has no step line and its empty value could
        // pass for a missing key.
        ASSERT_EQ(healthy.status, 0) << healthy.err;
        ASSERT_EQ(faulty.status, 0) << faulty.err;
        EXPECT_EQ(Value_After(healthy.last, s.shows), s.healthy) << healthy.last;
        EXPECT_EQ(Value_After(faulty.last, s.shows), s.faulty) << faulty.last;
    }
}

TEST(HiddenFaults, WhyNamesTheBrokenSegmentAndTheFaultyPart) {
    Played p = Play(kSealIn, "press S1 left; release S1 left; why H1", "wire-broken 7");
    EXPECT_NE(p.last.find("\"blocked_at\": null, \"broken_segment\": 7"), std::string::npos)
        << p.last;
    // The way listed runs through S0, the seal-in contact and the coil, parts 1, 4 and 3; it is
    // blocked at 4, the contact that is stuck.
    p = Play(kSealIn, "press S1 left; release S1 left; why K1", "stuck-open K1#4");
    EXPECT_NE(p.last.find("\"comp\": [1, 4, 3], \"blocked_at\": 4"), std::string::npos) << p.last;
}

// A file that hides faults itself is a student's lesson: a why step there
// tells only what the drawing shows, as the window's note does, --fault or
// not; on a file without faults of its own, --fault's are told as they are.
TEST(HiddenFaults, WhyOnALessonsOwnFaultsGivesNothingAway) {
    Started lesson;
    ASSERT_FALSE(Load_Circuit_File(lesson.w, std::string(VELTRO_EXAMPLES) + "/" + kSealIn));
    // For a broken wire the second value is the segment number; for a coil, as in the last test,
    // it is the component's index.
    lesson.w.c.hidden_faults = {{FaultKind::WireBroken, 7, 0}};
    const auto path = std::filesystem::temp_directory_path() /
                      ("why-lesson-" + std::to_string(getpid()) + ".trv");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // Check_Main loads it. The process id in its name keeps test processes running side by side
    // apart.
    std::ofstream(path, std::ios::binary) << Write_Circuit_Text(lesson.w);
    auto why_h1 = [&](const std::string& file, const std::string& fault) {
        std::vector<std::string> args{"--steps", "press S1 left; release S1 left; why H1"};
        if (!fault.empty()) args.insert(args.end(), {"--fault", fault});
        args.push_back(file);
        std::ostringstream o, e;
        EXPECT_EQ(Check_Main(args, o, e), 0) << e.str();
        const auto lines = Lines(o.str());
        return lines.empty() ? std::string() : lines.back();
    };
    // The closing brace in the first two texts matters: it shows that nothing follows blocked_at.
    // The burnt lamp is named as 6 on the plain lesson but stays null on the file with a fault of
    // its own, so that file silences the faults of --fault too.
    const struct {
        const char* what;
        std::string file;
        const char* fault;
        const char* says;
    } cases[] = {
        {"the lesson's broken wire", path.string(), "", "\"blocked_at\": null}"},
        {"and a burnt lamp of the teacher's", path.string(), "lamp-burnt H1",
         "\"blocked_at\": null}"},
        {"the teacher's burnt lamp on a file without faults",
         std::string(VELTRO_EXAMPLES) + "/" + kSealIn, "lamp-burnt H1", "\"blocked_at\": 6}"},
        {"the teacher's broken wire", std::string(VELTRO_EXAMPLES) + "/" + kSealIn, "wire-broken 7",
         "\"broken_segment\": 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string line = why_h1(c.file, c.fault);
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        if (c.file == path.string()) {
            EXPECT_EQ(line.find("broken_segment"), std::string::npos) << line;
        }
    }
    std::filesystem::remove(path);
}

// A part's number and name must both fit: K1#6 is refused although component 6 exists, because
// that one is H1.
TEST(HiddenFaults, ABadFaultArgumentIsRefusedWithItsReason) {
    const struct {
        const char* fault;
        const char* reason;
    } cases[] = {
        {"melted K1", "unknown fault kind \"melted\""},
        {"coil-open", "needs the part it strikes"},
        {"coil-open S1", "S1 is not a coil or time relay"},
        {"lamp-burnt K1#3", "K1#3 is not a lamp"},
        {"welded Q9", "no component named Q9"},
        {"welded K1#6", "no component named K1#6"},
        {"wire-broken 999", "no segment 999"},
        {"wire-broken K1", "needs a segment number"},
        {"phase-lost X", "needs R, S or T"},
        {"relay-time K1 3", "K1 is not a time relay"},
        {"relay-time T1", "needs the seconds"},
        {"relay-time T1 -2", "needs the seconds"},
        {"coil-open K1 K2", "one word too many"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // T1 exists only in the on-delay lesson, so the cases that must get past the name lookup
        // to the check of the seconds need that file.
        const std::string lesson =
            std::string(c.fault).find("relay-time T1") == 0 ? "on-delay-lamp.trv" : kSealIn;
        const Played p = Play(lesson, "wait 1", c.fault);
        EXPECT_EQ(p.status, 2);
        EXPECT_NE(p.err.find(c.reason), std::string::npos) << p.err;
        // The refusal comes before any step has printed a line.
        EXPECT_TRUE(p.last.empty()) << p.last;
    }
}

// The overrides live for one run: Stop forgets them, the next Run lays them anew.
TEST_F(SimTest, HiddenFaultsHoldForEveryRunAndVanishOnStop) {
    SealIn s = Build_Seal_In();
    w.c.hidden_faults = {{FaultKind::CoilOpen, s.coil, 0}};
    run();
    EXPECT_FALSE(w.sim.session.overrides.empty());
    // Button_Run toggles: called during a run, it stops it.
    Button_Run(w); // stop
    EXPECT_TRUE(w.sim.session.overrides.empty());
    run();
    EXPECT_EQ(w.sim.session.overrides.conducts.at(s.coil), false);
    // A fault on a part deleted since is left out.
    w.c.hidden_faults.push_back({FaultKind::LampBurnt, 999, 0});
    // Two faults go in, the open coil and the lamp on part 999, and only the coil's entry comes
    // out.
    EXPECT_EQ(Overrides_For(w.c, w.c.hidden_faults).conducts.size(), 1u);
}

} // namespace
} // namespace veltro::test
