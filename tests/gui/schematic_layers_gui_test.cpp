// The schematic's layers on screen and on paper: they add ink only inside
// their own boxes and leave the drawing as it is; a click on a mirror entry
// frames its contact; the printed page carries what the view shows.

#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/commands.h"
#include "app/document_commands.h"
#include "editor/ladder_painter.h"
#include "page_checks.h"
#include "print/page_painter.h"
#include "print/print_layout.h"
#include "schematic/schematic_notes.h"
#include "shown_window.h"
#include "support/bench_fixture.h"
#include "support/lessons.h"

namespace veltro::test {
namespace {

void Draw_Lesson(Workbench& w, const std::string& file) {
    for (const Lesson& l : Lessons())
        if (file == l.file) {
            CircuitBuilder b(w);
            l.draw(b);
        }
}

using SchematicLayersOnScreen = ShownWindow;

TEST_F(SchematicLayersOnScreen, AddInkOnlyInsideTheirBoxesAndAClickFramesTheContact) {
    Workbench& w = win.bench();
    Draw_Lesson(w, "reversing-interlock.trv");
    w.ui.layers = ViewLayers{true, true, true, 0};
    win.syncFromCore();
    const QImage on = win.view()->grab().toImage();
    const std::vector<Note> notes = Schematic_Notes(w.c, w.ui.layers, false);
    w.ui.layers = kNoLayers;
    win.syncFromCore();
    const QImage off = win.view()->grab().toImage();
    ASSERT_EQ(on.size(), off.size());
    // Every pixel the layers change lies in a note's box (texts may run a
    // little past their estimated width).
    std::vector<QRect> boxes;
    for (const Note& n : notes) {
        const QPointF a = win.view()->unitsToPixels(n.x - 0.2f, n.y - 0.2f);
        const QPointF b = win.view()->unitsToPixels(n.x + n.w + 0.4f, n.y + n.h + 0.2f);
        boxes.push_back(QRectF(a, b).toAlignedRect());
    }
    int changed = 0, stray = 0;
    for (int y = 0; y < on.height(); ++y)
        for (int x = 0; x < on.width(); ++x) {
            if (on.pixel(x, y) == off.pixel(x, y)) continue;
            ++changed;
            bool inside = false;
            for (const QRect& r : boxes)
                inside |= r.contains(x, y);
            stray += inside ? 0 : 1;
        }
    EXPECT_GT(changed, 100);
    EXPECT_EQ(stray, 0);

    // A click on the first entry of K1's mirror frames that contact.
    w.ui.layers = ViewLayers{true, true, false, 0};
    win.syncFromCore();
    const std::vector<Note> shown = Schematic_Notes(w.c, w.ui.layers, false);
    const Note* entry = nullptr;
    for (const Note& n : shown)
        if (n.kind == NoteKind::MirrorEntry && !entry) entry = &n;
    ASSERT_NE(entry, nullptr);
    const Note picked = *entry;
    QTest::mouseClick(win.view(), Qt::LeftButton, {},
                      px(picked.x + picked.w / 2, picked.y + picked.h / 2));
    EXPECT_EQ(w.ui.layers.highlight_k, picked.contact);
    const ImageCtl& img = w.c.k[picked.contact];
    const QImage framed = win.view()->grab().toImage();
    const QRect around = QRectF(win.view()->unitsToPixels(img.Left - 0.3f, img.Top - 0.3f),
                                win.view()->unitsToPixels(img.Left + 2.3f, img.Top + 2.3f))
                             .toAlignedRect();
    EXPECT_GT(count(framed, around, coloured), 20);
    // A press elsewhere lets it go.
    QTest::mouseClick(win.view(), Qt::LeftButton, {}, px(40, 60));
    EXPECT_EQ(w.ui.layers.highlight_k, 0);
}

// The drawing of a lesson file at `px_per_unit`, without the grid, with the
// given layers.
QImage Lesson_Picture(Workbench& w, const ViewLayers& layers, double px_per_unit, bool board) {
    w.ui.layers = layers;
    LadderPaintOptions o;
    o.px_per_unit = px_per_unit;
    o.look.board = board;
    o.grid = false;
    o.visible_units = QRectF(0, 0, 60, 60);
    return render(QSize(static_cast<int>(36 * px_per_unit), static_cast<int>(36 * px_per_unit)),
                  [&](QPainter& p) { paintLadder(p, w, o); });
}

bool inked(QRgb c) {
    return qGray(c) < 200 || coloured(c);
}

// Painted, every lesson's notes keep off the drawing's ink: at the first
// zoom a pixel of paper stays between them; at the smallest, where the
// fonts round up, and in board mode, with its larger texts and thicker
// strokes, they do not overlap. Every note's ink lies in its box.
TEST(SchematicLayersPainted, TheNotesOfEveryLessonKeepOffTheDrawing) {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(VELTRO_EXAMPLES))
        if (e.path().extension() == ".trv") files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 10u);
    struct Zoom {
        double px_per_unit;
        int apart; // pixels of paper between a note's ink and the drawing's
        bool board;
    };
    for (const auto& [px_per_unit, apart, board] :
         {Zoom{10, 1, false}, Zoom{5, 0, false}, Zoom{12, 0, true}}) {
        for (const std::string& file : files) {
            SCOPED_TRACE(file + " at " + std::to_string(px_per_unit) +
                         (board ? " on the board" : ""));
            Started st;
            Workbench& w = st.w;
            ASSERT_FALSE(Load_Circuit_File(w, file));
            const QImage off = Lesson_Picture(w, kNoLayers, px_per_unit, board);
            const ViewLayers all{true, true, true, 0};
            const QImage on = Lesson_Picture(w, all, px_per_unit, board);
            std::vector<QRect> boxes;
            const std::vector<Note> notes = Schematic_Notes(w.c, all, false, board ? 1.3f : 1.0f);
            for (const Note& n : notes)
                boxes.push_back(QRectF((n.x - 0.2) * px_per_unit, (n.y - 0.2) * px_per_unit,
                                       (n.w * 2 + 1.2) * px_per_unit, (n.h + 0.4) * px_per_unit)
                                    .toAlignedRect());
            int painted = 0, touching = 0, stray = 0;
            for (int y = 0; y < on.height(); ++y)
                for (int x = 0; x < on.width(); ++x) {
                    if (on.pixel(x, y) == off.pixel(x, y) || !inked(on.pixel(x, y))) continue;
                    ++painted;
                    const bool boxed = std::any_of(boxes.begin(), boxes.end(), [&](const QRect& r) {
                        return r.contains(x, y);
                    });
                    stray += boxed ? 0 : 1;
                    const QRect around = QRect(x - apart, y - apart, 2 * apart + 1, 2 * apart + 1);
                    if (count(off, around, inked) > 0) {
                        ++touching;
                        std::string near;
                        for (const Note& n : notes)
                            if (std::abs(n.x + n.w / 2 - x / px_per_unit) < 1 &&
                                std::abs(n.y + n.h / 2 - y / px_per_unit) < 1)
                                near += " \"" + n.text + "\"";
                        ADD_FAILURE() << "note ink at " << x / px_per_unit << "," << y / px_per_unit
                                      << " touches the drawing; notes there:" << near;
                    }
                    if (touching > 5) return;
                }
            EXPECT_GT(painted, 40); // a few rung numbers at least
            EXPECT_EQ(stray, 0);
        }
    }
}

