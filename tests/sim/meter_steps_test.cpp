// veltro-check's meter steps on the seal-in lesson: readings in volts with
// the supply on and in ohms once it is off, and the points it refuses.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/check_cli.h"
#include "sim_fixture.h"

namespace veltro::test {
namespace {

struct Checked {
    int status = 0;
    std::vector<std::string> lines;
    std::string err;
};

// Extra options such as --fault go in front of the input file, which stays the last argument. All
// output lines are kept; the first one belongs to no step, so step n is found at lines[n],
// counting steps from 1.
Checked Check(const std::string& steps, const std::vector<std::string>& more = {}) {
    std::vector<std::string> args{"--steps", steps};
    args.insert(args.end(), more.begin(), more.end());
    args.push_back(std::string(VELTRO_EXAMPLES) + "/seal-in.trv");
    std::ostringstream o, e;
    Checked c;
    c.status = Check_Main(args, o, e);
    c.lines = Lines(o.str());
    c.err = e.str();
    return c;
}

// Returns the inner object with both braces: 11 skips the key, its colon and the space, and taking
// off 10 instead of 11 keeps the closing brace. The first closing brace is the right one only as
// long as the object holds no other. A line without a measurement gives an empty string.
std::string Measured(const std::string& line) {
    const auto at = line.find("\"measure\": ");
    if (at == std::string::npos) return "";
    return line.substr(at + 11, line.find('}', at) - at - 10);
}

TEST(MeterSteps, ReadVoltsWithTheSupplyOnAndOhmsOnceItIsOff) {
    const Checked c = Check("measure R0 R1; measure S0#1.R R1; measure K1#3.L K1#3.R;"
                            " measure K1#4.L K1#4.R; power off; measure K1#3.L K1#3.R;"
                            " measure K1#4.L K1#4.R; measure dot#1 S0.R; measure R0 R1;"
                            " power on; measure R0 R1");
    ASSERT_EQ(c.status, 0) << c.err;
    // Eleven steps and the line ahead of them.
    ASSERT_EQ(c.lines.size(), 12u);
    // One entry for each step in order; the two empty ones are the power steps, which measure
    // nothing.
    const std::vector<std::string> expected{
        "{\"volts\": 230}", "{\"volts\": 230}",   "{\"volts\": 0}", "{\"volts\": 230}",   "",
        "{\"ohms\": 1000}", "{\"ohms\": \"OL\"}", "{\"ohms\": 0}",  "{\"ohms\": \"OL\"}", "",
        "{\"volts\": 230}"};
    for (std::size_t n = 0; n < expected.size(); ++n)
        EXPECT_EQ(Measured(c.lines[n + 1]), expected[n]) << c.lines[n + 1];
    // Each measurement holds the probes for 2 s of run time: twenty cycles.
    EXPECT_NE(c.lines[1].find("\"cycle\": 20"), std::string::npos) << c.lines[1];
}

TEST(MeterSteps, PowerOffDropsTheSealedInCoilForGood) {
    // The second power off is there to be skipped: it still gets its line, lines[4], so the later
    // indices hold.
    const Checked c = Check("press S1 left; release S1 left; power off; power off; power on");
    ASSERT_EQ(c.status, 0) << c.err;
    ASSERT_EQ(c.lines.size(), 6u);
    EXPECT_NE(c.lines[2].find("\"K1#3\": -1"), std::string::npos) << c.lines[2];
    EXPECT_NE(c.lines[3].find("\"K1#3\": 0"), std::string::npos) << c.lines[3];
    EXPECT_NE(c.lines[4].find("\"skipped\": \"the supply is off already"), std::string::npos);
    // Back on, nothing pulls in again: the seal-in has let go.
    EXPECT_NE(c.lines[5].find("\"K1#3\": 0"), std::string::npos) << c.lines[5];
}

TEST(MeterSteps, EventsTellTheSwitchBeforeWhatItDid) {
    const Checked c = Check("press S1 left; release S1 left; power off", {"--events"});
    ASSERT_EQ(c.status, 0) << c.err;
    // Both events are matched in one piece, so the supply must come first and K1#3 directly after
    // it.
    EXPECT_NE(c.lines.back().find("\"events\": [{\"supply\": \"off\"}, {\"name\": \"K1#3\", "
                                  "\"to\": 0}"),
              std::string::npos)
        << c.lines.back();
}

TEST(MeterSteps, ABrokenWireShowsAsOpenAcrossIt) {
    // The supply is switched off first because ohms are read only without it. Segment 7 is the
    // wire between these two points, so OL instead of 0 is the break itself.
    const Checked c = Check("power off; measure R0 K1#5.L", {"--fault", "wire-broken 7"});
    ASSERT_EQ(c.status, 0) << c.err;
    EXPECT_EQ(Measured(c.lines.back()), "{\"ohms\": \"OL\"}");
}

// A name without a number is accepted only if it is unique: S0.R works in the readings above,
// while K1.L is refused because the coil and its contacts share the name K1.
TEST(MeterSteps, BadPointsAndStepsAreRefusedWithTheirReason) {
    const struct {
        const char* steps;
        const char* reason;
    } cases[] = {
        {"measure R0", "measure needs two points"},
        {"measure R0 R1 R2", "measure needs two points"},
        {"power down", "power must be off or on, not down"},
        {"measure R0 R2", "cannot read the point R2"},
        {"measure Q9.L R1", "no component named Q9"},
        {"measure K1#6.L R1", "no component named K1#6"},
        {"measure K1.L R1", "more than one component is named K1"},
        {"measure K1#3.X R1", "cannot read the point K1#3.X"},
        {"measure dot#9 R1", "no junction dot dot#9"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.steps);
        const Checked c = Check(bad.steps);
        EXPECT_EQ(c.status, 2);
        EXPECT_NE(c.err.find(bad.reason), std::string::npos) << c.err;
    }
}

} // namespace
} // namespace veltro::test
