/*
 * Exercises the three editors that open over a component: the name box Text1, the time box Text2
 * and the coil list Combo1. A click on a label opens one and edit_k holds its component; Enter, a
 * choice from the list, a click elsewhere or a run commits the entry and edit_k returns to 0. A
 * refused entry keeps its box open, except when a run starts. A committed name or time spreads to
 * the contacts linked to that coil, and a name to the motor slots as well.
 */
#include <gtest/gtest.h>

#include "app/language.h"
#include "editor/name_rules.h"
#include "editor/properties.h"
#include "editor_driver.h"
#include "motor/motor_panel.h"
#include "support/table_check.h"

namespace veltro::test {
namespace {

struct NameCase {
    const char* typed;
    const char* stored;  // what the label shows afterwards
    const char* message; // "" when none
    bool stays_open;
};

// Naming a lamp beside a coil K1 and a contact linked to it.
TEST(NameBox, RulesOfANameAsTyped) {
    // Names are stored in capitals and the clash test ignores case, so "k1" and "K1" are both
    // refused beside the coil K1. Turkish letters are raised too, dotless ı becoming I.
    const NameCase cases[] = {
        {"h1", "H1", "", false},
        {"Label", "Label", "", false}, // exactly "Label" leaves it unnamed
        {"LABEL", "LABEL", "", false},
        {"", "Label", "Please give the name.", true},
        {"k1", "Label", "This NAME is used by an other control please enter different name.", true},
        {"K1", "Label", "This NAME is used by an other control please enter different name.", true},
        {"abcdefg", "ABCDE", "", false}, // the sixth character cannot be typed
        {"ışık", "IŞIK", "", false},
        {"çöğü", "ÇÖĞÜ", "", false},
    };
    for (const NameCase& t : cases) {
        SCOPED_TRACE(t.typed);
        EditorDriver d;
        const int coil = d.place(kContactor, 5, 5);
        d.name(coil, "K1");
        const int lamp = d.place(kLamp, 10, 5);
        d.w.doc.changed = 0;
        d.name(lamp, t.typed);
        EXPECT_EQ(d.w.c.Label1[lamp].Caption, t.stored);
        EXPECT_EQ(d.lastMessage(), t.message);
        EXPECT_EQ(d.w.ed.Text1.Visible, t.stays_open);
        EXPECT_EQ(d.w.ed.Text1.HasFocus, t.stays_open) << "a refused name keeps the focus";
        EXPECT_EQ(d.w.ed.edit_k, t.stays_open ? lamp : 0);
        // The comparison is exact, so "LABEL" counts as a rename and marks the document, while
        // "Label" and the refused entries leave the mark at 0.
        const bool renamed = std::string(t.stored) != "Label";
        EXPECT_EQ(d.w.doc.changed, renamed ? -1 : 0);
        EXPECT_EQ(Faults_Text(d.w), "");
    }
}

TEST(NameBox, OpensWithTheCurrentNameAndTheFixedTip) {
    EditorDriver d;
    const int k = d.place(kStartButton, 6, 6);
    d.name(k, "s1");
    d.clickName(k);
    EXPECT_TRUE(d.w.ed.Text1.Visible);
    EXPECT_EQ(d.w.ed.Text1.Text, "S1");
    EXPECT_EQ(d.w.ed.Text1.Left, d.w.c.Label1[k].Left);
    EXPECT_EQ(d.w.ed.Text1.Top, d.w.c.Label1[k].Top);
    EXPECT_EQ(d.w.ed.Text1.MaxLength, 5);
    EXPECT_EQ(d.w.ed.Text1.ToolTipText, "Entrt label for your control.");
    d.enter(); // unchanged: the box closes
    EXPECT_FALSE(d.w.ed.Text1.Visible);
    d.w.running = -1;
    d.clickName(k);
    EXPECT_FALSE(d.w.ed.Text1.Visible) << "nothing opens in run mode";
}

// Letters the circuit file cannot hold are refused as they are typed.
TEST(NameBox, ANameOutsideTheFilesCodePageIsRefusedWhereItIsTyped) {
    EditorDriver d;
    const int k = d.place(kContactor, 5, 5);
    d.clickName(k);
    Text1_Change(d.w, "");
    d.type("K\xCE\xA9"); // K and an omega
    EXPECT_EQ(d.w.ed.Text1.Text, "K");
    EXPECT_EQ(d.messages(), 1);
    EXPECT_TRUE(d.w.ed.Text1.HasFocus);
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the 2 would be read as part of the last escape. The typed text is added to the K that
    // survived the refusal.
    d.type("\xE2\x82\xAC"
           "2"); // the euro sign is in the code page
    d.enter();
    EXPECT_EQ(d.w.c.Label1[k].Caption, "K\xE2\x82\xAC"
                                       "2");
    EXPECT_EQ(d.messages(), 1);
}

// Two coils and three contacts, with K1 at list position 0 and K2 at 1. Both other and unlinked
// have coil_pos 0, so the position alone cannot tell a contact of the first coil from one without
// a coil; the caption "Label" does.
class CoilRename : public testing::Test {
  protected:
    void SetUp() override {
        k1 = d.place(kContactor, 5, 3);
        d.name(k1, "K1");
        k2 = d.place(kContactor, 5, 8);
        d.name(k2, "K2");
        linked = d.place(kOpenSwitch, 12, 3);
        d.link(linked, 1);
        unlinked = d.place(kClosedSwitch, 12, 8); // unnamed, coil_pos 0
        other = d.place(kClosedSwitch, 16, 8);
        d.link(other, 0);
    }
    EditorDriver d;
    int k1 = 0, k2 = 0, linked = 0, unlinked = 0, other = 0;
};

TEST_F(CoilRename, ContactsAndMotorSlotsFollowAndTheListKeepsItsOrder) {
    // The slots refer to coils by name, while contacts also hold a list position. K2 stands in two
    // slots, so a rename that stopped at the first match would be noticed.
    d.w.motor.motor_k_label = {"K2", "K1", "K2"};
    d.name(k2, "k9");
    EXPECT_EQ(d.w.c.Label1[k2].Caption, "K9");
    EXPECT_EQ(d.w.ed.Combo1.items, (std::vector<std::string>{"K1", "K9"}));
    EXPECT_EQ(d.w.c.Label1[linked].Caption, "K9");
    EXPECT_EQ(d.w.c.k_info[linked].coil_pos, 1);
    EXPECT_EQ(d.w.c.Label1[other].Caption, "K1");
    EXPECT_EQ(d.w.c.Label1[unlinked].Caption, "Label")
        << "an unlinked contact does not belong to the first coil";
    EXPECT_EQ(d.w.motor.motor_k_label, (std::array<std::string, 3>{"K9", "K1", "K9"}));
    EXPECT_EQ(Faults_Text(d.w), "");

    // Renaming the coil at position 0 is the critical case for the unlinked contact, whose
    // coil_pos is also 0: it must keep "Label" while other takes M1.
    d.name(k1, "m1");
    EXPECT_EQ(d.w.c.Label1[unlinked].Caption, "Label");
    EXPECT_EQ(d.w.c.Label1[other].Caption, "M1");
    EXPECT_EQ(Faults_Text(d.w), "");
}

TEST_F(CoilRename, TheShownMotorPanelOffersTheNewNameAndShowsItInThePicture) {
    d.w.motor.motor_type = 2;
    d.w.motor.motor_k_label = {"K1", "", ""};
    Show_Motor(d.w, true);
    d.name(k1, "K7");
    const ListCtl& slot = d.w.motor.M_option.Combo2[0];
    EXPECT_EQ(slot.items, (std::vector<std::string>{"K7", "K2"}));
    EXPECT_EQ(d.w.motor.motor_k_label[0], "K7");
    EXPECT_EQ(d.w.motor.motor_type, 2);
    bool shown = false;
    const auto& labels = d.w.motor.Label5();
    // The scan tests the pointer from find before reading it, since an index may have no label.
    // One label with Tag 2 and the new name is enough.
    for (int i = 0; i <= labels.highest(); ++i)
        if (const MotorLabel* l = labels.find(i); l && l->Tag == 2) shown |= l->Caption == "K7";
    EXPECT_TRUE(shown);
}

TEST_F(CoilRename, ANameUsedByAContactOnlyIsStillFreeForACoil) {
    const int lamp = d.place(kLamp, 20, 3);
    d.name(lamp, "K2"); // K2 is a coil: refused
    EXPECT_TRUE(d.w.ed.Text1.Visible);
    // The refused name left the box open on the lamp, so a new text and Enter finish the naming
    // without another click on the label.
    Text1_Change(d.w, "L1");
    d.enter();
    EXPECT_EQ(d.w.c.Label1[lamp].Caption, "L1");
    EXPECT_EQ(Faults_Text(d.w), "");
}

TEST(CoilList, LinkingToARelayShowsItsTimeAndRelinkingHidesIt) {
    EditorDriver d;
    const int relay = d.place(kTimeDelayRelay, 5, 3);
    d.name(relay, "T1");
    // The time is set before any contact is linked, so the 7 checked on the contact later can come
    // only from the linking itself.
    d.clickValue(relay);
    d.type("7");
    d.enter();
    const int k = d.place(kContactor, 5, 8);
    d.name(k, "K1");
    const int contact = d.place(kOpenSwitch, 12, 3);
    d.w.doc.changed = 0;
    d.link(contact, 0);
    EXPECT_EQ(d.w.c.Label1[contact].Caption, "T1");
    EXPECT_TRUE(d.w.c.label2[contact].Visible);
    EXPECT_EQ(d.w.c.label2[contact].Caption, "7");
    EXPECT_EQ(d.w.doc.changed, -1) << "the link is what the file stores";
    EXPECT_FALSE(d.w.ed.Combo1.Visible);
    EXPECT_EQ(d.w.ed.edit_k, 0);

    d.clickName(contact);
    EXPECT_EQ(d.w.ed.Combo1.ListIndex, 0) << "the list opens on the contact's coil";
    // The list is left without a new choice, and the mark is cleared only afterwards, so that the
    // relink is the one step that could set it.
    Focus_Plane(d.w);
    d.w.doc.changed = 0;
    d.link(contact, 0); // the same coil again changes nothing
    EXPECT_EQ(d.w.doc.changed, 0);

    d.link(contact, 1);
    EXPECT_EQ(d.w.c.Label1[contact].Caption, "K1");
    EXPECT_FALSE(d.w.c.label2[contact].Visible);
    EXPECT_EQ(d.w.c.k_info[contact].coil_pos, 1);
    EXPECT_EQ(Faults_Text(d.w), "");
}

struct TimeCase {
    const char* typed;
    const char* stored;
};

TEST(TimeBox, TimesAreAbsoluteAndWrittenShortest) {
    // Reading stops where a plain number ends: "1e3" gives 1 because exponents are not read, and "
    // 12 s" gives 12. The sign is dropped, an empty entry counts as 0, and trailing zeros vanish,
    // 2.50 becoming 2.5.
    const TimeCase cases[] = {
        {"-4", "4"},  {"2.50", "2.5"}, {"0.3", "0.3"}, {" 12 s", "12"},      {".5", "0.5"},
        {"1e3", "1"}, {"-0", "0"},     {"", "0"},      {"100000", "100000"}, {"0.1", "0.1"},
    };
    for (const TimeCase& t : cases) {
        SCOPED_TRACE(t.typed);
        EditorDriver d;
        const int relay = d.place(kInverseTimeDelayRelay, 5, 3);
        d.name(relay, "T1");
        const int contact = d.place(kClosedSwitch, 12, 3);
        d.link(contact, 0);
        const int unlinked = d.place(kClosedSwitch, 12, 9);
        d.w.doc.changed = 0;
        d.clickValue(relay);
        EXPECT_EQ(d.w.ed.Text2.Text, "0");
        Text2_Change(d.w, "");
        d.type(t.typed);
        d.enter();
        EXPECT_FALSE(d.w.ed.Text2.Visible);
        EXPECT_EQ(d.w.ed.edit_k, 0);
        EXPECT_EQ(d.w.c.label2[relay].Caption, t.stored);
        EXPECT_EQ(d.w.c.label2[contact].Caption, t.stored) << "the contact counts down from it";
        // This contact has coil_pos 0, the relay's own list position, yet is not linked, so the
        // relay's time must not reach it.
        EXPECT_EQ(d.w.c.label2[unlinked].Caption, "0");
        // Storing 0 where 0 already stood is no change, so "-0" and the empty entry leave the mark
        // clear.
        EXPECT_EQ(d.w.doc.changed, std::string(t.stored) == "0" ? 0 : -1);
    }
}

TEST(TimeBox, OpensOnlyOnRelaysAndRefusesATimeTooLarge) {
    EditorDriver d;
    const int lamp = d.place(kLamp, 12, 3);
    const int relay = d.place(kTimeDelayRelay, 5, 3);
    d.clickValue(lamp);
    EXPECT_FALSE(d.w.ed.Text2.Visible);
    d.clickValue(relay);
    ASSERT_TRUE(d.w.ed.Text2.Visible);
    // A 1 with 40 zeros is 1e40, beyond the largest float of about 3.4e38, so the entry is refused
    // and the stored time stays 0.
    Text2_Change(d.w, "1" + std::string(40, '0'));
    d.enter();
    EXPECT_EQ(d.messages(), 1);
    EXPECT_TRUE(d.w.ed.Text2.Visible);
    EXPECT_TRUE(d.w.ed.Text2.HasFocus);
    EXPECT_EQ(d.w.c.label2[relay].Caption, "0");
    Text2_Change(d.w, "3");
    d.enter();
    EXPECT_EQ(d.w.c.label2[relay].Caption, "3");
    // An unnamed relay's time reaches no contact.
    EXPECT_EQ(d.w.c.Label1[relay].Caption, "Label");
}

// A time typed as letters would read as 0 s: the box says what it wants and
// stays open; the box's tip says that a new relay counts 0 s, in the
// interface language.
TEST(TimeBox, LettersAreRefusedAndTheTipTellsTheUnit) {
    EditorDriver d;
    const int relay = d.place(kTimeDelayRelay, 5, 3);
    d.clickValue(relay);
    ASSERT_TRUE(d.w.ed.Text2.Visible);
    EXPECT_NE(d.w.ed.Text2.ToolTipText.find("a new relay counts 0 s"), std::string::npos);
    // None of these holds a digit. That sets them apart from an empty entry, which is taken as 0,
    // and from "12 s", whose letter follows a number.
    for (const char* typed : {"five", "s", " abc "}) {
        SCOPED_TRACE(typed);
        Text2_Change(d.w, typed);
        d.enter();
        ASSERT_FALSE(d.desk.messages.empty());
        EXPECT_EQ(d.desk.messages.back().text,
                  "Type the time in seconds as a number, for example 5: letters are no time.");
        EXPECT_TRUE(d.w.ed.Text2.Visible);
        EXPECT_EQ(d.w.c.label2[relay].Caption, "0");
    }
    const int shown = d.messages();
    Text2_Change(d.w, "0"); // a typed 0 is a time
    d.enter();
    EXPECT_EQ(d.messages(), shown);
    EXPECT_FALSE(d.w.ed.Text2.Visible);
    pChangeLang(d.w, 1);
    d.clickValue(relay);
    EXPECT_NE(d.w.ed.Text2.ToolTipText.find("Yeni bir röle 0 sn sayar"), std::string::npos);
}

TEST(TimeBox, ShortestFormRoundTrips) {
    for (float t : {0.0f, 0.1f, 0.3f, 1.5f, 2.25f, 60.0f, 1234.5f, 0.001f}) {
        SCOPED_TRACE(t);
        const auto back = Typed_Time(Shortest_Time(t));
        ASSERT_TRUE(back);
        // The equality is exact: 0.1f has no exact binary value, yet its shortest text must lead
        // back to the same float, or a time could drift when it is written and read again.
        EXPECT_EQ(*back, t);
    }
}

TEST(Editors, AtMostOneIsOpenAndAClickOnTheSurfaceCommits) {
    EditorDriver d;
    const int relay = d.place(kTimeDelayRelay, 5, 3);
    d.clickName(relay);
    Text1_Change(d.w, "t5");
    d.clickValue(relay); // the press moves the focus: the name commits first
    EXPECT_EQ(d.w.c.Label1[relay].Caption, "T5");
    EXPECT_FALSE(d.w.ed.Text1.Visible);
    EXPECT_TRUE(d.w.ed.Text2.Visible);
    Text2_Change(d.w, "9");
    d.click(30.5f, 20.5f);
    EXPECT_FALSE(d.w.ed.Text2.Visible);
    EXPECT_EQ(d.w.c.label2[relay].Caption, "9");
    EXPECT_EQ(Faults_Text(d.w), "");
}

// Run with an editor still open: the entry counts from before the compile,
// a refused one is dropped, and the run changes no name or time afterwards.
TEST(Editors, RunClosesAnOpenEditorFirst) {
    const struct {
        const char* what;
        const char* typed;
        const char* name;    // the relay's name afterwards
        const char* time;    // its time afterwards
        const char* contact; // the contact's name afterwards
    } cases[] = {
        {"a name", "t7", "T7", "0", "T7"},
        {"a refused name", "", "T1", "0", "T1"},
        {"a time", "4", "T1", "4", "T1"},
        {"a coil link", "", "T1", "0", "K1"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EditorDriver d;
        const int coil = d.place(kContactor, 5, 9);
        d.name(coil, "K1");
        const int relay = d.place(kTimeDelayRelay, 5, 3);
        d.name(relay, "T1");
        const int contact = d.place(kOpenSwitch, 12, 3);
        d.link(contact, 1);
        // Held as a std::string so that == compares the text and not two pointers.
        const std::string what = k.what;
        if (what == "a time") {
            d.clickValue(relay);
            Text2_Change(d.w, k.typed);
        } else if (what == "a coil link") {
            d.clickName(contact);
            // Position 0 is K1 and the contact was linked to position 1, T1, so this choice moves
            // it from the relay to the contactor.
            Combo1_Click(d.w, 0);
        } else {
            d.clickName(relay);
            Text1_Change(d.w, k.typed);
        }
        d.toolbar(kTbRun);
        EXPECT_FALSE(d.w.ed.Text1.Visible || d.w.ed.Text2.Visible || d.w.ed.Combo1.Visible);
        EXPECT_EQ(d.w.ed.edit_k, 0);
        // A click on the surface commits an open editor, so an entry still pending during the run
        // would show up in the names and times read afterwards.
        d.click(30.5f, 20.5f);
        // The Run button is a toggle: pressed when the run did not start, it would start one, so
        // it is pressed only if running is nonzero.
        if (d.w.running != 0) d.toolbar(kTbRun);
        EXPECT_EQ(d.w.c.Label1[relay].Caption, k.name);
        EXPECT_EQ(d.w.c.label2[relay].Caption, k.time);
        EXPECT_EQ(d.w.c.Label1[contact].Caption, k.contact);
        EXPECT_EQ(Faults_Text(d.w), "");
    }
}

} // namespace
} // namespace veltro::test
