#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/check_cli.h"
#include "app/document_commands.h"
#include "model/circuit_file_writer.h"
#include "sim_fixture.h"

namespace veltro::test {
namespace {

namespace fs = std::filesystem;

// Writes the fixture's circuit to a file of its own and runs the checker on it.
class CheckSteps : public SimTest {
  protected:
    fs::path file =
        fs::temp_directory_path() /
        ("veltro-steps-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".trv");
    std::string out, err;

    ~CheckSteps() override { fs::remove(file); }

    int check(const std::string& steps, std::vector<std::string> options = {}) {
        std::ofstream(file, std::ios::binary) << Write_Circuit_Text(w);
        std::ostringstream o, e;
        options.insert(options.end(), {"--steps", steps, file.string()});
        int status = Check_Main(options, o, e);
        out = o.str();
        err = e.str();
        return status;
    }
    std::vector<std::string> lines() const { return Lines(out); }
};

TEST_F(CheckSteps, SealInFollowsThePressesAfterTheCompileLine) {
    SealIn s = Build_Seal_In();
    ASSERT_EQ(check("press S1 left; release S1 left; press S0 left; release S0 left"), 0) << err;
    auto l = lines();
    ASSERT_EQ(l.size(), 5u) << out;
    EXPECT_NE(l[0].find("\"ok\":true"), std::string::npos);
    std::string coil = "\"K1#" + std::to_string(s.coil) + "\": ";
    EXPECT_NE(l[2].find(coil + "-1"), std::string::npos) << l[2]; // sealed in after the release
    EXPECT_NE(l[4].find(coil + "0"), std::string::npos) << l[4];
}

TEST_F(CheckSteps, RelayContactCountsDownInSeconds) {
    int s1 = b.component(kStartButton, 5, 4, "S1");
    int t1 = b.component(kTimeDelayRelay, 15, 4, "T1", "2");
    int c1 = b.component(kClosedSwitch, 5, 8, "T1");
    int h1 = b.component(kLamp, 15, 8, "H1");
    series(s1, t1);
    series(c1, h1);
    ASSERT_EQ(check("press S1 right; second; second; cycle; cycle"), 0) << err;
    auto l = lines();
    ASSERT_EQ(l.size(), 6u);
    std::string contact = "\"T1#" + std::to_string(c1) + "\": ";
    EXPECT_NE(l[2].find("\"countdowns\": {" + contact + "\"1\"}"), std::string::npos) << l[2];
    EXPECT_NE(l[3].find("\"countdowns\": {" + contact + "\"0\"}"), std::string::npos) << l[3];
    EXPECT_NE(l[4].find(contact + "-1"), std::string::npos) << l[4]; // the closed contact opened
    // The lamp's way is judged from the contact as the cycle before left it.
    EXPECT_NE(l[4].find("\"H1#" + std::to_string(h1) + "\": -1"), std::string::npos) << l[4];
    EXPECT_NE(l[5].find("\"H1#" + std::to_string(h1) + "\": 0"), std::string::npos) << l[5];
}

TEST_F(CheckSteps, StarDeltaSlotsFollowTheirCoils) {
    int k[3], s[3];
    const char* names[3] = {"K1", "K2", "K3"};
    for (int i = 0; i < 3; ++i) {
        s[i] = b.component(kStartButton, 5, 4 + 4 * i, std::string("S") + char('1' + i));
        k[i] = b.component(kContactor, 15, 4 + 4 * i, names[i]);
        series(s[i], k[i]);
    }
    w.motor.motor_type = 4;
    w.motor.motor_k_label = {"K1", "K2", "K3"};
    ASSERT_EQ(check("press S1 right; press S2 right; cycle; press S2 right; release S2 right; "
                    "press S3 right; cycle"),
              0)
        << err;
    auto l = lines();
    ASSERT_EQ(l.size(), 8u);
    EXPECT_NE(l[3].find("\"motor_k_state\": [-1, -1, 0]"), std::string::npos) << l[3]; // delta
    EXPECT_NE(l[7].find("\"motor_k_state\": [-1, 0, -1]"), std::string::npos) << l[7]; // star
}

TEST_F(CheckSteps, AStepThatCannotBePlayedExitsWithTwoBeforeTheCompile) {
    Build_Seal_In();
    EXPECT_EQ(check("press S1 left; press Q7 left"), 2);
    EXPECT_NE(err.find("step \"press Q7 left\": no component named Q7"), std::string::npos) << err;
    EXPECT_EQ(out, "");

    // A bad step string is reported for a circuit that does not compile too.
    b.component(kLamp, 20, 12, "H1"); // not wired
    EXPECT_EQ(check("press S1 left; jump"), 2);
    EXPECT_NE(err.find("step \"jump\": cannot read the step"), std::string::npos) << err;
    EXPECT_EQ(check("press H1 left"), 2);
    EXPECT_NE(err.find("H1 cannot be operated"), std::string::npos) << err;
    EXPECT_EQ(out, "");
}

TEST_F(CheckSteps, AFaultyCircuitPlaysNoStep) {
    b.component(kLamp, 10, 10, "H1"); // not wired
    EXPECT_EQ(check("cycle"), 1);
    EXPECT_EQ(lines().size(), 1u);
}

// A start button alone between the rails compiles; pressing it blows the
// fuse: the step's message names and points at it, and the exit status is a
// fault's.
TEST_F(CheckSteps, ADeadShortIsTheMessageOfItsStep) {
    int s1 = b.component(kStartButton, 10, 4, "S1");
    b.connect(b.left(s1), b.leftRail());
    b.connect(b.right(s1), b.rightRail());
    ASSERT_EQ(check("cycle; press S1 left"), 1) << err;
    auto l = lines();
    ASSERT_EQ(l.size(), 3u) << out;
    EXPECT_NE(l[0].find(R"("messages":[],"message_parts":[],"explanations":[],"ok":true)"),
              std::string::npos)
        << l[0];
    EXPECT_NE(l[1].find("\"running\": true, \"cycle\": 1, \"messages\": []"), std::string::npos)
        << l[1];
    EXPECT_NE(l[2].find("\"running\": false, \"cycle\": 1, \"messages\": [{\"text\": \"Short "
                        "circuit: the rails "
                        "are joined through S1 with no coil or lamp.\", \"title\": \"Veltro\""),
              std::string::npos)
        << l[2];
    EXPECT_NE(l[2].find("\"parts\": [" + std::to_string(s1) + "]}]"), std::string::npos) << l[2];
}

// A motor fault during the steps shows in the line of the step that raised
// it, the steps after it say that they did nothing, and the exit status is
// that of a fault.
TEST_F(CheckSteps, AFaultDuringTheStepsIsShownAndExitsWithOne) {
    ASSERT_EQ(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/motor-direct-on-line.trv"),
              std::nullopt);
    w.motor.motor_type = 3; // reversing: both contactors at once short the supply
    w.motor.motor_k_label = {"K1", "K1", "K1"};
    ASSERT_EQ(check("press S1 left; release S1 left; cycle"), 1) << err;
    auto l = lines();
    ASSERT_EQ(l.size(), 4u) << out;
    EXPECT_NE(l[0].find("\"ok\":true"), std::string::npos);
    // The one coil bound to both slots is the part concerned.
    EXPECT_NE(
        l[1].find(
            "\"running\": false, \"cycle\": 1, \"messages\": [{\"text\": \"Error: Short circuit in "
            "motor drive.\", \"title\": \"Motor Connection Error\", \"explanation\": "
            "\"The forward and reverse contactors K1 and K1 are closed together"),
        std::string::npos)
        << l[1];
    EXPECT_NE(l[1].find("(an interlock).\", \"parts\": [3]}]"), std::string::npos) << l[1];
    for (std::size_t i : {2u, 3u}) {
        EXPECT_NE(l[i].find("\"running\": false, \"cycle\": 1, \"messages\": [], \"skipped\": "
                            "\"not in run mode"),
                  std::string::npos)
            << l[i];
    }

    w.motor.motor_k_label = {"K1", "", ""}; // the same run, sound
    EXPECT_EQ(check("press S1 left; release S1 left; cycle"), 0) << out;
    EXPECT_EQ(out.find("skipped"), std::string::npos) << out;
}

// --timeout bounds the steps as well as the compile: a long wait gives up
// with the compile's line and the steps finished in time, nothing of the
// step under way.
TEST_F(CheckSteps, TimeoutEndsALongWait) {
    Build_Seal_In();
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(check("press S1 left; wait 999999; cycle", {"--timeout", "0.3"}), 3) << out;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    auto l = lines();
    ASSERT_EQ(l.size(), 2u) << out;
    EXPECT_NE(l[1].find("\"step\": \"press S1 left\""), std::string::npos) << l[1];
    EXPECT_NE(err.find("the steps ran past 0.3 seconds"), std::string::npos) << err;

    EXPECT_EQ(check("press S1 left; wait 2", {"--timeout", "60"}), 0) << err;
    EXPECT_EQ(lines().size(), 3u);
}

} // namespace
} // namespace veltro::test
