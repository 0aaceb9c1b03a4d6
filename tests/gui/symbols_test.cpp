/*
 * Paints the component pictures, toolbar icons and hand cursor off screen and judges them by their
 * pixels. For the component tests, a Rendering paints one picture into a transparent image, and
 * its helpers turn grid units into device pixels, look for ink or flood-fill along strokes. Those
 * tests work on alpha values with tolerances in pixels, so their limits belong to the scale each
 * one renders at. The toolbar tests compare icons with directly painted pixmaps, and the cursor
 * test reads the cursor's own pixmap. The tests share no state and can run in any order.
 */
#include "editor/symbols.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "editor/zoom_steps.h"
#include <queue>
#include <vector>

namespace veltro {
namespace {

// The loops over pictures end here. Number 20 is in neither these loops nor the list of unknown
// numbers (0, -1, 21, 99).
constexpr int kLastPicture = 19;

// Takes the active offset off first, so a device counts as two-contact in both its looks. The
// comparison is strict: a number equal to the offset stays a type of its own and is not turned
// into 0.
bool isTwoContact(int picture) {
    const int type = picture > kPictureActiveOffset ? picture - kPictureActiveOffset : picture;
    return type == kJogButton || type == kBorderKey;
}

// A component picture rendered with a transparent margin around its box, so
// stray ink outside the box shows up. Sampling is in device pixels.
struct Rendering {
    QImage image;
    int margin;  // device pixels
    double unit; // device pixels per grid unit

    // The image is the box of 2 by 2 grid units plus the margin on all four sides. With 40 px a
    // unit at ratio 1 that is 80 + 2 * 12 = 104 pixels a side; with 64 px at ratio 1.5 it is 192 +
    // 24 = 216.
    Rendering(int picture, double unitPx, double dpr = 1.0, int marginPx = 12)
        : margin(marginPx), unit(unitPx * dpr) {
        const double boxLogical = 2 * unitPx;
        const int side = static_cast<int>(std::ceil(boxLogical * dpr)) + 2 * margin;
        image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and the ink tests need everything unpainted to have
        // alpha 0.
        image.fill(Qt::transparent);
        // Must come before the painter is made: from then on the painter works in logical units,
        // while pixel() still reads device pixels.
        image.setDevicePixelRatio(dpr);
        QPainter p(&image);
        // The margin is kept in device pixels, so it is divided by the ratio for the painter: 12
        // at ratio 2 becomes 6 logical units and lands on device pixel 12 again.
        const double m = margin / dpr;
        paintComponentPicture(p, QRectF(m, m, boxLogical, boxLogical), picture);
    }

