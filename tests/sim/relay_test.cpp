/*
 * Runs timed relays in a small two-rung circuit and checks when the contact switches and what its
 * countdown caption shows. Build places and wires the parts and starts the run, so settings a test
 * needs at the start must be made before it. After that coil() flips the latched button, second()
 * gives the one-second tick that moves the count, and cycle() lets the contact act on a count that
 * has reached 0. States read -1 for operated and 0 for released.
 */
#include "sim_fixture.h"

namespace veltro::test {
namespace {

// A start button latched by the right button feeds relay T1; T1's normally
// open contact lights lamp H1.
class RelayTest : public SimTest {
  protected:
    int button = 0, relay = 0, contact = 0, lamp = 0;
    // The relay is placed ahead of its contact, so the name T1 is already in the coil list when
    // the contact looks for it.
    void Build(int type, const std::string& time) {
        button = b.component(kStartButton, 5, 4, "S1");
        relay = b.component(type, 15, 4, "T1", time);
        contact = b.component(kOpenSwitch, 5, 8, "T1");
        lamp = b.component(kLamp, 15, 8, "H1");
        series(button, relay);
        series(contact, lamp);
        run();
    }
    // A right click flips the latch whatever `on` says; `on` is just the state expected
    // afterwards. Calls must therefore alternate, starting with true. The relay is read straight
    // after the click, with no cycle() between.
    void coil(bool on) {
        click(button, 2);
        ASSERT_EQ(state(relay), on ? -1 : 0);
    }
};

TEST_F(RelayTest, OnDelayCountsDownThenOperatesAndReleasesWithTheCoil) {
    Build(kTimeDelayRelay, "5");
    EXPECT_EQ(countdown(contact), "5");
    coil(true);
    std::vector<std::string> shown;
    // The contact is checked ahead of the tick: in the last pass the caption still reads 1 and the
    // contact is open, then the tick brings 0 and the cycle closes it.
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(state(contact), 0);
        second();
        cycle();
        shown.push_back(countdown(contact));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    EXPECT_EQ(state(contact), -1); // the first cycle after 0
    coil(false);
    EXPECT_EQ(state(contact), 0); // at once
    // The contact opens with the click, but the full time is expected back in the caption after
    // the next tick.
    second();
    EXPECT_EQ(countdown(contact), "5");
}

TEST_F(RelayTest, OnDelayDroppedWhileCountingIsArmedAgain) {
    Build(kTimeDelayRelay, "5");
    coil(true);
    second();
    second();
    EXPECT_EQ(countdown(contact), "3");
    coil(false);
    // Dropped at 3, the tick restores the full 5 instead of counting on to 2.
    second();
    EXPECT_EQ(countdown(contact), "5");
    EXPECT_EQ(state(contact), 0);
}

TEST_F(RelayTest, OffDelayOperatesWithTheCoilAndCountsAfterItDrops) {
    Build(kInverseTimeDelayRelay, "3");
    second();
    EXPECT_EQ(countdown(contact), "3"); // never energised: no count
    coil(true);
    EXPECT_EQ(state(contact), -1);
    second();
    EXPECT_EQ(countdown(contact), "3"); // re-armed while the coil is on
    coil(false);
    std::vector<std::string> shown;
    // The contact stays operated while the caption reads 3, 2 and 1; it releases in the cycle
    // after the tick to 0.
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(state(contact), -1);
        second();
        cycle();
        shown.push_back(countdown(contact));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_EQ(state(contact), 0);
}

// The parameter is the relay type. WithParamInterface is mixed in because RelayTest already
// derives from ::testing::Test, and TestWithParam would add a second such base.
class RelayTimeZero : public RelayTest, public ::testing::WithParamInterface<int> {};

TEST_P(RelayTimeZero, ContactsFollowTheCoilInTheSameCycle) {
    Build(GetParam(), "0");
    // No tick or cycle follows the click, so the click's own handling has to carry the change
    // through to the contact.
    coil(true);
    EXPECT_EQ(state(contact), -1);
    coil(false);
    EXPECT_EQ(state(contact), 0);
}

INSTANTIATE_TEST_SUITE_P(BothRelays, RelayTimeZero,
                         ::testing::Values(kTimeDelayRelay, kInverseTimeDelayRelay));

TEST_F(RelayTest, AFractionalTimeStillReachesZero) {
    Build(kTimeDelayRelay, "2.5");
    coil(true);
    std::vector<std::string> shown;
    // Three ticks take 2.5 to 1.5, 0.5 and then 0: the last step stops at 0 and does not go on to
    // -0.5.
    for (int s = 0; s < 3; ++s) {
        second();
        shown.push_back(countdown(contact));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1.5", "0.5", "0"}));
    cycle();
    EXPECT_EQ(state(contact), -1);
}

TEST_F(RelayTest, AMotorSlotOfAnOnDelayRelayClosesWithItsContacts) {
    // Set before Build, which ends by starting the run: that start is where the slot takes over
    // T1's time.
    w.motor.motor_type = 2;
    w.motor.motor_k_label[0] = "T1";
    Build(kTimeDelayRelay, "3");
    EXPECT_EQ(w.motor.relay_x[0], 3); // armed when the run starts
    coil(true);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(w.motor.motor_k_state[0], 0);
        EXPECT_EQ(state(contact), 0);
        second();
        cycle();
    }
    EXPECT_EQ(w.motor.motor_k_state[0], -1);
    EXPECT_EQ(state(contact), -1);
    coil(false);
    EXPECT_EQ(w.motor.motor_k_state[0], 0);
}

TEST_F(RelayTest, AHugeTimeIsHeldByAMotorSlotAs32767) {
    w.motor.motor_type = 2;
    w.motor.motor_k_label[0] = "T1";
    Build(kTimeDelayRelay, "99999");
    EXPECT_EQ(w.motor.relay_x[0], 32767);
    // The coil is off, so this tick counts nothing down, and the slot must still hold the limit,
    // the largest signed 16-bit value.
    second();
    EXPECT_EQ(w.motor.relay_x[0], 32767);
}

} // namespace
} // namespace veltro::test

namespace veltro::test {
namespace {

// A contact bearing a relay's name whose countdown label a file left hidden
// counts down like one linked through the coil list, in every run.
class HiddenCountdown : public RelayTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HiddenCountdown, OperatesAfterTheSetTimeInTheFirstAndTheSecondRun) {
    Build(kTimeDelayRelay, "3");
    Button_Run(w); // back to edit mode to spoil the label as a file can
    w.c.label2[contact].Visible = false;
    // The caption must not decide the delay: with "7" here the contact still has to close after
    // the relay's own 3 seconds.
    w.c.label2[contact].Caption = GetParam();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "first run" : "second run");
        run();
        // One right click must energise the coil in the second pass too, so a latch surviving the
        // stop would fail here.
        coil(true);
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(state(contact), 0) << "after " << s << " s";
            second();
            cycle();
        }
        EXPECT_EQ(state(contact), -1);
        // Leaves run mode, because the run() of the next pass presses the same toggle and expects
        // to enter it.
        Button_Run(w);
    }
}

INSTANTIATE_TEST_SUITE_P(WhatTheFileHeld, HiddenCountdown, ::testing::Values("", "0", "3", "7"));

} // namespace
} // namespace veltro::test
