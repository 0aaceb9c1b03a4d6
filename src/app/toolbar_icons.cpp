/*
 * Paints the tool bar pictures as vector shapes and wraps them in icons that render themselves on
 * demand. toolbarIcon() creates an engine for a picture number; when Qt asks it for a size, the
 * engine picks one of three pixel sizes, paints that pixmap through paintToolbarPicture() and
 * keeps it in an inner QIcon, which does the remaining scaling and mode handling.
 * paintToolbarPicture() sends component pictures to the shared component painter and scales the
 * others from the design grid. The picture functions leave pen, brush and even the transform
 * changed, and rely on their caller to restore the painter. A hand cursor is drawn in the same
 * manner.
 */
#include "editor/symbols.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <algorithm>
#include <array>

// Tool bar pictures are laid out on a 24 x 24 design grid. Outlines one unit
// wide run along half-unit coordinates so they fall on whole pixels at 24 px
// and at 48 and 96 px.

namespace veltro {

namespace {

// Square caps and mitred joins keep corners sharp. Pen and brush stay set afterwards, so one call
// serves the shapes that follow until the next change.
void outlined(QPainter& p, const QColor& line, const QColor& fill, double width = 1.0) {
    p.setPen(QPen(line, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(fill);
}

void paintNewFile(QPainter& p) {
    outlined(p, QColor(64, 64, 64), Qt::white);
    p.drawPolygon(QPolygonF{{5.5, 2.5}, {14.5, 2.5}, {19.5, 7.5}, {19.5, 21.5}, {5.5, 21.5}});
    // The folded corner goes over the page and shares its slanted edge from (14.5, 2.5) to (19.5,
    // 7.5).
    outlined(p, QColor(64, 64, 64), QColor(210, 210, 210));
    p.drawPolygon(QPolygonF{{14.5, 2.5}, {14.5, 7.5}, {19.5, 7.5}});
}

void paintOpenFolder(QPainter& p) {
    const QColor edge(138, 90, 0);
    outlined(p, edge, QColor(224, 165, 38));
    p.drawPolygon(
        QPolygonF{{2.5, 4.5}, {8.5, 4.5}, {10.5, 6.5}, {19.5, 6.5}, {19.5, 19.5}, {2.5, 19.5}});
    // The lighter front is drawn last and leans to the right, leaving the back visible above it
    // and at its left.
    outlined(p, edge, QColor(247, 211, 107));
    p.drawPolygon(QPolygonF{{6.5, 10.5}, {22.5, 10.5}, {19.5, 19.5}, {2.5, 19.5}});
}

void paintSaveDisk(QPainter& p) {
    outlined(p, QColor(27, 53, 102), QColor(47, 93, 168));
    p.drawPolygon(QPolygonF{{3.5, 3.5}, {18.5, 3.5}, {20.5, 5.5}, {20.5, 20.5}, {3.5, 20.5}});
    outlined(p, QColor(27, 53, 102), QColor(200, 205, 214));
    p.drawRect(QRectF(7.5, 3.5, 9, 6));
    p.fillRect(QRectF(13, 4.5, 2, 4), QColor(27, 53, 102));
    outlined(p, QColor(27, 53, 102), Qt::white);
    p.drawRect(QRectF(6.5, 12.5, 11, 8));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawLine(QPointF(8.5, 15.5), QPointF(15.5, 15.5));
    p.drawLine(QPointF(8.5, 17.5), QPointF(15.5, 17.5));
}

void paintPrinter(QPainter& p) {
    const QColor edge(64, 69, 76);
    outlined(p, edge, Qt::white);
    p.drawRect(QRectF(6.5, 2.5, 11, 7));
    // The order makes the paper look threaded through: the body covers the lower end of the upper
    // sheet, and the printed sheet is then drawn over the body.
    outlined(p, edge, QColor(154, 160, 168));
    p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 1.5, 1.5);
    p.fillRect(QRectF(5, 13, 14, 1), edge);
    outlined(p, edge, Qt::white);
    p.drawRect(QRectF(6.5, 14.5, 11, 7));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawLine(QPointF(8.5, 17.5), QPointF(15.5, 17.5));
    p.drawLine(QPointF(8.5, 19.5), QPointF(13.5, 19.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 190, 70));
    p.drawEllipse(QPointF(18.5, 11), 1, 1);
}

void paintDelete(QPainter& p) {
    // The cross is stroked twice, dark and wide first, then bright and narrower. The difference of
    // 1.6 units leaves a dark rim 0.8 wide on either side.
    for (const auto& [color, width] :
         std::array{std::pair{QColor(128, 0, 0), 4.6}, std::pair{QColor(226, 32, 32), 3.0}}) {
        p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5.5, 5.5), QPointF(18.5, 18.5));
        p.drawLine(QPointF(5.5, 18.5), QPointF(18.5, 5.5));
    }
}

void paintRun(QPainter& p) {
    p.setPen(QPen(QColor(26, 122, 48), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(45, 179, 74));
    p.drawPolygon(QPolygonF{{7.5, 3.5}, {20.5, 12}, {7.5, 20.5}});
}

// A motor: a circle with "M" over "3~", lettered with strokes so it does not
// depend on the fonts installed.
void paintMotor(QPainter& p) {
    outlined(p, Qt::black, Qt::white, 1.2);
    p.drawEllipse(QPointF(12, 12), 10.2, 10.2);
    p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{{7.5, 12}, {7.5, 5}, {12, 10}, {16.5, 5}, {16.5, 12}});
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath three;
    three.moveTo(7.6, 14.6);
    three.cubicTo(8.6, 13.4, 11.4, 13.6, 10.9, 15.4);
    three.cubicTo(10.6, 16.3, 9.6, 16.4, 9.2, 16.4);
    three.moveTo(9.2, 16.4);
    three.cubicTo(11.8, 16.4, 11.8, 19.4, 9.6, 19.5);
    three.cubicTo(8.8, 19.6, 8.0, 19.2, 7.5, 18.6);
    QPainterPath tilde;
    tilde.moveTo(12.8, 17.6);
    tilde.cubicTo(13.6, 15.4, 15.0, 15.6, 15.4, 16.6);
    tilde.cubicTo(15.8, 17.6, 17.2, 17.8, 17.8, 15.8);
    p.drawPath(three);
    p.drawPath(tilde);
}

void paintStop(QPainter& p) {
    outlined(p, QColor(122, 0, 0), QColor(212, 32, 32));
    p.drawRect(QRectF(5.5, 5.5, 13, 13));
}

// A curved arrow turning back (undo) or ahead (redo), drawn for undo and
// mirrored for redo.
void paintTurnArrow(QPainter& p, bool ahead) {
    // Mirrors x to 24 - x, so the arrow tip at 3 lands on 21. The transform is not undone here;
    // the save and restore in paintToolbarPicture() take care of it.
    if (ahead) {
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    const QColor ink(32, 96, 168);
    QPainterPath bend;
    bend.moveTo(7.5, 9.5);
    bend.lineTo(14.5, 9.5);
    bend.cubicTo(18.5, 9.5, 20.5, 12.0, 20.5, 14.5);
    bend.cubicTo(20.5, 17.5, 18.0, 19.5, 14.5, 19.5);
    bend.lineTo(10.5, 19.5);
    p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend);
    p.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(ink);
    // The head reaches from 3 to 9 and so covers the round start of the shaft at 7.5.
    p.drawPolygon(QPolygonF{{3.0, 9.5}, {9.0, 4.5}, {9.0, 14.5}});
}

void paintDesign(QPainter& p, int picture) {
    switch (picture) {
    case kPicNew:
        paintNewFile(p);
        break;
    case kPicOpen:
        paintOpenFolder(p);
        break;
    case kPicSave:
        paintSaveDisk(p);
        break;
    case kPicPrint:
        paintPrinter(p);
        break;
    case kPicDelete:
        paintDelete(p);
        break;
    case kPicRun:
        paintRun(p);
        break;
    case kPicMotor:
        paintMotor(p);
        break;
    case kPicStop:
        paintStop(p);
        break;
    case kPicUndo:
    case kPicRedo:
        paintTurnArrow(p, picture == kPicRedo);
        break;
    default:
        break;
    }
}

// A plain range test, so it depends on the numeric order of the picture constants. Component
// pictures must lie inside the range as well, since paintToolbarPicture() tests this before it
// looks for them.
bool isToolbarPicture(int picture) {
    return picture >= kPicNew && picture <= kPicRedo;
}

} // namespace