    // A point outside the image counts as blank, so callers can probe there without a range check
    // of their own.
    int alphaAt(int x, int y) const {
        if (!image.rect().contains(x, y)) return 0;
        return qAlpha(image.pixel(x, y));
    }
    // Pixel of the point (ux, uy) in grid units, clamped into the box.
    QPoint at(double ux, double uy) const {
        // The right and bottom terminals lie on the far edge of the box, one pixel past its last
        // one. With unit 40 and margin 12, ux = 2 gives 92 and is clamped to 91, while ux = 0
        // gives 12.
        const int last = margin + static_cast<int>(std::ceil(2 * unit)) - 1;
        auto clampTo = [&](double v) {
            return std::clamp(static_cast<int>(margin + v * unit), margin, last);
        };
        return {clampTo(ux), clampTo(uy)};
    }
    int alphaAtUnits(double ux, double uy) const {
        const QPoint q = at(ux, uy);
        return alphaAt(q.x(), q.y());
    }
    QRect box() const {
        const int side = static_cast<int>(std::ceil(2 * unit));
        return {margin, margin, side, side};
    }
    // QRect's right() and bottom() are the last pixels inside it, hence the <= in both loops. An
    // empty rectangle gives false.
    bool anyInk(const QRect& r) const {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (alphaAt(x, y) > 0) return true;
        return false;
    }
    // Counts from the top of the image, margin included, and takes even the faintest ink. A blank
    // image gives -1.
    int topmostInkRow() const {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (alphaAt(x, y) > 0) return y;
        return -1;
    }
    // Whether the drawn lines join two points: a flood fill over solid ink.
    bool joined(QPoint from, QPoint to) const {
        // The threshold leaves out the faint edge pixels of antialiasing, which could otherwise
        // bridge a narrow gap between two strokes.
        auto solid = [&](QPoint q) { return alphaAt(q.x(), q.y()) > 100; };
        if (!solid(from) || !solid(to)) return false;
        std::vector<bool> seen(static_cast<std::size_t>(image.width() * image.height()));
        auto index = [&](QPoint q) {
            return static_cast<std::size_t>(q.y() * image.width() + q.x());
        };
        std::queue<QPoint> open;
        open.push(from);
        // Pixels are marked when queued, not when taken out, so each enters the queue at most once
        // and the search ends.
        seen[index(from)] = true;
        while (!open.empty()) {
            const QPoint q = open.front();
            open.pop();
            if (q == to) return true;
            // Four neighbours, no diagonals: strokes that touch merely at a corner do not count as
            // joined.
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint n = q + d;
                // The bounds test has to come first, because index() of a point outside the image
                // could reach past the vector or name a pixel in another row.
                if (!image.rect().contains(n) || seen[index(n)] || !solid(n)) continue;
                seen[index(n)] = true;
                open.push(n);
            }
        }
        return false;
    }
};

// Searches the margin as four strips that overlap in the corners. For a box over pixels 12 to 91
// in an image of 104, the lower strip starts at 92 and is 104 - 91 - 1 = 12 high.
bool ringOutsideHasInk(const Rendering& r) {
    const QRect box = r.box();
    const QRect all = r.image.rect();
    return r.anyInk(QRect(0, 0, all.width(), box.top())) ||
           r.anyInk(QRect(0, box.bottom() + 1, all.width(), all.height() - box.bottom() - 1)) ||
           r.anyInk(QRect(0, 0, box.left(), all.height())) ||
           r.anyInk(QRect(box.right() + 1, 0, all.width() - box.right() - 1, all.height()));
}

TEST(ComponentPictures, DrawInsideTheirBoxAtEveryScale) {
    struct Scale {
        double unitPx;
        double dpr;
    };
    // From 3 to 96 device pixels a unit. The ratio of 1.5 is there for a scale that is not a whole
    // number.
    for (const Scale s : {Scale{40, 1}, Scale{12, 1}, Scale{3, 1}, Scale{20, 2}, Scale{64, 1.5}}) {
        for (int picture = 1; picture <= kLastPicture; ++picture) {
            SCOPED_TRACE(::testing::Message() << "picture " << picture << " at " << s.unitPx
                                              << " px/unit, ratio " << s.dpr);
            const Rendering r(picture, s.unitPx, s.dpr);
            EXPECT_TRUE(r.anyInk(r.box()));
            EXPECT_FALSE(ringOutsideHasInk(r));
        }
    }
}

TEST(ComponentPictures, UnknownNumbersDrawNothingAndTheLampHasOneLook) {
    for (const int picture : {0, -1, 21, 99}) {
        const Rendering r(picture, 20);
        EXPECT_FALSE(r.anyInk(r.image.rect())) << picture;
    }
    // Whole images are compared, so a single differing pixel between the two lamp numbers fails.
    EXPECT_EQ(Rendering(kLamp + kPictureActiveOffset, 20).image, Rendering(kLamp, 20).image);
}

TEST(ComponentPictures, ActiveLookDiffersFromIdleLook) {
    // Ends at 9 because the lamp, which must look the same in both states, is checked in the test
    // above.
    for (int type = 1; type <= 9; ++type)
        EXPECT_NE(Rendering(type, 20).image, Rendering(type + kPictureActiveOffset, 20).image)
            << "type " << type;
}

// Wires end at the terminals, so the symbol's leads must be there, and only
// there on the box edges: ink elsewhere on an edge would touch a neighbour.
TEST(ComponentPictures, LeadsMeetTheTerminalsOnly) {
    for (const double unitPx : {40.0, 12.0}) {
        for (int picture = 1; picture <= kLastPicture; ++picture) {
            SCOPED_TRACE(::testing::Message() << "picture " << picture << " at " << unitPx);
            const Rendering r(picture, unitPx);
            // The braces make a list with the one row 1.0, not a vector of one zero. Rows are
            // heights in grid units: 1 is the upper contact row, 2 the lower.
            std::vector<double> rows{1};
            if (isTwoContact(picture)) rows.push_back(2);
            for (const double row : rows) {
                EXPECT_GT(r.alphaAtUnits(0, row), 100) << "left, row " << row;
                EXPECT_GT(r.alphaAtUnits(2, row), 100) << "right, row " << row;
            }
            // Without a second contact, the lower left corner has to stay blank; at() clamps row 2
            // to the last pixel row of the box.
            if (!isTwoContact(picture)) {
                EXPECT_EQ(r.alphaAtUnits(0, 2), 0);
            }
            // Half the lead's thickness plus some rounding, in device pixels: 0.12 * 40 gives 4,
            // plus 1 is 5; at 12 px a unit it is 1 + 1 = 2.
            const int slack = static_cast<int>(0.12 * r.unit) + 1;
            for (const double ux : {0.0, 2.0}) {
                // Walks down the first and then the last pixel column of the box; any ink there,
                // however faint, must lie within slack of a terminal row.
                for (int y = r.box().top(); y <= r.box().bottom(); ++y) {
                    if (r.alphaAt(r.at(ux, 0).x(), y) == 0) continue;
                    const bool nearTerminal =
                        std::any_of(rows.begin(), rows.end(), [&](double row) {
                            return std::abs(y - r.at(0, row).y()) <= slack;
                        });
                    EXPECT_TRUE(nearTerminal) << "edge x=" << ux << " has ink at y=" << y;
                }
            }
        }
    }
}

// The drawing has to tell a student whether current can pass: read the
// picture as a circuit and check each contact row conducts exactly when the
// real contact would.
TEST(ComponentPictures, DrawnContactsConductAsTheirStateSays) {
    struct Case {
        int picture;
        bool upperRowJoined;
        bool lowerRowJoined; // two-contact devices only
    };
    // Each idle number is followed by its active one, 10 higher; picture 10 stands alone. For 6
    // and 7 the conducting row moves from the upper to the lower in 16 and 17. The last flag is
    // read for two-contact pictures alone.
    const Case cases[] = {
        {1, true, false},  {11, true, false},  {2, true, false},  {12, false, false},
        {3, false, false}, {13, true, false},  {4, false, false}, {14, true, false},
        {5, true, false},  {15, false, false}, {6, true, false},  {16, false, true},
        {7, true, false},  {17, false, true},  {8, true, false},  {18, true, false},
        {9, true, false},  {19, true, false},  {10, true, false},
    };
    for (const Case& c : cases) {
        const Rendering r(c.picture, 40);
        // Searches from the left terminal to the right one, so a gap anywhere along the row, such
        // as a lifted blade, gives false.
        EXPECT_EQ(r.joined(r.at(0, 1), r.at(2, 1)), c.upperRowJoined) << "picture " << c.picture;
        if (isTwoContact(c.picture)) {
            EXPECT_EQ(r.joined(r.at(0, 2), r.at(2, 2)), c.lowerRowJoined)
                << "picture " << c.picture;
        }
    }
}

TEST(ComponentPictures, EnergisedCoilsAreTintedMagenta) {
    auto isMagentaTint = [](QRgb c) {
        // White has red and blue above 200 too, so the lead of red over green decides: (255, 200,
        // 255) passes with 55, white fails with 0.
        return qAlpha(c) == 255 && qRed(c) > 200 && qBlue(c) > 200 && qRed(c) - qGreen(c) > 40;
    };
    for (const int coil : {kContactor, kTimeDelayRelay, kInverseTimeDelayRelay}) {
        const Rendering idle(coil, 40);
        const Rendering energised(coil + kPictureActiveOffset, 40);
        // Both renderings have the same size, so one point serves for both.
        const QPoint centre = idle.at(1, 1.1);
        EXPECT_FALSE(isMagentaTint(idle.image.pixel(centre))) << coil;
        EXPECT_TRUE(isMagentaTint(energised.image.pixel(centre))) << coil;
    }
}

TEST(ComponentPictures, PressedButtonsHaveTheirHeadPushedIn) {
    for (const int button : {kStartButton, kStopButton, kJogButton}) {
        const int idleTop = Rendering(button, 40).topmostInkRow();
        const int pressedTop = Rendering(button + kPictureActiveOffset, 40).topmostInkRow();
        // Rows grow downwards, so a pushed-in head starts at a larger row. More than 4 pixels at
        // 40 px a unit means a travel of over 0.1 units.
        EXPECT_GT(pressedTop, idleTop + 4) << button;
    }
}

// The view paints the lit disc itself, about 1.3 units wide, so the circle
// must sit where it expects it.
TEST(ComponentPictures, LampCircleIsCentredAndAboutTheDiscsSize) {
    const Rendering r(kLamp, 40);
    // The rim is probed at a radius of about 0.65 around (1, 1). The side points sit at 0.9 rather
    // than 1, because on row 1 the leads would give ink even without a circle.
    for (const QPointF rim :
         {QPointF(1, 0.35), QPointF(1, 1.65), QPointF(0.35, 0.9), QPointF(1.65, 0.9)})
        EXPECT_GT(r.alphaAtUnits(rim.x(), rim.y()), 100) << rim.x() << "," << rim.y();
    // These two points lie 0.15 units outside the rim, 6 pixels at this scale, so a circle that is
    // too large or off centre shows up.
    EXPECT_EQ(r.alphaAtUnits(1, 0.2), 0);
    EXPECT_EQ(r.alphaAtUnits(1, 1.8), 0);
}

// Thin zooms must not fade strokes away: a line never gets under a pixel.
TEST(ComponentPictures, LinesStayAtLeastOneDevicePixelWide) {
    for (const double dpr : {1.0, 2.0}) {
        const Rendering r(kContactor, 3, dpr);
        const int x = r.at(0, 1).x();
        int ink = 0;
        for (int y = r.box().top(); y <= r.box().bottom(); ++y)
            ink += r.alphaAt(x, y);
        // Adds up the alpha down the left edge column. One fully covered pixel gives 255, and a
        // line spread over two rows gives about the same sum, so 230 leaves room for rounding but
        // not for a thinner line.
        EXPECT_GE(ink, 230) << "ratio " << dpr;
    }
}

// Leads are straight strokes: at every zoom step and pixel ratio they must
// cover whole pixels, as black as the wires beside them, never a grey pair.
TEST(ComponentPictures, LeadsCoverWholePixelsAtEveryZoomStep) {
    for (const double dpr : {1.0, 2.0}) {
        for (const double zoom : kZoomSteps) {
            const double unitPx = 10 * zoom;
            // The expected stroke is 0.08 units, rounded to whole device pixels and at least one:
            // 10 px a unit gives 0.8 and so 1, while 40 px at ratio 2 gives 6.4 and so 6.
            const int width = std::max(1, static_cast<int>(std::lround(0.08 * unitPx * dpr)));
            for (int picture = 1; picture <= kLastPicture; ++picture) {
                SCOPED_TRACE(::testing::Message()
                             << "picture " << picture << " at " << unitPx << " ratio " << dpr);
                // Under 8 px a unit, the lamp's circle reaches into the last
                // pixel of its box beside the lead.
                if (picture == kLamp && unitPx * dpr < 8) continue;
                const Rendering r(picture, unitPx, dpr);
                const int rows = isTwoContact(picture) ? 2 : 1;
                // Columns just inside the box, where the leads should be the sole ink. The whole
                // column is counted, so any other stroke crossing it fails the test as well.
                for (const double ux : {0.1, 1.9}) {
                    const int x = r.at(ux, 0).x();
                    int solid = 0, soft = 0;
                    for (int y = 0; y < r.image.height(); ++y) {
                        const int a = r.alphaAt(x, y);
                        solid += a == 255;
                        soft += a > 0 && a < 255;
                    }
                    EXPECT_EQ(soft, 0) << "x " << ux;
                    EXPECT_EQ(solid, width * rows) << "x " << ux;
                }
            }
        }
    }
}

// At the size a window opens with, an open contact must not pass for a closed
// one: its blade stands well clear of the fixed contact, while a closed
// contact's blade reaches down across its hook.
TEST(ComponentPictures, OpenAndClosedContactsDifferClearlyAtTheDefaultSize) {
    const Rendering open(kOpenSwitch, 10), closed(kClosedSwitch, 10);
    const int row = open.at(0, 1).y();
    // At 10 px a unit, row is 12 + 10 = 22, so the open blade has to reach row 17 or higher.
    EXPECT_LE(open.topmostInkRow(), row - 5);
    EXPECT_FALSE(open.joined(open.at(0, 1), open.at(2, 1)));
    int lowest = -1;
    for (int y = 0; y < closed.image.height(); ++y)
        for (int x = 0; x < closed.image.width(); ++x)
            if (closed.alphaAt(x, y) > 100) lowest = y;
    // The closed contact needs solid ink at row 26 or lower, which is how its blade crossing the
    // hook is told from a plain line.
    EXPECT_GE(lowest, row + 4);
    EXPECT_TRUE(closed.joined(closed.at(0, 1), closed.at(2, 1)));
}

TEST(ToolbarPictures, EveryPictureHasSharpIconsAtOneAndTwoTimes) {
    // Relies on the picture numbers from kPicNew to kPicRedo having no gaps; a number without an
    // icon fails the isNull check.
    for (int picture = kPicNew; picture <= kPicRedo; ++picture) {
        SCOPED_TRACE(::testing::Message() << "icon " << picture);
        const QIcon icon = toolbarIcon(picture);
        ASSERT_FALSE(icon.isNull());
        for (const double dpr : {1.0, 2.0}) {
            const QImage image = icon.pixmap(QSize(24, 24), dpr).toImage();
            // The pixmap has to come in device pixels, 48 a side at ratio 2; a smaller one would
            // be stretched on screen.
            ASSERT_EQ(image.size(), QSize(24, 24) * dpr);
            bool ink = false;
            for (int y = 0; y < image.height() && !ink; ++y)
                for (int x = 0; x < image.width() && !ink; ++x)
                    ink = qAlpha(image.pixel(x, y));
            EXPECT_TRUE(ink) << "ratio " << dpr;
        }
    }
    EXPECT_TRUE(toolbarIcon(0).isNull());
    EXPECT_TRUE(toolbarIcon(kPicRedo + 1).isNull());
}

// The icons paint their renderings on demand; whatever is asked of them, at
// any size, ratio and mode, they give what an icon holding all three
// renderings from the start gives.
TEST(ToolbarPictures, IconsPaintedOnDemandGiveWhatFullIconsGive) {
    // Builds the reference icon eagerly, with one pixmap per size. The painter is ended before the
    // pixmap is handed to the icon, so no painter is active on it.
    auto full = [](int picture) {
        QIcon icon;
        for (const int size : {24, 48, 96}) {
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter p(&pixmap);
            paintToolbarPicture(p, QRectF(0, 0, size, size), picture);
            p.end();
            icon.addPixmap(pixmap);
        }
        return icon;
    };
    for (const int picture : {kPicNew, kPicRun, kPicMotor, kPicRedo}) {
        const QIcon want = full(picture);
        // Covers the three stored sizes, sizes between them, and 16 and 128 beyond either end,
        // where the icon has to choose which rendering to scale or return.
        for (const int side : {16, 22, 24, 32, 48, 60, 96, 128})
            for (const double dpr : {1.0, 2.0})
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                    SCOPED_TRACE(::testing::Message() << "icon " << picture << " at " << side
                                                      << " px, ratio " << dpr << ", mode " << mode);
                    const QIcon lazy = toolbarIcon(picture); // nothing painted yet
                    const QSize size(side, side);
                    const QPixmap got = lazy.pixmap(size, dpr, mode);
                    const QPixmap expected = want.pixmap(size, dpr, mode);
                    EXPECT_EQ(got.devicePixelRatio(), expected.devicePixelRatio());
                    EXPECT_EQ(got.toImage(), expected.toImage());
                    EXPECT_EQ(lazy.actualSize(size, mode), want.actualSize(size, mode));
                }
        for (const int side : {24, 48}) {
            // QIcon::paint is another way into the icon than pixmap(), so its result is compared
            // separately.
            auto painted = [side](const QIcon& icon) {
                QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                QPainter p(&image);
                icon.paint(&p, QRect(0, 0, side, side));
                return image;
            };
            EXPECT_EQ(painted(toolbarIcon(picture)), painted(want)) << "painted at " << side;
        }
        EXPECT_EQ(toolbarIcon(picture).availableSizes(), want.availableSizes());
    }
}

