// What the schematic's layers draw: nothing on a lesson overlaps a symbol,
// a wire, a label or another note; the mirrors show the contacts' states in
// a run; the View menu's choices are kept in the settings; a click on a
// mirror entry picks its contact and scrolls it into view.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/commands.h"
#include "app/document_commands.h"
#include "app/run_stop.h"
#include "app/surface_router.h"
#include "app/view_layers.h"
#include "model/mouse_codes.h"
#include "schematic/schematic_notes.h"
#include "sim/simulation.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"
#include "support/lessons.h"

namespace veltro::test {
namespace {

constexpr ViewLayers kAllLayers{true, true, true, 0};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 && h <= 0; }
    bool meets(const Rect& o) const {
        return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h &&
               o.y < y + h;
    }
};

Rect Between(double x1, double y1, double x2, double y2, double pad) {
    return {std::min(x1, x2) - pad, std::min(y1, y2) - pad, std::abs(x2 - x1) + 2 * pad,
            std::abs(y2 - y1) + 2 * pad};
}

void Open_Lesson(Workbench& w, const std::string& file) {
    for (const Lesson& l : Lessons())
        if (file == l.file) {
            CircuitBuilder b(w);
            l.draw(b);
            return;
        }
    ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/" + file));
}

Rect Box(const Note& n) {
    if (n.kind == NoteKind::MirrorBar) return {n.x - 0.02, n.y + 0.1, 0.04, n.h - 0.15};
    if (n.kind == NoteKind::Highlight) return {};
    // A text's ink: its estimated width, the digits' height within the row.
    if (!n.text.empty()) return {n.x, n.y + (n.h - n.size * 0.75) / 2, n.w, n.size * 0.75};
    return {n.x, n.y, n.w, n.h};
}

// What the Parts draw, as boxes: each symbol's ink within its image, every
// wire and rail, every shown label's text.
std::vector<std::pair<std::string, Rect>> Drawing(const Circuit& c) {
    std::vector<std::pair<std::string, Rect>> out;
    for (int i = 1; i <= c.k_top(); ++i) {
        const ImageCtl* img = c.k.find(i);
        if (!c.k_in_use(i) || !img || !img->Visible) continue;
        // The leads' ends at the terminals are the wires' business.
        out.push_back({"symbol " + std::to_string(i),
                       Rect{img->Left + 0.1, img->Top + 0.1, img->Width - 0.2, img->Height - 0.2}});
        for (const LabelCtl* l : {c.Label1.find(i), c.label2.find(i)}) {
            if (!l || !l->Visible || l->Caption.empty()) continue;
            const float w = Note_Text_Width(l->Caption, 0.9f);
            out.push_back({"label " + l->Caption,
                           Rect{l->Left + l->Width / 2 - w / 2, l->Top + 0.2, w, 0.65}});
        }
    }
    auto line = [&](const std::string& what, const LineCtl& l) {
        out.push_back({what, Between(l.X1, l.Y1, l.X2, l.Y2, 0.05)});
    };
    for (int i = 0; i <= 1; ++i)
        if (const LineCtl* r = c.r.find(i)) line("rail", *r);
    for (int i = 1; i <= c.line_top(); ++i)
        if (c.line_in_use(i)) line("wire " + std::to_string(i), c.l[i]);
    return out;
}

TEST(SchematicNotes, NothingOnALessonOverlapsASymbolAWireALabelOrAnotherNote) {
    for (const char* file :
         {"seal-in.trv", "motor-direct-on-line.trv", "jog-and-run.trv", "two-places.trv",
          "reversing-interlock.trv", "star-delta.trv", "on-delay-lamp.trv", "off-delay-lamp.trv",
          "motor-sequence.trv", "limit-switch.trv"}) {
        SCOPED_TRACE(file);
        Started st;
        Open_Lesson(st.w, file);
        const std::vector<Note> notes = Schematic_Notes(st.w.c, kAllLayers, false);
        ASSERT_FALSE(notes.empty());
        const auto drawing = Drawing(st.w.c);
        for (std::size_t a = 0; a < notes.size(); ++a) {
            const Rect box = Box(notes[a]);
            for (const auto& [what, r] : drawing)
                EXPECT_FALSE(box.meets(r))
                    << "note " << a << " \"" << notes[a].text << "\" meets " << what;
            for (std::size_t b = a + 1; b < notes.size(); ++b)
                EXPECT_FALSE(box.meets(Box(notes[b])))
                    << "notes " << a << " and " << b << " \"" << notes[a].text << "\" \""
                    << notes[b].text << "\"";
        }
    }
}

// The texts of the notes of one kind, in order.
std::string Texts_Of(const std::vector<Note>& notes, NoteKind kind) {
    std::string out;
    for (const Note& n : notes)
        if (n.kind == kind) out += (out.empty() ? "" : " ") + n.text + (n.closed ? "*" : "");
    return out;
}

TEST(SchematicNotes, RungNumbersMirrorsAndReferencesOfALesson) {
    Started st;
    Open_Lesson(st.w, "reversing-interlock.trv");
    const Circuit& c = st.w.c;
    const std::vector<Note> notes = Schematic_Notes(c, kAllLayers, false);
    EXPECT_EQ(Texts_Of(notes, NoteKind::RungNumber), "1 2 3 4");
    // K1: make contact on rung 2, break contact on rung 3; K2 the other way.
    EXPECT_EQ(Texts_Of(notes, NoteKind::MirrorEntry), "2 3 4 1");
    EXPECT_EQ(Texts_Of(notes, NoteKind::ContactRef), "/1 /3 /3 /1");
    for (const Note& n : notes)
        if (n.kind == NoteKind::RungNumber) {
            EXPECT_LT(n.x + n.w, c.r[0].X1);
        }
    // Each layer alone.
    EXPECT_EQ(Schematic_Notes(c, ViewLayers{true, false, false, 0}, false).size(), 4u);
    EXPECT_EQ(Texts_Of(Schematic_Notes(c, ViewLayers{false, true, false, 0}, false),
                       NoteKind::RungNumber),
              "");
    EXPECT_TRUE(Schematic_Notes(c, kNoLayers, false).empty());
}

