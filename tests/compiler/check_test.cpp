/*
 * Drives the circuit checker at two levels: the report and string functions called directly on a
 * window in memory, and Check_Main run with argument lists as a command line would give them.
 * Circuits are drawn with the builder, and those for the command line are first written as .trv
 * files into a temporary folder. Each run leaves an exit status, the JSON lines on one stream and
 * the complaints on another, and the tests compare all three. Most expected JSON is spelled out in
 * full, so a change in member order or spacing fails here too.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/check_cli.h"
#include "app/check_report.h"
#include "app/step_script.h"
#include "compiler_fixture.h"
#include "model/circuit_file_io.h"
#include "model/circuit_file_writer.h"
#include "model/hidden_faults.h"
#include "support/circuit_generators.h"

namespace veltro::test {
namespace {

namespace fs = std::filesystem;

using Checker = CompilerTest;

// The quotes in the lamp's name must come out escaped both where it is a value, in names, and
// where it is part of a key, in rungs.
TEST_F(Checker, ReportsTheCompileAsJson) {
    rung();
    b.component(kLamp, 20, 10, "H \"1\"");
    EXPECT_FALSE(Check_Compile(w)); // the lamp is not wired
    // A failed compile leaves nets, ways and net_a_b empty, while names, rungs and xref are still
    // filled from the drawing. The lamp is component 3, drawn after S1 and K1, and its height of
    // 10 puts it on rung 2.
    EXPECT_EQ(Check_Report_Json(w, "a.trv", texts(), false, {{3}}, {"H is not wired."}),
              R"({"file":"a.trv","messages":["Error: There is short circuit."],)"
              R"("message_parts":[[3]],"explanations":["H is not wired."],"ok":false,)"
              R"("nets":{},"ways":[],"net_a_b":{},"names":{"1":"S1","2":"K1","3":"H \"1\""},)"
              R"("rungs":{"S1#1":1,"K1#2":1,"H \"1\"#3":2},"xref":{"K1#2":{"no":[],"nc":[]}}})");

    // A second window is needed because w already holds the unwired lamp. In the good rung net 3
    // joins S1 and K1, so the way enters S1 by net 1 and K1 by net 3, and net 2 is K1's other
    // side.
    Started good;
    CircuitBuilder gb(good.w);
    Build_Rung(gb);
    ASSERT_TRUE(Check_Compile(good.w));
    EXPECT_EQ(Check_Report_Json(good.w, "b.trv", {}, true),
              R"({"file":"b.trv","messages":[],"message_parts":[],"explanations":[],"ok":true,)"
              R"("nets":{"1":[1],"2":[2],"3":[1,2]},)"
              R"("ways":[{"slot":1,"comp":[1,2],"entry_net":[1,3],"line":[1,2,3]}],)"
              R"("net_a_b":{"1":[1,3],"2":[2,3]},"names":{"1":"S1","2":"K1"},)"
              R"("rungs":{"S1#1":1,"K1#2":1},"xref":{"K1#2":{"no":[],"nc":[]}}})");
}

TEST(CheckerJson, EscapesWhatJsonCannotHoldAsItIs) {
    EXPECT_EQ(Json_String("a\"b\\c\nd\te\x01ş"), R"("a\"b\\c\nd\te\u0001ş")");
}

// Circuit files written by the program, in a folder of their own.
class CheckerFiles : public ::testing::Test {
  protected:
    // The running test's name is part of the path, so tests of this fixture running side by side
    // do not delete each other's folder in TearDown.
    fs::path dir =
        fs::temp_directory_path() /
        ("veltro-check-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // Draws in a window of its own, so nothing carries over from one file to the next. With
    // with_fault set, an unwired lamp is added as component 3, which makes the compile fail.
    std::string write(const std::string& name, bool with_fault) {
        Started st;
        CircuitBuilder cb(st.w);
        Build_Rung(cb);
        if (with_fault) cb.component(kLamp, 20, 10, "H1");
        std::string path = (dir / name).string();
        EXPECT_FALSE(Replace_File(path, Write_Circuit_Text(st.w)));
        return path;
    }
    // Both streams are emptied first, so out and err hold the last run only. A test that compares
    // two runs must copy the text before the second.
    int run(const std::vector<std::string>& args) {
        out.str("");
        err.str("");
        return Check_Main(args, out, err);
    }
    std::ostringstream out, err;
};

TEST_F(CheckerFiles, ExitStatusAndOneLinePerFile) {
    std::string good = write("good.trv", false), bad = write("bad.trv", true);
    EXPECT_EQ(run({good}), kCheckCompiles);
    EXPECT_EQ(out.str(), "{\"file\":" + Json_String(good) +
                             R"(,"messages":[],"message_parts":[],"explanations":[],"ok":true,)"
                             R"("nets":{"1":[1],"2":[2],"3":[1,2]},)"
                             R"("ways":[{"slot":1,"comp":[1,2],"entry_net":[1,3],"line":[1,2,3]}],)"
                             R"("net_a_b":{"1":[1,3],"2":[2,3]},"names":{"1":"S1","2":"K1"},)"
                             R"("rungs":{"S1#1":1,"K1#2":1},"xref":{"K1#2":{"no":[],"nc":[]}}})"
                             "\n");
    EXPECT_EQ(err.str(), "");

    EXPECT_EQ(run({bad}), kCheckFault);
    // The unwired lamp is the one component concerned; the sentence says what to do.
    EXPECT_NE(out.str().find(R"("messages":["Error: There is short circuit."],)"
                             R"("message_parts":[[3]],"explanations":["H1 is not wired: draw a )"
                             R"(wire from each of its terminals."],"ok":false)"),
              std::string::npos)
        << out.str();

    std::string missing = (dir / "missing.trv").string();
    // The unreadable file stands in the middle to show that the run goes on to the next one, and
    // that its status outranks the fault found in bad.trv.
    EXPECT_EQ(run({good, missing, bad}), kCheckUnreadable);
    std::istringstream lines(out.str());
    std::string line;
    std::vector<std::string> files;
    while (std::getline(lines, line))
        files.push_back(line.substr(0, line.find(",\"messages\"")));
    // Each line was cut just before its messages member, so what remains has no closing brace.
    EXPECT_EQ(files, (std::vector<std::string>{"{\"file\":" + Json_String(good),
                                               "{\"file\":" + Json_String(bad)}));
    EXPECT_NE(err.str().find("missing.trv"), std::string::npos);
}

TEST_F(CheckerFiles, ResaveConvertsTheOlderLayout) {
    std::string older = std::string(VELTRO_TEST_DATA) + "/older_layout.trv";
    std::string copy = (dir / "copy.trv").string();
    EXPECT_EQ(run({"--resave", copy, older}), kCheckCompiles);
    EXPECT_EQ(out.str(), "");
    std::ifstream in(copy, std::ios::binary);
    std::string first;
    std::getline(in, first);
    // Only the start of the header is compared, since the save time follows it.
    EXPECT_EQ(first.rfind("\"-\",\"Tarvo. ver:1.0.1 Last saved: ", 0), 0u) << first;
    // The converted file compiles into the same nets and ways.
    auto body = [](const std::string& json) { return json.substr(json.find(",\"messages\"")); };
    // The reports are compared from messages onwards, because the file member differs between the
    // two paths.
    ASSERT_EQ(run({older}), kCheckCompiles);
    std::string before = body(out.str());
    ASSERT_EQ(run({copy}), kCheckCompiles);
    EXPECT_EQ(body(out.str()), before);
}

// After --, a name that begins with - is a file; any bytes of a name reach
// the JSON line as valid UTF-8.
TEST_F(CheckerFiles, FileNamesAreTakenAsTheyAre) {
    write("-x.trv", false);
    write("bad\xFF\xC3.trv", false);
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    int dashed = run({"--", "-x.trv"});
    // Copied now, as the next run empties out.
    std::string dashed_out = out.str();
    int bad = run({"bad\xFF\xC3.trv"});
    // The working directory belongs to the whole process, so it is restored before the checks and
    // before TearDown removes the folder.
    fs::current_path(before);
    EXPECT_EQ(dashed, kCheckCompiles) << err.str();
    EXPECT_EQ(dashed_out.rfind("{\"file\":\"-x.trv\",", 0), 0u) << dashed_out;
    EXPECT_EQ(bad, kCheckCompiles) << err.str();
    EXPECT_EQ(out.str().rfind(R"({"file":"bad\udcff\udcc3.trv",)", 0), 0u) << out.str();
    EXPECT_EQ(Json_String("\xC3\xA7\xE2\x82"), R"("ç\udce2\udc82")"); // a character cut short
}

// Every option and step the checker reads is told in its --help and in the
// README, so a new one cannot go in unexplained.
TEST_F(CheckerFiles, HelpAndReadmeNameEveryOptionAndStep) {
    ASSERT_EQ(run({"--help"}), kCheckCompiles);
    const std::string help = out.str();
    std::ifstream in(fs::path(VELTRO_EXAMPLES) / ".." / "README.md", std::ios::binary);
    const std::string readme{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(readme.empty());
    // This list is kept by hand, so a new option must be added here to be checked; the step forms
    // and fault words below come from the program itself.
    std::vector<std::string> words{"--steps",  "--events",  "--fault", "--trace",
                                   "--resave", "--timeout", "--grade", "--help"};
    for (const std::string& form : Step_Forms())
        words.push_back(form);
    for (int kind = 0; kind < kFaultKinds; ++kind)
        words.emplace_back(Fault_Kind_Word(static_cast<FaultKind>(kind)));
    for (const std::string& word : words) {
        EXPECT_NE(help.find(word), std::string::npos) << "--help lacks " << word;
        EXPECT_NE(readme.find(word), std::string::npos) << "README lacks " << word;
    }
}

TEST_F(CheckerFiles, UsageErrorsAndHelp) {
    std::string good = write("good.trv", false);
    EXPECT_EQ(run({"--help"}), kCheckCompiles);
    EXPECT_NE(out.str().find("Usage: veltro-check"), std::string::npos);
    // In turn: no file, no value, an empty value, two inputs for one copy, an unknown option, and
    // a dashed name without -- before it.
    for (const auto& args : std::vector<std::vector<std::string>>{{},
                                                                  {"--resave"},
                                                                  {"--resave", "", good},
                                                                  {"--resave", "x.trv", good, good},
                                                                  {"--bogus", good},
                                                                  {"-x.trv"}}) {
        SCOPED_TRACE(::testing::PrintToString(args));
        EXPECT_EQ(run(args), kCheckUnreadable);
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find("Usage:"), std::string::npos);
    }
}

TEST_F(CheckerFiles, TimeoutGivesUpALongCompile) {
    Started st;
    CircuitBuilder cb(st.w, Drawn::InTables);
    // 12 times 83 gives the 996 ways.
    Bank_Circuit(cb, {12, 83});
    std::string banks = (dir / "banks.trv").string();
    ASSERT_FALSE(Replace_File(banks, Write_Circuit_Text(st.w)));
    std::string good = write("good.trv", false);
    // Any compile of 996 ways looks at the clock long after a nanosecond.
    EXPECT_EQ(run({"--timeout", "0.000000001", good, banks}), kCheckTimeout);
    // The small file comes first and still gets its line under the same tiny limit; only the long
    // compile is given up.
    EXPECT_EQ(out.str().rfind("{\"file\":" + Json_String(good), 0), 0u);
    EXPECT_EQ(out.str().find(Json_String(banks)), std::string::npos);
    EXPECT_NE(err.str().find("banks.trv: the compile took longer than"), std::string::npos);
    EXPECT_EQ(run({"--timeout", "60", banks}), kCheckCompiles);
    EXPECT_EQ(run({"--timeout", "6e1", banks}), kCheckCompiles);
    // The whole argument is the number: no leading figures of a longer word.
    for (const char* bad : {"0", "-1", "soon", "1abc", " 1", "1 ", "", "nan", "inf", "1e999"}) {
        SCOPED_TRACE(bad);
        // The list covers numbers that are not above zero, text with anything around the number,
        // and values that are not finite: 1e999 is too large for a double.
        EXPECT_EQ(run({"--timeout", bad, banks}), kCheckUnreadable);
        EXPECT_NE(err.str().find("--timeout needs"), std::string::npos);
    }
}

} // namespace
} // namespace veltro::test
