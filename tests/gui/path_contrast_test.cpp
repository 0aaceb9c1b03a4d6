// Energised paths are told apart from idle wires by more than hue: on a
// rendered page of the sealed-in seal-in they are wider, and their luminance
// contrast with idle wires holds in both palettes; the red-green safe one
// keeps it under simulated protanopia and deuteranopia, against the page too.

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

#include "app/document_commands.h"
#include "app/main_window.h"
#include "app/view_look_menu.h"
#include "editor/ladder_painter.h"
#include "editor/ladder_scene.h"
#include "editor/plane_view.h"
#include "sim/run_session.h"

namespace veltro {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
// Machado, Oliveira and Fernandes (2009), full severity, on linear RGB.
constexpr Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kProtan{{{0.152286, 1.052583, -0.204868},
                          {0.114503, 0.786281, 0.099216},
                          {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeutan{{{0.367322, 0.860646, -0.227968},
                          {0.280085, 0.672501, 0.047413},
                          {-0.011820, 0.042940, 0.968881}}};

double Linear(int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance of the colour as a person with vision `m` sees it.
double Luminance(QRgb px, const Matrix& m) {
    const double in[3] = {Linear(qRed(px)), Linear(qGreen(px)), Linear(qBlue(px))};
    double out[3];
    for (int r = 0; r < 3; ++r)
        out[r] = std::clamp(m[r][0] * in[0] + m[r][1] * in[1] + m[r][2] * in[2], 0.0, 1.0);
    return 0.2126 * out[0] + 0.7152 * out[1] + 0.0722 * out[2];
}

double Contrast(QRgb a, QRgb b, const Matrix& m) {
    const double la = Luminance(a, m), lb = Luminance(b, m);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kPx = 10;

QImage Render(Workbench& w, const ViewLook& look) {
    LadderPaintOptions o;
    o.px_per_unit = kPx;
    o.grid = false;
    o.look = look;
    o.visible_units = QRectF(0, 0, w.ui.plane_width, w.ui.plane_height);
    QImage img(static_cast<int>(w.ui.plane_width * kPx), static_cast<int>(w.ui.plane_height * kPx),
               QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    paintLadder(p, LadderScene{w.c, w.ed, w.ui, w.running}, o);
    return img;
}

// Across a horizontal wire at its middle: how many pixels are inked, and the
// ink farthest from white.
struct Stroke {
    int width = 0;
    QRgb ink = qRgb(255, 255, 255);
};
Stroke Across(const QImage& img, const LineCtl& l) {
    Stroke s;
    const int x = static_cast<int>((l.X1 + l.X2) / 2 * kPx);
    const int y = static_cast<int>(l.Y1 * kPx);
    for (int dy = -6; dy <= 6; ++dy) {
        const QRgb px = img.pixel(x, y + dy);
        if (px == qRgb(255, 255, 255)) continue;
        ++s.width;
        if (qRed(px) + qGreen(px) + qBlue(px) < qRed(s.ink) + qGreen(s.ink) + qBlue(s.ink))
            s.ink = px;
    }
    return s;
}

TEST(PathContrast, EnergisedPathsStandOutInBothPalettes) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    Workbench& w = win.bench();
    ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/seal-in.trv"));
    win.toolbarAction(kTbRun)->trigger();
    ASSERT_EQ(w.running, -1);
    int s1 = 0;
    for (int i = 1; i <= w.c.k_top(); ++i)
        if (w.c.k_in_use(i) && w.c.Label1[i].Caption == "S1") s1 = i;
    ASSERT_NE(s1, 0);

    for (bool safe : {false, true}) {
        SCOPED_TRACE(safe ? "red-green safe" : "standard");
        ViewLook look;
        look.safe_palette = safe;
        // Before the press nothing conducts; after it the seal-in holds K1.
        const QImage idle = Render(w, look);
        Run_Press(w, s1, 1);
        Run_Release(w, s1, 1);
        const QImage on = Render(w, look);
        int compared = 0;
        for (int i = 1; i <= w.c.l.highest(); ++i) {
            const LineCtl* l = w.c.l.find(i);
            if (!l || !l->Visible || l->Y1 != l->Y2 || std::abs(l->X2 - l->X1) < 2 ||
                l->BorderColor != colors::kMagenta)
                continue;
            const Stroke was = Across(idle, *l), now = Across(on, *l);
            EXPECT_GT(now.width, was.width) << "segment " << i << " is no wider when energised";
            EXPECT_GE(Contrast(now.ink, was.ink, kNormal), 3.0) << "segment " << i;
            if (safe)
                for (const Matrix* m : {&kProtan, &kDeutan}) {
                    EXPECT_GE(Contrast(now.ink, was.ink, *m), 3.0) << "segment " << i;
                    EXPECT_GE(Contrast(now.ink, qRgb(255, 255, 255), *m), 3.0) << "segment " << i;
                }
            else
                EXPECT_EQ(now.ink, qRgb(255, 0, 255)) << "the usual look keeps its magenta";
            ++compared;
        }
        EXPECT_GE(compared, 3);
        // Stop and run again for the other palette.
        win.toolbarAction(kTbRun)->trigger();
        win.toolbarAction(kTbRun)->trigger();
    }
}

// View > Colours is remembered: a window opened later shows the chosen palette.
TEST(PathContrast, TheChosenPaletteIsRemembered) {
    QTemporaryDir settings;
    {
        MainWindow win(settings.path());
        ASSERT_NE(win.lookMenu(), nullptr);
        EXPECT_FALSE(win.view()->look().safe_palette) << "the usual look by default";
        EXPECT_TRUE(win.lookMenu()->standardAction()->isChecked());
        win.lookMenu()->safeAction()->trigger();
        EXPECT_TRUE(win.view()->look().safe_palette);
    }
    MainWindow again(settings.path());
    EXPECT_TRUE(again.view()->look().safe_palette);
    EXPECT_TRUE(again.lookMenu()->safeAction()->isChecked());
    again.lookMenu()->standardAction()->trigger();
    EXPECT_FALSE(again.view()->look().safe_palette);
}

} // namespace
} // namespace veltro