// A printed page, read back: the rung numbers stand left of the left rail
// and a mirror under a coil when the view shows them, and nothing does when
// the layers are off.
TEST(SchematicLayersOnPaper, ThePageShowsWhatTheViewShows) {
    auto page = [](const ViewLayers& layers, QRect* rungs, QRect* mirror) {
        Started st;
        Workbench& w = st.w;
        Draw_Lesson(w, "seal-in.trv");
        Button_Print(w.print, PrintSource{w.c, w.motor, w.texts(), layers});
        const double scale = 0.1; // pixels per twip
        const PagePicture& box = w.print.comand_img;
        const double per_unit = box.Width * scale / w.print.control.width;
        const QPointF at(box.Left * scale, box.Top * scale);
        auto unit = [&](double x, double y) {
            return QPointF(at.x() + x * per_unit, at.y() + y * per_unit);
        };
        *rungs = QRectF(unit(0.3, 1), unit(w.c.r[0].X1 - 0.2, 20)).toAlignedRect();
        int coil = 0;
        for (int i = 1; i <= w.c.k_top(); ++i)
            if (w.c.k_in_use(i) && w.c.k_info[i].k_type == kContactor) coil = i;
        const ImageCtl& img = w.c.k[coil];
        *mirror = QRectF(unit(img.Left - 1, img.Top + 2.1), unit(img.Left + 3, img.Top + 2.9))
                      .toAlignedRect();
        return render(QSize(static_cast<int>(w.print.page_width_twips() * scale),
                            static_cast<int>(w.print.page_height_twips() * scale)),
                      [&](QPainter& p) { paintPage(p, w.print, scale); });
    };
    QRect rungs, mirror;
    const QImage with = page(ViewLayers{true, true, false, 0}, &rungs, &mirror);
    const QImage without = page(kNoLayers, &rungs, &mirror);
    EXPECT_GT(count(with, rungs, dark), 3);
    EXPECT_GT(count(with, mirror, dark), 3);
    EXPECT_EQ(count(without, rungs, dark), 0);
    EXPECT_EQ(count(without, mirror, dark), 0);
    EXPECT_EQ(count(with, with.rect(), coloured), 0); // ink only, black on white
}

