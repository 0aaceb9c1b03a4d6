#include <sstream>

#include "app/step_player.h"
#include "sim_fixture.h"

namespace veltro::test {
namespace {

TEST_F(SimTest, StepsPlayASealInAndReportEachState) {
    SealIn s = Build_Seal_In();
    run();
    std::ostringstream out;
    auto error = Play_Steps(w, "press S1 left; release S1 left; cycle; press S0 left; stop", out);
    ASSERT_FALSE(error) << *error;
    auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 5u);
    std::string coil = "\"K1#" + std::to_string(s.coil) + "\": ";
    std::string seal = "\"K1#" + std::to_string(s.seal) + "\": ";
    EXPECT_NE(lines[0].find("{\"step\": \"press S1 left\", \"states\": {"), std::string::npos);
    EXPECT_NE(lines[0].find(coil + "-1"), std::string::npos) << lines[0];
    EXPECT_NE(lines[2].find(seal + "-1"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[2].find("\"magenta\": []"), std::string::npos); // the rung conducts
    EXPECT_NE(lines[3].find(coil + "0"), std::string::npos) << lines[3];
    EXPECT_NE(lines[4].find("\"magenta\": [], \"motor_k_state\": [0, 0, 0]}"), std::string::npos)
        << lines[4];
    EXPECT_EQ(w.running, 0);
}

TEST_F(SimTest, StepsCountARelayDownWithWaitAndNameExactComponents) {
    int s1 = b.component(kStartButton, 5, 4, "S1");
    int t1 = b.component(kTimeDelayRelay, 15, 4, "T1", "3");
    int c1 = b.component(kOpenSwitch, 5, 8, "T1");
    int h1 = b.component(kLamp, 15, 8, "H1");
    series(s1, t1);
    series(c1, h1);
    run();
    std::ostringstream out;
    std::string exact = "S1#" + std::to_string(s1);
    auto error = Play_Steps(w, "press " + exact + " right; release S1 right; wait 2; wait 2", out);
    ASSERT_FALSE(error) << *error;
    auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 4u);
    std::string contact = "\"T1#" + std::to_string(c1) + "\": ";
    EXPECT_NE(lines[2].find("\"countdowns\": {" + contact + "\"1\"}"), std::string::npos)
        << lines[2];
    EXPECT_NE(lines[3].find(contact + "-1"), std::string::npos) << lines[3];
    EXPECT_NE(lines[3].find("\"H1#" + std::to_string(h1) + "\": -1"), std::string::npos);
}

TEST_F(SimTest, AStepThatCannotBePlayedIsReported) {
    SealIn s = Build_Seal_In();
    run();
    struct Case {
        const char* steps;
        const char* reason;
    } cases[] = {
        {"press X9 left", "step \"press X9 left\": no component named X9"},
        {"press S1 middle",
         "step \"press S1 middle\": the mouse button must be left or right, not middle"},
        {"press K1#99 left", "step \"press K1#99 left\": no component named K1#99"},
        {"jump", "step \"jump\": cannot read the step"},
        {"wait x", "step \"wait x\": wait needs a whole number of seconds"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        auto error = Play_Steps(w, std::string("cycle; ") + c.steps + "; cycle", out);
        ASSERT_TRUE(error) << c.steps;
        EXPECT_EQ(*error, c.reason);
        EXPECT_EQ(Lines(out.str()).size(), 1u); // the steps before it were played
    }
    (void)s;
}

} // namespace
} // namespace veltro::test