void paintToolbarPicture(QPainter& p, const QRectF& box, int picture) {
    if (!isToolbarPicture(picture) || box.isEmpty()) return;
    const double side = std::min(box.width(), box.height());
    // The largest centred square: a box 40 wide and 24 high gives a side of 24 that starts 8 from
    // the left.
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    constexpr int kComponents = kPicFirstComponent;
    // Component pictures are numbered from 1 in the component painter, hence the + 1 after
    // subtracting the first one's number.
    if (picture >= kComponents && picture < kComponents + kPictureActiveOffset) {
        // Two pixels at 24 px: bold enough to read, and centred on the
        // terminal row it falls on whole pixels.
        paintComponentPicture(p, square, picture - kComponents + 1, 1.0 / 6);
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(square.topLeft());
    // An outline centred on 5.5 and one unit wide covers 5 to 6; at 48 px the scale of 2 makes
    // that pixels 10 to 12, still with sharp edges.
    p.scale(side / 24, side / 24);
    paintDesign(p, picture);
    p.restore();
}

namespace {

// Must stay in ascending order, because built() takes the first size that is large enough, and its
// length must match painted_.
constexpr std::array<int, 3> kIconSizes = {24, 48, 96};

QPixmap Toolbar_Pixmap(int picture, int size) {
    QPixmap pixmap(size, size);
    // A new pixmap has undefined content, so it is cleared before anything is painted with
    // transparency.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    paintToolbarPicture(p, QRectF(0, 0, size, size), picture);
    p.end();
    return pixmap;
}

// The icon with its 24, 48 and 96 px renderings, each painted the first time
// a request needs it: a tool bar at 24 px never paints the larger ones. What
// it hands out is what an icon holding all three would.
class ToolbarIconEngine : public QIconEngine {
  public:
    explicit ToolbarIconEngine(int picture) : picture_(picture) {}

    // The copy takes the renderings made so far together with their flags, so the two stay in step
    // and the clone paints only what is still absent.
    QIconEngine* clone() const override { return new ToolbarIconEngine(*this); }
    QString key() const override { return QStringLiteral("veltro.toolbar"); }
    // The inner icon may still be empty, yet the engine can produce a picture at any time, so it
    // must not count as null.
    bool isNull() override { return false; }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (mode != QIcon::Normal || state != QIcon::Off) return {};
        // Answered from constants, so that asking for the sizes does not cause any painting.
        return {QSize(24, 24), QSize(48, 48), QSize(96, 96)};
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return built(size).actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return built(size).pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // The rendering is chosen by device pixels: a 24 px rectangle on a screen with ratio 2
        // asks for the 48 px one.
        const qreal ratio = p->device() ? p->device()->devicePixelRatio() : 1.0;
        built(rect.size() * ratio).paint(p, rect, Qt::AlignCenter, mode, state);
    }
    void virtual_hook(int id, void* data) override {
        if (id != QIconEngine::ScaledPixmapHook) {
            QIconEngine::virtual_hook(id, data);
            return;
        }
        auto& arg = *static_cast<QIconEngine::ScaledPixmapArgument*>(data);
        const qreal scale = arg.scale > 0 ? arg.scale : 1.0;
        const QSize logical = arg.size / scale;
        // Called for its side effect: the rendering for the logical size must be in the icon too
        // before it is asked. A request for 48 pixels at scale 2 thus has both the 24 and the 48
        // px rendering to choose from.
        built(logical);
        arg.pixmap = built(arg.size).pixmap(logical, scale, arg.mode, arg.state);
    }

  private:
    // The icon holding at least the rendering the best for `size`: the
    // smallest that covers it, or the largest.
    QIcon& built(const QSize& size) {
        std::size_t n = 0;
        // The longer side decides: 24 x 24 stays at 24, 30 x 20 takes 48. The test on n + 1 stops
        // at the last entry, so 200 gets 96.
        while (n + 1 < kIconSizes.size() && kIconSizes[n] < std::max(size.width(), size.height()))
            ++n;
        // Adds each size once; repeated calls would otherwise paint again and pile up equal
        // pixmaps in the icon.
        if (!painted_[n]) {
            painted_[n] = true;
            icon_.addPixmap(Toolbar_Pixmap(picture_, kIconSizes[n]));
        }
        return icon_;
    }

    int picture_;
    QIcon icon_;
    std::array<bool, 3> painted_{};
};

} // namespace

