// What the schematic's layers draw: nothing on a lesson overlaps a symbol,
// a wire, a label or another note; the mirrors show the contacts' states in
// a run; the View menu's choices are kept in the settings; a click on a
// mirror entry picks its contact and scrolls it into view.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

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
    Rect grown(double by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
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

// Every lesson in the examples folder, the graded ones and the faulty ones.
std::vector<std::string> Lesson_Files() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(VELTRO_EXAMPLES))
        if (e.path().extension() == ".trv") out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// A zoom as the screen paints it: fonts come in whole pixels, so at a small
// zoom a text is taller than its size in units, and a pixel is more units.
// Board mode draws the labels and the notes' texts larger.
// Board mode also draws the strokes twice as thick.
struct Zoom {
    double px_per_unit;
    double clearance_px; // paper kept between a note's ink and other ink
    float text_scale = 1;
    bool board = false;
    double em(double size) const {
        return std::max(1.0, std::round(size * px_per_unit)) / px_per_unit;
    }
    double clearance() const { return clearance_px / px_per_unit; }
    // Half a line's ink across it, in whole pixels as the screen paints it;
    // an odd width is set on a pixel's centre, half a pixel off the line.
    double half_stroke(int border_width) const {
        const double px = border_width * (board ? 2.0 : 1.0) * px_per_unit / 10;
        const long wide = std::max(1L, std::lround(px));
        return (static_cast<double>(wide) / 2 + (wide % 2 ? 0.5 : 0)) / px_per_unit;
    }
};

// Where Arial is missing its stand-in sets digits this much wider (DejaVu
// Sans: 0.636 em against 0.556), running past the text's box on the side
// away from where it is aligned; board mode, read from afar, keeps room
// for it.
constexpr double kWiderFont = 0.15;

// The ink of a text in Arial's capitals and digits: 0.72 em high, its top
// 0.19 em under the line's top, and centred on the middle of the line when
// the text is centred in a box; in board mode as wide as the stand-in's.
Rect Box(const Note& n, const Zoom& z) {
    if (n.kind == NoteKind::MirrorBar) return {n.x - 0.03, n.y + 0.1, 0.06, n.h - 0.15};
    if (n.kind == NoteKind::Highlight) return {};
    if (n.text.empty()) return {n.x, n.y, n.w, n.h};
    const double em = z.em(n.size), middle = n.y + n.h / 2;
    const double w = Note_Text_Width(n.text, static_cast<float>(em)),
                 more = z.board ? w * kWiderFont : 0;
    const double x = n.align == NoteAlign::Right    ? n.x + n.w - w - more
                     : n.align == NoteAlign::Centre ? n.x + n.w / 2 - w / 2 - more / 2
                                                    : n.x;
    return {x, middle - 0.37 * em, w + more, 0.72 * em};
}

// What the Parts draw, as boxes: each symbol's ink within its image, every
// wire, rail and junction dot, every shown label's text.
std::vector<std::pair<std::string, Rect>> Drawing(const Circuit& c, const Zoom& z) {
    std::vector<std::pair<std::string, Rect>> out;
    const double em = z.em(0.9 * z.text_scale); // the labels' font
    for (int i = 1; i <= c.k_top(); ++i) {
        const ImageCtl* img = c.k.find(i);
        if (!c.k_in_use(i) || !img || !img->Visible) continue;
        // The leads' ends at the terminals are the wires' business.
        out.push_back({"symbol " + std::to_string(i),
                       Rect{img->Left + 0.1, img->Top + 0.1, img->Width - 0.2, img->Height - 0.2}});
        for (const LabelCtl* l : {c.Label1.find(i), c.label2.find(i)}) {
            if (!l || !l->Visible || l->Caption.empty()) continue;
            const double w = Note_Text_Width(l->Caption, static_cast<float>(em));
            out.push_back({"label " + l->Caption + " of " + std::to_string(i),
                           Rect{l->Left + l->Width / 2 - w / 2, l->Top + 0.19 * em, w, 0.72 * em}});
        }
    }
    auto line = [&](const std::string& what, const LineCtl& l) {
        out.push_back({what, Between(l.X1, l.Y1, l.X2, l.Y2, z.half_stroke(l.BorderWidth))});
    };
    for (int i = 0; i <= 1; ++i)
        if (const LineCtl* r = c.r.find(i)) line("rail", *r);
    for (int i = 1; i <= c.line_top(); ++i)
        if (c.line_in_use(i)) line("wire " + std::to_string(i), c.l[i]);
    for (int n = 1; n <= c.nd_top(); ++n)
        if (const ShapeCtl* dot = c.nd.find(n); dot && dot->Visible && c.nd_in_use(n))
            out.push_back(
                {"dot " + std::to_string(n), Rect{dot->Left, dot->Top, dot->Width, dot->Height}});
    return out;
}