TEST(ToolbarPictures, StayInsideTheCentredSquareOfTheirBox) {
    for (int picture = kPicNew; picture <= kPicRedo; ++picture) {
        // The box is wider than high, so the picture has to take the short side and be centred: 8
        // + (56 - 24) / 2 = 24. Pixels 24 to 47 across and 8 to 31 down may hold ink.
        QImage image(72, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        paintToolbarPicture(p, QRectF(8, 8, 56, 24), picture); // square is x 24..48
        p.end();
        bool inside = false;
        bool outside = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (!qAlpha(image.pixel(x, y))) continue;
                (QRect(24, 8, 24, 24).contains(x, y) ? inside : outside) = true;
            }
        EXPECT_TRUE(inside) << picture;
        EXPECT_FALSE(outside) << picture;
    }
}

TEST(HandCursor, HotSpotIsTheFingertip) {
    const QCursor cursor = handCursor();
    const QImage image = cursor.pixmap().toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    const QPoint hot = cursor.hotSpot();
    int top = -1;
    // Finds the first row with solid ink and its leftmost such pixel. The break leaves just the
    // inner loop; setting top is what ends the outer one.
    for (int y = 0; y < image.height() && top < 0; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 100) {
                top = y;
                EXPECT_LE(std::abs(x - hot.x()), 2);
                break;
            }
    EXPECT_LE(std::abs(top - hot.y()), 1);
    // The pixel below the hot spot must be solid, so the click point rests on the finger and not
    // beside it.
    EXPECT_GT(qAlpha(image.pixel(hot.x(), hot.y() + 1)), 100);
}

} // namespace
} // namespace veltro