QIcon toolbarIcon(int picture) {
    if (!isToolbarPicture(picture)) return {};
    // The QIcon takes ownership of the engine.
    return QIcon(new ToolbarIconEngine(picture));
}

QCursor handCursor() {
    constexpr int kSize = 32;
    const QPoint fingertip(11, 1);

    // Edges on half pixels so the one-pixel outline stays sharp.
    QPainterPath hand;
    // The fingers and the palm overlap; with the winding rule the overlaps stay filled, where the
    // default odd-even rule would leave holes.
    hand.setFillRule(Qt::WindingFill);
    hand.addRoundedRect(QRectF(8.5, 0.5, 5, 18), 2.5, 2.5); // index finger
    hand.addRoundedRect(QRectF(13.5, 9.5, 4, 11), 2, 2);    // folded fingers
    hand.addRoundedRect(QRectF(17.5, 10.5, 4, 11), 2, 2);
    hand.addRoundedRect(QRectF(21.5, 12.5, 4, 10), 2, 2);
    hand.addRoundedRect(QRectF(8.5, 16.5, 17, 13), 4, 4); // palm
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-2.5, -9, 5, 11), 2.5, 2.5);
    // The rotation acts first, about the thumb's own origin, and then the shift to (10, 25), which
    // puts its tip near (2.6, 19.8). Uniting and simplifying drop the inner edges, so the pen
    // follows only the outer contour.
    hand = hand.united(QTransform().translate(10, 25).rotate(-55).map(thumb)).simplified();

    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // Short lines at the seams between the fingers bring back the separation that merging the
    // shapes removed.
    p.drawLine(QPointF(13.5, 16), QPointF(13.5, 18.5));
    p.drawLine(QPointF(17.5, 17), QPointF(17.5, 19.5));
    p.drawLine(QPointF(21.5, 18), QPointF(21.5, 20));
    p.end();
    // The hot spot (11, 1) is the middle of the index finger, which spans 8.5 to 13.5, just below
    // its top edge.
    return QCursor(pixmap, fingertip.x(), fingertip.y());
}

} // namespace veltro
