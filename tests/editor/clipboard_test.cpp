// Copy, Cut, Paste and Duplicate: what the copy takes, a paste that follows
// the pointer and is set down or abandoned, its names and coil links, and
// the refusals that leave the document as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "app/check_report.h"
#include "app/run_stop.h"
#include "app/undo_commands.h"
#include "editor/clipboard_copy.h"
#include "editor/frame_marking.h"
#include "editor/paste.h"
#include "editor/selection.h"
#include "gesture_helpers.h"
#include "model/circuit_file_reader.h"
#include "wire_fixture.h"

namespace veltro::test {
namespace {

// Every way of the compiled drawing as the types and names along it.
std::multiset<std::string> Ways(Workbench& w) {
    std::multiset<std::string> ways;
    EXPECT_TRUE(Check_Compile(w));
    for (int i = 1; i <= w.comp.way_count; ++i) {
        const Way& way = w.comp.way[static_cast<std::size_t>(i)];
        std::string s;
        for (int n = 0; n < way.comp_count; ++n) {
            const int k = way.comp[static_cast<std::size_t>(n)];
            s += std::to_string(w.c.k_info[k].k_type) + ":" + w.c.Label1[k].Caption + " ";
        }
        if (!s.empty()) ways.insert(s);
    }
    if (w.running != 0) Button_Run(w);
    return ways;
}

std::set<int> Components(const Circuit& c) {
    std::set<int> in_use;
    for (int i = 1; i <= c.k_top(); ++i)
        if (c.k_in_use(i)) in_use.insert(i);
    return in_use;
}

// The wires' shapes without the indices of what they end on.
std::vector<std::string> Shapes(Circuit& c) {
    std::vector<std::string> shapes = Wire_Shapes(c);
    for (std::string& s : shapes) {
        std::string out;
        bool skip = false; // inside "(kind:index)", after the colon
        for (char ch : s) {
            if (ch == ':' && !out.empty() && out.size() >= 2 && out[out.size() - 2] == '(')
                skip = true;
            else if (ch == ')')
                skip = false;
            if (!skip) out += ch;
        }
        s = out;
    }
    std::sort(shapes.begin(), shapes.end());
    return shapes;
}

// Pastes `text` with the pointer at (x, y) and clicks it down there.
void Paste_At(EditorDriver& d, const std::string& text, float x, float y) {
    ASSERT_TRUE(Paste_Circuit_Text(d.w, text, x, y)) << d.lastMessage();
    EXPECT_EQ(Faults_Text(d.w), "");
    d.move(x, y);
    d.click(x, y);
}

TEST(Clipboard, TheSealInPastedIntoAnEmptyDrawingCompilesIntoTheSameWays) {
    Hand source;
    CircuitBuilder b(source.d.w);
    // A component placed and deleted first leaves the drawing's indices
    // where a fresh one does not hand them out.
    const int gone = b.component(kLamp, 24, 20, "H9");
    const SealIn s(b);
    Ctrl_Click_Component(source.d, gone);
    Press_Delete(source.d);
    Select_All(source.d.w);
    const auto text = Copied_Text(source.d.w);
    ASSERT_TRUE(text);

    Hand target;
    Paste_At(target.d, *text, 5.5f, 4.5f); // S0 comes first and lies where it lay
    EXPECT_EQ(target.d.messages(), 0) << target.d.lastMessage();
    EXPECT_EQ(target.d.w.ed.placing_k, 0);
    EXPECT_EQ(Faults_Text(target.d.w), "");
    EXPECT_NE(Components(target.d.w.c), Components(source.d.w.c)) << "new indices";
    EXPECT_EQ(Shapes(target.d.w.c), Shapes(source.d.w.c));
    EXPECT_EQ(target.d.w.ed.Combo1.items, std::vector<std::string>{"K1"});
    const auto ways = Ways(source.d.w);
    EXPECT_EQ(ways.size(), 3u);
    EXPECT_EQ(Ways(target.d.w), ways);
}

TEST(Clipboard, TheCopyLeavesOutWiresThatLeadOutOfTheMarkedGroup) {
    Hand h;
    CircuitBuilder b(h.d.w);
    const SealIn s(b);
    // S1 and K1 with the wire between them; their other wires lead to
    // S0, to a junction left unmarked and to the right rail.
    Ctrl_Click_Component(h.d, s.s1);
    Ctrl_Click_Component(h.d, s.k1);
    const auto text = Copied_Text(h.d.w);
    ASSERT_TRUE(text);
    CircuitFileData d;
    ASSERT_FALSE(Read_Circuit_Text(*text, d));
    EXPECT_EQ(d.components.size(), 2u);
    // K1 to the right rail and S1 to K1 (split at the unmarked junction: out).
    std::set<std::pair<int, int>> ends;
    for (const FileRecord& r : d.records)
        if (r.slot2.kind == kKindSegment) ends.insert({r.slot1.kind, r.slot3.kind});
    EXPECT_EQ(ends, (std::set<std::pair<int, int>>{{kKindComponent, kKindRightRail}}));
    EXPECT_TRUE(d.junctions.empty());
    EXPECT_EQ(d.motor_type, 0);

    Deselect(h.d.w);
    EXPECT_FALSE(Copied_Text(h.d.w)) << "nothing marked, nothing copied";
}

// A lamp dragged down leaves a hinge beside the rail; the hinge dragged onto
// the rail leaves the wire ending in a segment along it. The copy takes that
// wire too, and the paste keeps the segment on the rail while the one before
// it stretches.
TEST(Clipboard, AWireEndingAlongTheRailGoesWithTheCopyAndStaysOnTheRail) {
    Hand h;
    CircuitBuilder b(h.d.w);
    const int lamp = b.component(kLamp, 12, 13, "H1");
    b.connect(b.right(lamp), b.rightRail());
    b.connect(b.left(lamp), b.leftRail());
    h.d.press(13, 14);
    h.d.move(13, 15, kMouseLeft);
    h.d.move(13, 16, kMouseLeft);
    h.d.release(13, 16); // the lamp at (13, 16), its hinges at x 3.3 and 29.7
    Hover_At(h.d, 3.3f, 15.5f);
    h.d.press(3.3f, 15.5f);
    h.d.move(3.1f, 15.5f, kMouseLeft);
    h.d.move(3, 15.5f, kMouseLeft);
    h.d.release(3, 15.5f);
    h.check();
    auto along_rail = [&](int from) {
        std::vector<int> found;
        for (int s = from; s <= h.d.w.c.line_top(); ++s)
            if (h.d.w.c.line_in_use(s) && h.seg(s).X1 == 3 && h.seg(s).X2 == 3 &&
                h.seg(s).Y1 != h.seg(s).Y2)
                found.push_back(s);
        return found;
    };
    ASSERT_EQ(along_rail(1).size(), 1u) << Dump_Tables(h.d.w.c);
    const int old_top = h.d.w.c.line_top();
    Ctrl_Click_Component(h.d, lamp);
    const auto text = Copied_Text(h.d.w);
    ASSERT_TRUE(text);
    CircuitFileData d;
    ASSERT_FALSE(Read_Circuit_Text(*text, d));
    EXPECT_EQ(d.segments.size(), static_cast<std::size_t>(Live_Segments(h.d.w.c)));

    ASSERT_TRUE(Paste_Circuit_Text(h.d.w, *text, 13.5f, 22.5f));
    for (float x : {16.5f, 8.5f, 20.5f}) {
        SCOPED_TRACE(x);
        h.d.move(x, 22.5f);
        EXPECT_EQ(Faults_Text(h.d.w), "");
        const std::vector<int> along = along_rail(old_top + 1);
        ASSERT_EQ(along.size(), 1u) << Dump_Tables(h.d.w.c);
        EXPECT_EQ(std::min(h.seg(along[0]).Y1, h.seg(along[0]).Y2), 20);
        EXPECT_EQ(std::max(h.seg(along[0]).Y1, h.seg(along[0]).Y2), 23);
    }
    // The rail's end above the wire's, or the segment along the rail
    // reaching below the rail's foot: the wire would not stay on its rail.
    for (float y : {3.5f, 30.5f}) {
        SCOPED_TRACE(y);
        h.d.move(13.5f, y);
        const int shown = h.d.messages();
        h.d.click(13.5f, y);
        EXPECT_TRUE(h.d.w.ed.paste.on);
        EXPECT_EQ(h.d.messages(), shown + 1);
        EXPECT_NE(h.d.lastMessage().find("would not reach its rail"), std::string::npos)
            << h.d.lastMessage();
    }
    h.d.move(13.5f, 22.5f);
    h.d.click(13.5f, 22.5f);
    ASSERT_FALSE(h.d.w.ed.paste.on) << h.d.lastMessage() << Dump_Tables(h.d.w.c);
    EXPECT_EQ(Faults_Text(h.d.w), "");
    int pasted = 0;
    for (int i : Components(h.d.w.c))
        if (i != lamp) pasted = i;
    h.d.name(pasted, "H2");
    EXPECT_EQ(Ways(h.d.w).count("10:H2 "), 1u) << "the new lamp is on a way";
}

// Wires marked without any component go on their own: an end that led to a
// terminal or to a junction left behind gets a dot, two wires that met at one
// junction become one wire once set down, a junction marked goes with its
// wires, and an end on a rail stays on it.
TEST(Clipboard, MarkedWiresAloneArePastedWithADotWhereTheyLedElsewhere) {
    struct Case {
        const char* what;
        std::vector<Pt> marks;   // Ctrl-clicks
        Pt corner;               // the top-left of the box around the marked wires
        std::multiset<int> dots; // the pasted junctions' wire counts, once set down
        int wires;
    };
    const Case cases[] = {
        {"the seal's wire from its contact to a junction", {{10, 9}}, {9, 5}, {1, 1}, 1},
        {"both wires of the seal's contact", {{10, 9}, {14, 9}}, {9, 5}, {1, 1, 1, 1}, 2},
        {"the two wires from S0 to S1 through a junction", {{8, 5}, {10, 5}}, {7, 5}, {1, 1}, 1},
        {"a junction with its three wires", {{9, 5}}, {7, 5}, {3, 1, 1, 1}, 3},
        {"the lamp's wire to the left rail", {{8, 14}}, {3, 14}, {1}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Hand h;
        CircuitBuilder b(h.d.w);
        const SealIn s(b);
        Reset_History(h.d.w);
        const Circuit& c = h.d.w.c;
        const std::string before = h.text();
        std::set<int> old_lines, old_dots;
        for (int l = 1; l <= c.line_top(); ++l)
            if (c.line_in_use(l)) old_lines.insert(l);
        for (int n = 1; n <= c.nd_top(); ++n)
            if (c.nd_in_use(n)) old_dots.insert(n);
        for (Pt p : k.marks)
            Ctrl_Click_At(h.d, p.x, p.y);
        const auto text = Copied_Text(h.d.w);
        ASSERT_TRUE(text) << "wires alone are copied";
        Deselect(h.d.w);

        // Where it came from it lies along the wires it was copied from.
        ASSERT_TRUE(Paste_Circuit_Text(h.d.w, *text, k.corner.x + 0.5f, k.corner.y + 0.5f))
            << h.d.lastMessage();
        EXPECT_EQ(Faults_Text(h.d.w), "");
        const int shown = h.d.messages();
        h.d.click(k.corner.x + 0.5f, k.corner.y + 0.5f);
        EXPECT_TRUE(h.d.w.ed.paste.on);
        EXPECT_EQ(h.d.messages(), shown + 1);
        Form_KeyDown(h.d.w, kKeyEscape);
        EXPECT_EQ(h.text(), before);

        ASSERT_TRUE(Paste_Circuit_Text(h.d.w, *text, 20.5f, 20.5f));
        h.d.move(k.corner.x + 0.5f, k.corner.y + 13.5f); // 13 units lower
        EXPECT_EQ(Faults_Text(h.d.w), "");
        h.d.click(k.corner.x + 0.5f, k.corner.y + 13.5f);
        ASSERT_FALSE(h.d.w.ed.paste.on) << h.d.lastMessage();
        EXPECT_EQ(Faults_Text(h.d.w), "");
        EXPECT_TRUE(Selection_On(h.d.w)) << "what was set down stays marked";

        std::multiset<int> dots;
        for (int n = 1; n <= c.nd_top(); ++n)
            if (c.nd_in_use(n) && !old_dots.count(n))
                dots.insert(c.nd_lines[static_cast<std::size_t>(n)].count);
        EXPECT_EQ(dots, k.dots);
        std::set<int> seen = old_lines;
        int wires = 0;
        for (int l = 1; l <= c.line_top(); ++l) {
            if (!c.line_in_use(l) || seen.count(l)) continue;
            ++wires;
            h.d.w.c.Find_Set_Line(l);
            for (int n = 0; n < c.set_line_count; ++n)
                seen.insert(c.set_line[static_cast<std::size_t>(n)]);
            h.d.w.c.set_line_count = 0;
        }
        EXPECT_EQ(wires, k.wires);
        EXPECT_TRUE(Record_Gesture_End(h.d.w));
        Edit_Undo(h.d.w);
        EXPECT_EQ(h.text(), before);
    }
}

TEST(Clipboard, APasteFollowsThePointerAndEscapeLeavesTheTextAsItWas) {
    Hand h;
    CircuitBuilder b(h.d.w);
    const SealIn s(b);
    Ctrl_Click_Component(h.d, s.h1); // the lamp with its wires to both rails
    const auto text = Copied_Text(h.d.w);
    ASSERT_TRUE(text);
    Deselect(h.d.w);
    const std::string before = h.text();
    ASSERT_TRUE(Paste_Circuit_Text(h.d.w, *text, 12.5f, 13.5f));
    EXPECT_EQ(Faults_Text(h.d.w), "");
    EXPECT_TRUE(Gesture_Open(h.d.w));
    const int lamp = h.d.w.ed.paste.anchor;
    h.d.move(6.5f, 19.5f);
    EXPECT_EQ(h.img(lamp).Left, 6);
    EXPECT_EQ(h.img(lamp).Top, 19);
    EXPECT_EQ(Faults_Text(h.d.w), "") << "the rail wires stretch along";
    h.d.move(20.5f, 17.5f);
    EXPECT_EQ(Faults_Text(h.d.w), "");
    Form_KeyDown(h.d.w, kKeyEscape);
    EXPECT_EQ(h.d.w.ed.placing_k, 0);
    EXPECT_EQ(h.text(), before);
    EXPECT_EQ(Faults_Text(h.d.w), "");
    EXPECT_TRUE(h.d.w.ui.Timer1.Enabled);
}

TEST(Clipboard, ASetDownIsRefusedWhereThePasteWouldLookJoined) {
    struct Case {
        const char* what;
        float x, y;
        bool refused;
        const char* message;
    };
    const Case cases[] = {
        {"over the lamp it was copied from", 12.5f, 13.5f, true, "cannot be set down"},
        {"on the first rung's wire", 12.5f, 4.5f, true, "cannot be set down"},
        {"below the rails' ends", 12.5f, 31.5f, true, "would not reach its rail"},
        {"across the right rail", 29.5f, 17.5f, true, "cannot be set down"},
        {"on a free rung", 12.5f, 17.5f, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorDriver d;
        CircuitBuilder b(d.w);
        const SealIn s(b);
        Ctrl_Click_Component(d, s.h1);
        const auto text = Copied_Text(d.w);
        ASSERT_TRUE(text);
        ASSERT_TRUE(Paste_Circuit_Text(d.w, *text, c.x, c.y));
        const int lamp = d.w.ed.paste.anchor;
        d.move(c.x, c.y);
        const int shown = d.messages();
        d.click(c.x, c.y);
        EXPECT_EQ(d.w.ed.paste.on, c.refused);
        EXPECT_EQ(d.messages(), shown + (c.refused ? 1 : 0));
        if (c.refused) {
            EXPECT_NE(d.lastMessage().find(c.message), std::string::npos) << d.lastMessage();
        }
        EXPECT_EQ(Faults_Text(d.w), "");
        if (!c.refused) {
            EXPECT_EQ(d.w.c.Label1[lamp].Caption, "Label") << "H1 is taken";
            d.name(lamp, "H2"); // an unnamed lamp stops the compile
            EXPECT_EQ(Ways(d.w).count("10:H2 "), 1u) << "the new lamp is on a way";
        }
    }
}

TEST(Clipboard, NamesThatWouldClashBecomeLabelAndContactsFindTheirCoil) {
    Hand source;
    CircuitBuilder sb(source.d.w);
    const int k1 = sb.component(kContactor, 18, 4, "K1");
    const int k2 = sb.component(kContactor, 18, 8, "K2");
    const int t1 = sb.component(kTimeDelayRelay, 18, 12, "T1", "7");
    const int c1 = sb.component(kOpenSwitch, 6, 4, "K1");
    const int c2 = sb.component(kClosedSwitch, 6, 8, "K2");
    const int c3 = sb.component(kOpenSwitch, 6, 12, "T1");
    const int h1 = sb.component(kLamp, 6, 16, "H1");
    const int j1 = sb.component(kJogButton, 12, 16, "J1");
    for (int i : {k1, k2, t1, c1, c2, c3, h1, j1})
        Ctrl_Click_Component(source.d, i);
    const auto text = Copied_Text(source.d.w);
    ASSERT_TRUE(text);

    // The target has a K1, a relay T1 with another time and a lamp H1.
    Hand target;
    CircuitBuilder tb(target.d.w);
    tb.component(kContactor, 18, 20, "K1");
    tb.component(kTimeDelayRelay, 18, 24, "T1", "3");
    tb.component(kLamp, 12, 24, "H1");
    const std::set<int> before = Components(target.d.w.c);
    Paste_At(target.d, *text, 18.5f, 4.5f);
    ASSERT_EQ(target.d.w.ed.placing_k, 0) << target.d.lastMessage();
    EXPECT_EQ(Faults_Text(target.d.w), "");

    // type:name, for a contact @its coil list item, and /the time it shows.
    std::multiset<std::string> pasted;
    const Circuit& c = target.d.w.c;
    const auto& items = target.d.w.ed.Combo1.items;
    for (int i : Components(c)) {
        if (before.count(i) || !c.k[i].Visible) continue;
        std::string s = std::to_string(c.k_info[i].k_type) + ":" + c.Label1[i].Caption;
        if (Is_Contact(c.k_info[i].k_type) && c.Label1[i].Caption != "Label")
            s += "@" + items.at(static_cast<std::size_t>(c.k_info[i].coil_pos));
        if (Is_Contact(c.k_info[i].k_type) && c.label2[i].Visible) s += "/" + c.label2[i].Caption;
        pasted.insert(s);
    }
    EXPECT_EQ(pasted, (std::multiset<std::string>{"1:Label", "1:K2", "8:Label", "3:K1@K1",
                                                  "2:K2@K2", "3:T1@T1/3", "10:Label", "6:J1"}));
    EXPECT_EQ(items, (std::vector<std::string>{"K1", "T1", "K2"}));
}

// A contact whose coil the target lacks is unnamed there.
TEST(Clipboard, AContactWithoutItsCoilInTheTargetIsUnnamed) {
    Hand source;
    CircuitBuilder sb(source.d.w);
    sb.component(kContactor, 18, 4, "K7");
    const int c7 = sb.component(kOpenSwitch, 6, 4, "K7");
    Ctrl_Click_Component(source.d, c7);
    const auto text = Copied_Text(source.d.w);
    ASSERT_TRUE(text);
    Hand target;
    Paste_At(target.d, *text, 6.5f, 4.5f);
    const int pasted = *Components(target.d.w.c).begin();
    EXPECT_EQ(target.d.w.c.Label1[pasted].Caption, "Label");
    EXPECT_EQ(target.d.w.c.k_info[pasted].coil_pos, 0);
    EXPECT_EQ(Faults_Text(target.d.w), "");
}

TEST(Clipboard, CutThenUndoGivesBackExactlyTheTextBefore) {
    Hand h;
    CircuitBuilder b(h.d.w);
    const SealIn s(b);
    Reset_History(h.d.w);
    const std::string before = h.text();
    Ctrl_Click_Component(h.d, s.seal);
    Ctrl_Click_Component(h.d, s.h1);
    Edit_Cut(h.d.w);
    EXPECT_TRUE(Record_Gesture_End(h.d.w));
    EXPECT_FALSE(h.d.w.c.k_in_use(s.seal));
    EXPECT_FALSE(h.d.w.c.k_in_use(s.h1));
    EXPECT_EQ(Faults_Text(h.d.w), "");
    const std::string after = h.text();
    ASSERT_TRUE(h.d.desk.circuitClipboard());

    Edit_Undo(h.d.w);
    EXPECT_EQ(h.text(), before);
    Edit_Redo(h.d.w);
    EXPECT_EQ(h.text(), after);

    // The cut part pasted back is one more step, undone in one.
    Paste_At(h.d, *h.d.desk.circuitClipboard(), 11.5f, 8.5f);
    EXPECT_EQ(h.d.w.ed.placing_k, 0) << h.d.lastMessage();
    EXPECT_TRUE(Record_Gesture_End(h.d.w));
    EXPECT_EQ(Faults_Text(h.d.w), "");
    Edit_Undo(h.d.w);
    EXPECT_EQ(h.text(), after);
}

TEST(Clipboard, DuplicateLeavesTheClipboardAndPastesOneStep) {
    Hand h;
    CircuitBuilder b(h.d.w);
    const SealIn s(b);
    Reset_History(h.d.w);
    h.d.desk.setCircuitClipboard("kept");
    const std::string before = h.text();
    Ctrl_Click_Component(h.d, s.h1);
    h.d.move(12.5f, 20.5f);
    Edit_Duplicate(h.d.w);
    ASSERT_TRUE(h.d.w.ed.paste.on) << h.d.lastMessage();
    const int lamp = h.d.w.ed.paste.anchor;
    EXPECT_FALSE(Record_Gesture_End(h.d.w)) << "nothing while it follows";
    h.d.click(12.5f, 20.5f);
    EXPECT_FALSE(h.d.w.ed.paste.on) << h.d.lastMessage();
    EXPECT_TRUE(Record_Gesture_End(h.d.w));
    EXPECT_EQ(h.d.desk.circuitClipboard(), "kept");
    EXPECT_EQ(Faults_Text(h.d.w), "");
    Edit_Undo(h.d.w);
    EXPECT_EQ(h.text(), before);
    EXPECT_FALSE(h.d.w.c.k_in_use(lamp));
}

// What a set-down puts into the drawing stays marked, so that it can be
// moved or deleted at once; undo of the paste leaves no mark behind.
TEST(Clipboard, ASetDownGroupStaysMarkedAndItsUndoLeavesNoMarks) {
    Hand h;
    CircuitBuilder b(h.d.w);
    const SealIn s(b);
    Reset_History(h.d.w);
    const Circuit& c = h.d.w.c;
    const std::string before = h.text();
    const std::set<int> old_k = Components(c);
    std::vector<std::pair<float, float>> old_dots; // centres
    for (int n = 1; n <= c.nd_top(); ++n)
        if (c.nd_in_use(n)) old_dots.push_back({c.nd[n].Left + 0.2f, c.nd[n].Top + 0.2f});
    auto duplicate = [&] {
        Select_All(h.d.w);
        h.d.move(5.5f, 17.5f); // S0 comes first: the copy lies 13 units lower
        Edit_Duplicate(h.d.w);
        ASSERT_TRUE(h.d.w.ed.paste.on) << h.d.lastMessage();
        h.d.click(5.5f, 17.5f);
        ASSERT_FALSE(h.d.w.ed.paste.on) << h.d.lastMessage();
        EXPECT_EQ(Faults_Text(h.d.w), "");
    };
    duplicate();
    EXPECT_TRUE(Record_Gesture_End(h.d.w));
    const std::string pasted = h.text();
    EXPECT_TRUE(Selection_On(h.d.w));
    for (int i : Components(c))
        if (c.k[i].Visible) {
            EXPECT_EQ(c.k[i].BorderStyle, old_k.count(i) ? 0 : 1) << i;
        }
    int red = 0;
    for (int l = 1; l <= c.line_top(); ++l)
        red += c.line_in_use(l) && Is_Red(h.d.w, l) ? 1 : 0;
    EXPECT_EQ(red * 2, Live_Segments(c)) << "the copy's wires, not the original's";

    Press_Delete(h.d); // the copy goes at once
    EXPECT_EQ(Components(c), old_k);
    EXPECT_EQ(Faults_Text(h.d.w), "");
    EXPECT_TRUE(Record_Gesture_End(h.d.w));
    Edit_Undo(h.d.w);
    EXPECT_EQ(h.text(), pasted);
    Edit_Undo(h.d.w);
    EXPECT_EQ(h.text(), before);
    EXPECT_FALSE(Selection_On(h.d.w)) << "undo leaves nothing marked";
    for (int i : Components(c))
        EXPECT_EQ(c.k[i].BorderStyle, 0) << i;
    for (int l = 1; l <= c.line_top(); ++l)
        EXPECT_FALSE(c.line_in_use(l) && Is_Red(h.d.w, l)) << l;

    // Unmarked again, a pasted junction is as large as any and lies where
    // its original lies, 13 units lower.
    duplicate();
    Deselect(h.d.w);
    int dots = 0;
    for (int n = 1; n <= c.nd_top(); ++n) {
        if (!c.nd_in_use(n)) continue;
        const ShapeCtl& d = c.nd[n];
        EXPECT_FLOAT_EQ(d.Width, 0.4f) << n;
        const float x = d.Left + d.Width / 2, y = d.Top + d.Height / 2;
        dots += std::any_of(old_dots.begin(), old_dots.end(), [&](const auto& o) {
            return std::fabs(o.first - x) < 1e-4f && std::fabs(o.second + 13 - y) < 1e-4f;
        });
    }
    EXPECT_EQ(dots, 2);

    // A paste taken out leaves nothing marked either.
    Select_All(h.d.w);
    Edit_Duplicate(h.d.w);
    Form_KeyDown(h.d.w, kKeyEscape);
    EXPECT_FALSE(Selection_On(h.d.w));
}

TEST(Clipboard, APasteThatDoesNotFitIsRefusedAndChangesNothing) {
    Hand source;
    CircuitBuilder sb(source.d.w);
    const int j = sb.component(kJogButton, 6, 4, "J1"); // two components
    Ctrl_Click_Component(source.d, j);
    const auto jog = Copied_Text(source.d.w);
    ASSERT_TRUE(jog);

    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"a full component table", *jog, "does not fit"},
        {"text that is no drawing", "K1,K2\r\n", "no part of a drawing"},
        {"an empty copy", "", "no part of a drawing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorDriver d;
        CircuitBuilder b(d.w, Drawn::InTables);
        for (int i = 0; i < 99; ++i)
            b.component(kStartButton, 5, 5, "S" + std::to_string(i));
        d.w.doc.changed = 0;
        const std::string before = Snapshot_Text(d.w);
        EXPECT_FALSE(Paste_Circuit_Text(d.w, c.text, 10, 10));
        EXPECT_EQ(d.messages(), 1);
        EXPECT_NE(d.lastMessage().find(c.message), std::string::npos) << d.lastMessage();
        EXPECT_EQ(d.w.ed.placing_k, 0);
        EXPECT_EQ(d.w.doc.changed, 0);
        EXPECT_EQ(Snapshot_Text(d.w), before);
        EXPECT_EQ(Faults_Text(d.w), "");
    }
}

TEST(Clipboard, NothingActsInRunMode) {
    Hand h;
    CircuitBuilder b(h.d.w);
    const SealIn s(b);
    Ctrl_Click_Component(h.d, s.h1);
    const auto text = Copied_Text(h.d.w);
    ASSERT_TRUE(text);
    h.d.desk.setCircuitClipboard(*text);
    ASSERT_TRUE(Check_Compile(h.d.w));
    Ctrl_Click_Component(h.d, s.h1); // a run-mode press, not a mark
    const std::string before = h.text();
    for (auto act : {&Edit_Copy, &Edit_Cut, &Edit_Paste, &Edit_Duplicate})
        act(h.d.w);
    EXPECT_EQ(h.d.w.ed.placing_k, 0);
    EXPECT_EQ(h.text(), before);
    EXPECT_EQ(h.d.desk.circuitClipboard(), *text);
    Button_Run(h.d.w);
}

} // namespace
} // namespace veltro::test