// The parts list as the page's third picture: under the circuit when the
// switch puts it on, with a row of ink for every device; nowhere otherwise.
TEST(SchematicLayersOnPaper, ThePartsListIsAThirdPictureOnThePage) {
    Started st;
    Workbench& w = st.w;
    Draw_Lesson(w, "star-delta.trv");
    PrintState& d = w.print;
    Button_Print(d, PrintSource{w.c, w.motor, w.texts()});
    EXPECT_FALSE(d.parts_img.Visible);
    EXPECT_EQ(d.parts_caption, "Parts list");
    const double scale = 0.1;
    auto shot = [&] {
        return render(QSize(static_cast<int>(d.page_width_twips() * scale),
                            static_cast<int>(d.page_height_twips() * scale)),
                      [&](QPainter& p) { paintPage(p, d, scale); });
    };
    const QRect table = Page::place(d.parts_img, scale);
    EXPECT_EQ(count(shot(), table, dark), 0);
    Parts_Toggle(d);
    ASSERT_TRUE(d.parts_img.Visible);
    EXPECT_GE(d.parts_img.Top, d.comand_img.Top + d.comand_img.Height); // under the circuit
    EXPECT_EQ(d.parts.rows.size(), 1u + 7u); // the header, six devices and the motor
    const QImage page = shot();
    EXPECT_TRUE(QRect(QPoint(0, 0), page.size()).contains(table)); // whole on the page
    // Each of the table's rows holds ink between its rules.
    const double row = table.height() / (d.parts.height / d.parts.row_height);
    for (std::size_t r = 0; r < d.parts.rows.size(); ++r) {
        const QRect cells(table.left() + 3, table.top() + static_cast<int>(row * r) + 3,
                          table.width() / 3, static_cast<int>(row) - 5);
        EXPECT_GT(count(page, cells, dark), 5) << "row " << r;
    }
    // A second look at the dialog keeps the choice and the place.
    const float top = d.parts_img.Top;
    Button_Print(d, PrintSource{w.c, w.motor, w.texts()});
    EXPECT_TRUE(d.parts_img.Visible);
    EXPECT_EQ(d.parts_img.Top, top);
    Parts_Toggle(d);
    EXPECT_EQ(count(shot(), table, dark), 0);
}

} // namespace
} // namespace veltro::test