TEST(SchematicNotes, InARunTheMirrorsShowWhichContactsAreClosed) {
    Started st;
    Open_Lesson(st.w, "reversing-interlock.trv");
    Workbench& w = st.w;
    auto entries = [&] {
        return Texts_Of(Schematic_Notes(w.c, kAllLayers, w.running == -1), NoteKind::MirrorEntry);
    };
    EXPECT_EQ(entries(), "2 3 4 1"); // in edit mode no state shows
    Button_Run(w);
    ASSERT_EQ(w.running, -1);
    Update_Action(w);
    EXPECT_EQ(entries(), "2 3* 4 1*"); // the break contacts are closed at rest
    int s1 = 0;
    for (int i = 1; i <= w.c.k_top(); ++i)
        if (w.c.k_in_use(i) && w.c.Label1[i].Caption == "S1") s1 = i;
    Run_k_MouseDown(w, s1, kMouseLeft);
    Update_Action(w);
    EXPECT_EQ(entries(), "2* 3 4 1*"); // K1 pulled in: its make closed, its break open
    Button_Run(w);
    EXPECT_EQ(entries(), "2 3 4 1");
}

TEST(SchematicNotes, TheViewMenuKeepsEachLayerInTheSettings) {
    Started fresh;
    EXPECT_TRUE(fresh.w.ui.layers.rung_numbers);
    EXPECT_TRUE(fresh.w.ui.layers.cross_references);
    EXPECT_FALSE(fresh.w.ui.layers.terminal_markings);
    EXPECT_TRUE(fresh.w.ui.menus.mnuViewRungNumbers.Checked);
    EXPECT_FALSE(fresh.w.ui.menus.mnuViewTerminalMarkings.Checked);
    Menu_Click(fresh.w, MenuCommand::ViewRungNumbers);
    Menu_Click(fresh.w, MenuCommand::ViewTerminalMarkings);
    EXPECT_FALSE(fresh.w.ui.layers.rung_numbers);
    EXPECT_FALSE(fresh.w.ui.menus.mnuViewRungNumbers.Checked);
    EXPECT_TRUE(fresh.w.ui.menus.mnuViewTerminalMarkings.Checked);
    EXPECT_EQ(fresh.desk.settings["Veltro/View/RungNumbers"], "0");
    EXPECT_EQ(fresh.desk.settings["Veltro/View/TerminalMarkings"], "1");

    Started again; // the next start takes the stored choices
    again.desk.settings = fresh.desk.settings;
    again.desk.settings["Veltro/View/CrossReferences"] = "junk"; // keeps its default
    again.w.Form_Load();
    EXPECT_FALSE(again.w.ui.layers.rung_numbers);
    EXPECT_TRUE(again.w.ui.layers.cross_references);
    EXPECT_TRUE(again.w.ui.layers.terminal_markings);
    EXPECT_TRUE(again.w.ui.menus.mnuViewTerminalMarkings.Checked);
}

TEST(SchematicNotes, AClickOnAMirrorEntryPicksItsContactAndScrollsItIntoView) {
    Started st;
    Workbench& w = st.w;
    CircuitBuilder b(w);
    const int k1 = b.component(kContactor, 20, 4, "K1");
    const int far = b.component(kOpenSwitch, 60, 70, "K1");
    // A view of 30 by 20 units over the top left of the surface.
    Form_Resize(w, 20 * 150 + 600, 30 * 150, 20 * 150 + 600, 600, false);
    ASSERT_EQ(w.ui.HScroll1.Value, 0);
    const std::vector<Note> notes = Schematic_Notes(w.c, w.ui.layers, false);
    const Note* entry = nullptr;
    for (const Note& n : notes)
        if (n.kind == NoteKind::MirrorEntry) entry = &n;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->contact, far);
    EXPECT_EQ(Mirror_Entry_At(notes, entry->x + entry->w / 2, entry->y + entry->h / 2), far);
    EXPECT_EQ(Mirror_Entry_At(notes, entry->x + entry->w / 2, entry->y - 0.5f), 0);
    EXPECT_EQ(w.c.k[k1].Top, 4); // the mirror lies under K1

    SurfaceRouter router(w);
    router.xref_Click(far);
    EXPECT_EQ(w.ui.layers.highlight_k, far);
    const float left = w.c.k[far].Left, top = w.c.k[far].Top;
    EXPECT_LE(w.ui.HScroll1.Value, left);
    EXPECT_GE(w.ui.HScroll1.Value + w.ui.view_width, left + 2);
    EXPECT_LE(w.ui.VScroll1.Value, top);
    EXPECT_GE(w.ui.VScroll1.Value + w.ui.view_height, top + 2);
    bool framed = false;
    for (const Note& n : Schematic_Notes(w.c, w.ui.layers, false))
        framed |= n.kind == NoteKind::Highlight && n.contact == far;
    EXPECT_TRUE(framed);
    // The next press anywhere lets it go; on paper it never shows.
    router.plane_MouseDown(kMouseLeft, 0, 50, 50);
    router.plane_MouseUp(kMouseLeft, 0, 50, 50);
    EXPECT_EQ(w.ui.layers.highlight_k, 0);
}

} // namespace
} // namespace veltro::test