// At the first zoom, at the smallest, where the fonts round up, and in board
// mode's larger texts, a pixel of paper stays between every note and
// everything else: the symbols, the wires, this rung's labels and the next
// rung's names, and the other notes (at the smallest zoom, they do not
// overlap).
TEST(SchematicNotes, NothingOnALessonTouchesASymbolAWireALabelOrAnotherNote) {
    const std::vector<std::string> files = Lesson_Files();
    ASSERT_GE(files.size(), 10u);
    for (const Zoom z :
         {Zoom{10, 1}, Zoom{5, 0}, Zoom{12, 1, 1.3f, true}, Zoom{25, 1, 1.3f, true}}) {
        for (const std::string& file : files) {
            SCOPED_TRACE(file + " at " + std::to_string(z.px_per_unit) + " px per unit, texts " +
                         std::to_string(z.text_scale));
            Started st;
            Open_Lesson(st.w, file);
            const std::vector<Note> notes =
                Schematic_Notes(st.w.c, kAllLayers, false, z.text_scale);
            ASSERT_FALSE(notes.empty());
            const auto drawing = Drawing(st.w.c, z);
            for (std::size_t a = 0; a < notes.size(); ++a) {
                const Rect box = Box(notes[a], z).grown(z.clearance());
                for (const auto& [what, r] : drawing)
                    EXPECT_FALSE(box.meets(r))
                        << "note " << a << " \"" << notes[a].text << "\" " << box.x << "," << box.y
                        << " " << box.w << "x" << box.h << " meets " << what << " " << r.x << ","
                        << r.y << " " << r.w << "x" << r.h;
                for (std::size_t b = a + 1; b < notes.size(); ++b)
                    EXPECT_FALSE(box.meets(Box(notes[b], z)))
                        << "notes " << a << " and " << b << " \"" << notes[a].text << "\" \""
                        << notes[b].text << "\"";
            }
        }
    }
}

// The box around the mirror notes above y.
Rect Mirror_Above(const std::vector<Note>& notes, double y) {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const Note& n : notes) {
        const bool mirror = n.kind == NoteKind::MirrorMake || n.kind == NoteKind::MirrorBreak ||
                            n.kind == NoteKind::MirrorEntry || n.kind == NoteKind::MirrorEmpty;
        if (!mirror || n.y >= y) continue;
        left = std::min<double>(left, n.x), top = std::min<double>(top, n.y);
        right = std::max<double>(right, n.x + n.w), bottom = std::max<double>(bottom, n.y + n.h);
    }
    return {left, top, right - left, bottom - top};
}

// A time relay on a close ladder: its value fills the room under the coil
// to the next rung's names, so the mirror stands beside the coil, under its
// wire, on the left, or on the right when a contact takes the left; given
// room below, it stands under the value as a contactor's under its coil.
TEST(SchematicNotes, ATimeRelaysMirrorStandsWhereThereIsRoom) {
    enum class Where { Under, Left, Right };
    struct Case {
        const char* what;
        int next_rung;    // rows down to the next rung
        int left_contact; // x of a contact on the relay's rung; 0 none
        Where where;
    };
    const Case cases[] = {
        {"rungs five apart", 5, 0, Where::Left},
        {"a contact close on the left", 5, 21, Where::Right},
        {"rungs eight apart", 8, 0, Where::Under},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Started st;
        CircuitBuilder b(st.w);
        const int kt = b.component(kTimeDelayRelay, 22, 3, "KT", "5");
        if (k.left_contact) b.component(kOpenSwitch, k.left_contact - 2, 3, "K3");
        b.component(kContactor, 22, 3 + k.next_rung, "K3");
        b.component(kOpenSwitch, 10, 3 + k.next_rung, "KT");
        const ImageCtl& img = st.w.c.k[kt];
        const LabelCtl& value = st.w.c.label2[kt];
        const std::vector<Note> notes = Schematic_Notes(st.w.c, kAllLayers, false);
        const Rect m = Mirror_Above(notes, img.Top + k.next_rung - 1.5);
        const double wire = img.Top + img.Height / 2, centre = img.Left + img.Width / 2;
        switch (k.where) {
        case Where::Under:
            EXPECT_GE(m.y, value.Top + 0.9);
            EXPECT_LT(m.x, centre);
            EXPECT_GT(m.x + m.w, centre);
            break;
        case Where::Left:
        case Where::Right:
            EXPECT_GT(m.y, wire);
            EXPECT_LT(m.y + m.h, value.Top + 1.5);
            if (k.where == Where::Left)
                EXPECT_LE(m.x + m.w, img.Left);
            else
                EXPECT_GE(m.x, img.Left + img.Width);
            break;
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
