// veltro-check --trace: the CSV of every cycle the steps ran, each line the
// states as the step lines print them; the star-delta lesson's start and
// stop as a golden file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/check_cli.h"
#include "sim_fixture.h"

namespace veltro::test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the line ends as they are, so the golden comparison is byte for byte. A file
// that cannot be opened reads as an empty string, with no error of its own.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Checked {
    int status = 0;
    std::string out, err, csv;
};

// The path in csv must be the one that args passes after --trace, since the two are not checked
// against each other. The file is read only once Check_Main has returned; if the run wrote none,
// csv in the result stays empty.
Checked Check_Trace(const std::vector<std::string>& args, const fs::path& csv) {
    std::ostringstream o, e;
    Checked c;
    c.status = Check_Main(args, o, e);
    c.out = o.str();
    c.err = e.str();
    c.csv = Read(csv);
    return c;
}

fs::path Temp(const std::string& name) {
    return fs::temp_directory_path() /
           ("veltro-trace-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + name);
}

std::string Example(const std::string& file) {
    return std::string(VELTRO_EXAMPLES) + "/" + file;
}

TEST(CheckTrace, StarDeltaStartAndStopIsTheGoldenTrace) {
    const fs::path csv = Temp("star-delta.csv");
    const Checked c = Check_Trace({"--steps",
                                   "press S1 left; release S1 left; wait 6; press S0 left; "
                                   "release S0 left; cycle",
                                   "--trace", csv.string(), Example("star-delta.trv")},
                                  csv);
    // The trace is already in c.csv, so the file goes before the first ASSERT, which would leave
    // the test and the file behind.
    fs::remove(csv);
    ASSERT_EQ(c.status, 0) << c.err;
    const fs::path golden = fs::path(VELTRO_TEST_DATA) / "star_delta_trace.csv";
    // With VELTRO_UPDATE_GOLDEN set, the fresh trace replaces the golden file. The temporary
    // stream closes at the end of this statement, so the Read below sees the new text. The status
    // check above keeps a failed run from overwriting it.
    if (std::getenv("VELTRO_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << c.csv;
    EXPECT_EQ(c.csv, Read(golden));
}

// "NAME#index": state pairs of a step line's "states".
std::map<std::string, std::string> States_Of(const std::string& line) {
    std::map<std::string, std::string> out;
    // 11 is the length of the searched text, so from stands just behind the opening brace.
    const auto from = line.find("\"states\": {") + 11;
    const auto to = line.find('}', from);
    std::stringstream states(line.substr(from, to - from));
    // "NAME#i": -1, "NAME#j": 0
    for (std::string pair; std::getline(states, pair, ',');) {
        // For ' "S1#1": 0' open is 1 and close is 6, which gives the key S1#1; the value starts
        // two characters after the colon.
        const auto open = pair.find('"'), close = pair.rfind('"');
        out[pair.substr(open + 1, close - open - 1)] = pair.substr(pair.find(": ") + 2);
    }
    return out;
}

// A plain split at commas: quotes are not honoured, and an empty last field is lost, which the
// caller's size check against the header would show.
std::vector<std::string> Fields(const std::string& row) {
    std::vector<std::string> f;
    std::stringstream s(row);
    for (std::string x; std::getline(s, x, ',');)
        f.push_back(x);
    return f;
}

TEST(CheckTrace, EveryCycleHasALineAndACycleStepsLineIsItsStates) {
    const fs::path csv = Temp("steps.csv");
    const Checked c =
        Check_Trace({"--steps",
                     "cycle; press S1 left; cycle; second; release S1 left; cycle; wait 2; pause; "
                     "release S1 left; press S1 right; cycle; step; resume; cycle; stop; cycle; "
                     "run; press S1 left; "
                     "cycle",
                     "--trace", csv.string(), Example("on-delay-lamp.trv")},
                    csv);
    fs::remove(csv);
    ASSERT_EQ(c.status, 0) << c.err;
    const std::vector<std::string> rows = Lines(c.csv);
    ASSERT_GE(rows.size(), 2u);
    const std::vector<std::string> head = Fields(rows[0]);
    ASSERT_EQ(head[0], "time");
    ASSERT_EQ(head[1], "cycle");
    // Per run: the lines by cycle, which count from 1 without a gap.
    std::vector<std::map<long, std::vector<std::string>>> runs(1);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string> f = Fields(rows[r]);
        ASSERT_EQ(f.size(), head.size()) << rows[r];
        const long cycle = std::stol(f[1]);
        // Cycle 1 opens a new run, except on the very first row, whose map is already there and
        // still empty.
        if (cycle == 1 && !runs.back().empty()) runs.emplace_back();
        // With cycles 1 to 3 stored, only 4 is accepted; a gap, a repeat or a step back fails
        // here.
        ASSERT_EQ(cycle, static_cast<long>(runs.back().size()) + 1) << rows[r];
        runs.back()[cycle] = f;
    }
    ASSERT_EQ(runs.size(), 2u);
    const std::vector<std::string> steps = Lines(c.out);
    std::size_t run = 0;
    int cycle_steps = 0;
    for (std::size_t n = 1; n < steps.size(); ++n) {
        const std::string& line = steps[n];
        const auto at = line.find("\"cycle\": ");
        ASSERT_NE(at, std::string::npos) << line;
        const long cycle = std::stol(line.substr(at + 9));
        // The stop and run steps split the trace in two, so from the run step's line on, cycle
        // numbers are looked up in the second map.
        if (line.find("{\"step\": \"run\"") == 0) run = 1;
        if (line.find("{\"step\": \"cycle\"") != 0 || line.find("skipped") != std::string::npos)
            continue;
        ++cycle_steps;
        const auto& row = runs[run].at(cycle);
        const auto states = States_Of(line);
        // The header has two columns more than the states: time and cycle.
        ASSERT_EQ(states.size() + 2, head.size());
        for (std::size_t col = 2; col < head.size(); ++col)
            EXPECT_EQ(row[col], states.at(head[col])) << head[col] << " in " << line;
    }
    // Seven cycle steps are asked for and one has to be reported as skipped. The count also keeps
    // the loop from passing without having compared a line.
    EXPECT_EQ(cycle_steps, 6);
}

TEST(CheckTrace, RefusesWhatItCannotWrite) {
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--trace"}, "--trace needs the output file"},
        {{"--steps", "cycle", "--trace", "x.csv", Example("seal-in.trv"), Example("seal-in.trv")},
         "--trace takes exactly one input file"},
        {{"--steps", "cycle", "--trace", "/nonexistent-folder/x.csv", Example("seal-in.trv")},
         "cannot write \"/nonexistent-folder/x.csv\""},
    };
    for (const auto& c : cases) {
        std::ostringstream o, e;
        EXPECT_EQ(Check_Main(c.args, o, e), 2);
        EXPECT_NE(e.str().find(c.says), std::string::npos) << e.str();
    }
}

} // namespace
} // namespace veltro::test
