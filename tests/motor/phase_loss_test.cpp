// A phase lost in the motor circuit's supply: a three-phase motor stands and
// hums while the conductors that phase feeds, through the poles as they
// stand, lose their live colour; a single-phase motor on that phase has no
// supply; without a lost phase every picture is as before.

#include <array>
#include <set>

#include "motor/motor_look.h"
#include "motor/motor_picture_builder.h"
#include "motor/phase_loss.h"
#include "motor_fixture.h"

namespace veltro {
namespace {

using test::MotorTest;

class PhaseLossTest : public MotorTest {
  protected:
    // Where the supply terminal of `letter` of circuit t stands: the centre
    // of its letter over it.
    float terminal_x(int t, const std::string& letter) const {
        for (int i = 0; i <= m.Label4.highest(); ++i)
            if (const MotorLabel* l = m.Label4.find(i);
                l && l->Tag == t && l->Caption == letter && l->Top == pic::kSupplyTop)
                return l->Left + l->Width / 2;
        ADD_FAILURE() << "circuit " << t << " has no " << letter;
        return -1;
    }
    // The conductor that leaves the terminal of `letter` downwards.
    const MotorLine* feed(int t, const std::string& letter) const {
        const float x = terminal_x(t, letter);
        for (int g = 1; g <= 3; ++g)
            for (int i = 0; i <= m.group(g).highest(); ++i)
                if (const MotorLine* l = m.group(g).find(i);
                    l && l->Tag == t && l->X1 == x && l->Y1 == pic::kFeedTop)
                    return l;
        ADD_FAILURE() << "circuit " << t << " has no feed from " << letter;
        return nullptr;
    }
    bool red(const MotorLine* l) const { return l && l->BorderColor == colors::kRed; }
    // The red conductors of circuit t, as (group, index).
    std::set<std::pair<int, int>> red_lines(int t) const {
        std::set<std::pair<int, int>> out;
        for (int g = 1; g <= 3; ++g)
            for (int i = 0; i <= m.group(g).highest(); ++i)
                if (const MotorLine* l = m.group(g).find(i); l && l->Tag == t && red(l))
                    out.insert({g, i});
        return out;
    }
    void show(int t, bool k0, bool k1, bool k2, int lost) {
        m.motor_type = t;
        slots(k0, k1, k2);
        m.lost_phase = lost;
        m.motor_step = 5; // part-way through a run-down, so a turn shows
    }
};

struct Row {
    int t;
    bool k0, k1, k2; // a combination that drives the motor
};

// Every three-phase picture in each way it drives its motor.
const Row kDriving[] = {
    {2, true, false, false}, {3, true, false, false}, {3, false, true, false},
    {4, true, true, false},  {4, true, false, true},  {5, true, false, false},
    {5, true, true, false},  {6, true, false, false}, {6, true, true, false},
    {6, false, true, false}, {7, true, false, false}, {7, true, true, false},
    {7, true, false, true},  {8, true, false, false},
};

TEST_F(PhaseLossTest, AThreePhaseMotorHumsStillAndTheLostPhaseCarriesNothing) {
    static const std::array<std::string, 3> kLetters{"R", "S", "T"};
    for (const Row& r : kDriving) {
        show(r.t, r.k0, r.k1, r.k2, 0);
        Update_Motor(w);
        const std::set<std::pair<int, int>> healthy = red_lines(r.t);
        for (int lost = 1; lost <= 3; ++lost) {
            SCOPED_TRACE("circuit " + std::to_string(r.t) + " slots " + std::to_string(r.k0) +
                         std::to_string(r.k1) + std::to_string(r.k2) + ", lost " +
                         kLetters[static_cast<std::size_t>(lost - 1)]);
            show(r.t, r.k0, r.k1, r.k2, lost);
            EXPECT_EQ(Phase_Loss_Of(m), PhaseLoss::Hums);
            const bool marked = m.Shape3.exists(r.t) && r.t != 4;
            if (marked) {
                EXPECT_EQ(turn(r.t), 0.0) << "the rotor stands";
            } else {
                Update_Motor(w);
            }
            EXPECT_TRUE(m.hums);
            EXPECT_EQ(m.motor_step, 40);
            const std::set<std::pair<int, int>> live = red_lines(r.t);
            EXPECT_LT(live.size(), healthy.size());
            for (const auto& l : live)
                EXPECT_TRUE(healthy.count(l)) << "a fault colours nothing new";
            for (int p = 1; p <= 3; ++p)
                EXPECT_EQ(red(feed(r.t, kLetters[static_cast<std::size_t>(p - 1)])), p != lost)
                    << "feed " << p;
        }
    }
}

// Circuit 2: the lost phase's column, from its terminal through its pole to
// the motor, is black; the other two columns stay red.
TEST_F(PhaseLossTest, OnlyTheLostColumnOfTheDirectOnLineStarterIsBlack) {
    show(2, true, false, false, 2);
    Update_Motor(w);
    const float s = terminal_x(2, "S");
    for (int i = 0; i <= m.Line1.highest(); ++i) {
        const MotorLine* l = m.Line1.find(i);
        if (!l || l->Tag != 2) continue;
        // A pole's post and its blade lean left of their column.
        const bool in_s =
            std::max(l->X1, l->X2) >= s - pic::kBladeLean && std::min(l->X1, l->X2) <= s;
        EXPECT_EQ(red(l), !in_s) << "line " << i << " at x " << l->X1;
    }
}

// In reverse the poles cross R and T over: a lost R leaves the motor lead
// of T's column black and that of R's column live, fed by T.
TEST_F(PhaseLossTest, TheReversingPolesCarryTheLossToTheLeadTheyFeed) {
    show(3, false, true, false, 1);
    Update_Motor(w);
    const float r = terminal_x(3, "R"), t = terminal_x(3, "T");
    int leads = 0;
    for (int i = 0; i <= m.Line1.highest(); ++i) {
        const MotorLine* l = m.Line1.find(i);
        // A motor lead ends on the motor's rim, below the poles.
        if (!l || l->Tag != 3 || l->Y1 == pic::kFeedTop) continue;
        if (l->X1 == r) {
            EXPECT_TRUE(red(l)) << "R's lead is fed by T";
        }
        if (l->X1 == t) {
            EXPECT_FALSE(red(l)) << "T's lead is fed by the lost R";
        }
        leads += l->X1 == r || l->X1 == t;
    }
    EXPECT_EQ(leads, 2);
}

TEST_F(PhaseLossTest, AResistorOnTheLostPhaseCarriesNothing) {
    show(5, true, false, false, 0);
    Update_Motor(w);
    EXPECT_EQ(resistors(0, 3), "RRR");
    show(5, true, false, false, 1);
    Update_Motor(w);
    EXPECT_EQ(resistors(0, 3), "BRR");
}

// Single-phase motors hang on R and the neutral: losing R takes the whole
// supply, losing S or T changes nothing.
TEST_F(PhaseLossTest, ASinglePhaseMotorOnTheLostPhaseHasNoSupplyAndNoHum) {
    for (int t : {1, 9}) {
        SCOPED_TRACE(t);
        show(t, true, true, false, 1);
        EXPECT_EQ(Phase_Loss_Of(m), PhaseLoss::NoSupply);
        EXPECT_EQ(turn(t), 0.0);
        EXPECT_FALSE(m.hums);
        EXPECT_EQ(m.motor_step, 40);
        EXPECT_EQ(groups(t).find('R'), std::string::npos) << groups(t);
        show(t, true, true, false, 2);
        EXPECT_EQ(Phase_Loss_Of(m), PhaseLoss::None);
        EXPECT_NE(turn(t), 0.0);
        EXPECT_FALSE(m.hums);
        EXPECT_NE(groups(t).find('R'), std::string::npos);
    }
}

TEST_F(PhaseLossTest, TheHumEndsWithTheSupplyAndWithTheRun) {
    show(2, true, false, false, 3);
    Update_Motor(w);
    EXPECT_TRUE(m.hums);
    slots(false, false, false);
    Update_Motor(w);
    EXPECT_FALSE(m.hums) << "no supply, no hum";
    // A moment of the run shown again brings its hum back, and the present its quiet.
    show(2, true, false, false, 3);
    Update_Motor(w);
    MotorLook humming, quiet;
    Read_Motor_Look(m, humming);
    slots(false, false, false);
    Update_Motor(w);
    Read_Motor_Look(m, quiet);
    Show_Motor_Look(m, humming);
    EXPECT_TRUE(m.hums);
    EXPECT_FALSE(red(feed(2, "T")));
    EXPECT_TRUE(red(feed(2, "R")));
    Show_Motor_Look(m, quiet);
    EXPECT_FALSE(m.hums);
    EXPECT_EQ(Hum_Text(0), std::string("The motor hums and does not turn"));
    EXPECT_EQ(Hum_Text(1), std::string("Motor uğulduyor, dönmüyor"));
}

} // namespace
} // namespace veltro
