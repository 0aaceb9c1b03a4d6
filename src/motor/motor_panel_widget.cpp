#include "motor/motor_panel_widget.h"
#include "model/look_hash.h"
#include "model/qt_convert.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLinearGradient>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "model/mouse_codes.h"
#include "motor/motor_diagram_painter.h"
#include "motor/motor_panel.h"

namespace veltro {

namespace {

// Places of the controls, in twips inside the panel (or inside the frame).
const QRectF kImage2(30, 30, 5715, 405);
const QRectF kLabel9(150, 105, 3000, 255);
constexpr double kLabel8Top = 90, kLabel8Width = 300, kLabel8Height = 285;
const QRectF kLabel3(60, 450, 3435, 195);
const QRectF kMotor(60, 645, kMotorPictureWidth, kMotorPictureHeight);
// Starts at 3600 twips, just past the collapsed panel's right edge at 23.9 * 150 = 3585, so
// collapsing hides the options simply because Qt clips children to their parent. A wider collapsed
// panel would let the frame show.
const QRectF kFrame1(3600, 450, 2100, 3855);
const QRectF kList1(90, 255, 1920, 1800);
// The three slot lists start at 2160, 2550 and 2940; the last ends at 3270, above the buttons at
// 3360.
constexpr double kComboTop = 2160, kComboStep = 390, kComboHeight = 330;
const QRectF kCommand1(90, 3360, 900, 375);
const QRectF kCommand2(1110, 3360, 900, 375);
constexpr double kFontTwips = 150;

// The circuit the picture shows: the last visible one.
int Shown_Circuit(const MotorPanel& panel) {
    int shown = 0;
    for (int i = 0; i < kMotorCircuits; ++i)
        if (panel.Motor_Visible[static_cast<std::size_t>(i)]) shown = i;
    return shown;
}

// The elements of one circuit, with their indices: the picture paints no others.
template <class T> void Add_Tagged_Looks(LookHash& h, const ControlArray<T>& a, int circuit) {
    for (int i = 0; i <= a.highest(); ++i)
        if (const T* item = a.find(i); item && item->Tag == circuit) h.add(i).add(Look_Of(*item));
}

template <class T> void Add_Look_At(LookHash& h, const ControlArray<T>& a, int i) {
    if (const T* item = a.find(i))
        h.add(Look_Of(*item));
    else
        h.add(-1);
}

// What each drawn part paints from, in the order of `PanelLooks`.
PanelLooks Panel_Looks(const MotorState& m) {
    const MotorPanel& p = m.M_option;
    PanelLooks looks{};
    looks[0] = LookHash()
                   .add(p.Label8.Caption)
                   .add(p.Label8.BackColor.toBgr())
                   .add(p.Label8.Enabled)
                   .value();
    looks[1] = LookHash().add(p.Label9.Caption).value();
    looks[2] = LookHash().add(p.label3.Caption).value();
    LookHash h;
    const int shown = Shown_Circuit(p);
    // A humming motor wears its mark and words over the picture.
    h.add(m.motor_type).add(shown).add(m.hums).add(p.hum_caption);
    if (shown > 0) {
        Add_Tagged_Looks(h, m.Line1, shown);
        Add_Tagged_Looks(h, m.Line2, shown);
        Add_Tagged_Looks(h, m.Line3, shown);
        Add_Tagged_Looks(h, m.direnc, shown);
        Add_Look_At(h, m.Shape2, shown);
        Add_Tagged_Looks(h, m.Label4, shown);
        for (const auto& labels : m.slot_labels)
            Add_Tagged_Looks(h, labels, shown);
        for (int i = 0; i <= m.Image1.highest(); ++i)
            if (const MotorImage* img = m.Image1.find(i); img && img->Tag == shown)
                h.add(i)
                    .add(img->Left)
                    .add(img->Top)
                    .add(img->Width)
                    .add(img->Height)
                    .add(img->Picture)
                    .add(img->Visible);
    }
    looks[3] = h.value();
    return looks;
}

// The rotor's mark moves at every tick of a turning motor while the rest of
// the picture stays, so it is told apart: its own fingerprint.
std::uint64_t Marker_Look(const MotorState& m) {
    LookHash h;
    Add_Look_At(h, m.Shape3, Shown_Circuit(m.M_option));
    return h.value();
}

// The pixels of `picture` the rotor's mark may touch, its pen and smoothing
// included; empty without a mark.
QRect Marker_Rect(const MotorState& m, const QSize& picture) {
    const MotorShape* r = m.Shape3.find(Shown_Circuit(m.M_option));
    if (!r || picture.isEmpty()) return {};
    const double sx = picture.width() / kMotorPictureWidth;
    const double sy = picture.height() / kMotorPictureHeight;
    const int margin = 2 + int(std::ceil(std::max(1.0, std::round(18 * sx)) * 0.5));
    const QRectF px(r->Left * sx, r->Top * sy, r->Width * sx, r->Height * sy);
    return px.toAlignedRect().adjusted(-margin, -margin, margin, margin);
}

} // namespace

// One drawn control of the panel: paints itself through `paint` and hands
// its mouse events, with twips inside itself, to `mouse`.
class PanelPart : public QWidget {
  public:
    enum class Event { Down, Move, Click };
    using Paint = std::function<void(QPainter&, const PanelPart&)>;
    using Mouse = std::function<void(Event, int button, int shift, QPointF twips)>;

    // The scale is kept by reference: once syncFromCore changes it, mouse positions are converted
    // with the new value without the part being told. An empty mouse handler makes a part for
    // display alone.
    PanelPart(QWidget* parent, Paint paint, Mouse mouse, const double& scale)
        : QWidget(parent), paint_(std::move(paint)), mouse_(std::move(mouse)), scale_(scale) {
        // Without tracking Qt reports moves just while a button is held, and the toggle's hover
        // colour needs the others too. A part without a handler lets the mouse through to the
        // panel beneath.
        setMouseTracking(static_cast<bool>(mouse_));
        if (!mouse_) setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    QString text;
    QColor back;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paint_(p, *this);
    }
    void mousePressEvent(QMouseEvent* e) override {
        send(Event::Down, buttonsCode(e->button()), e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        // A move has no button of its own, so the held buttons are sent; Drag tests them to tell
        // dragging from mere hovering.
        send(Event::Move, buttonsCode(e->buttons()), e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Qt sends the release to the widget that was pressed even if the pointer has left it, so
        // the position is checked: sliding off before letting go cancels the click.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            send(Event::Click, kMouseLeft, e);
    }

  private:
    void send(Event ev, int button, QMouseEvent* e) {
        e->accept();
        if (!mouse_ || scale_ <= 0) return;
        // Pixels divided by pixels per twip give twips: at a scale of 0.1, 30 pixels are 300
        // twips. The check above keeps a zero scale out of the division.
        mouse_(ev, button, shiftCode(e->modifiers()), e->position() / scale_);
    }
    Paint paint_;
    Mouse mouse_;
    const double& scale_;
};

namespace {

// The collapse toggle as a raised button. Collapsed, it is the only way back
// to the options, so it wears an amber face that stands out from the title
// bar (darker under the pointer); during a run it cannot be pressed and shows
// plain grey.
void paintToggle(QPainter& p, const PanelPart& self) {
    const bool collapsed = self.text.trimmed() == QStringLiteral(">>");
    // The hover state comes from the core's colour, not from Qt: Label8_MouseMove sets the light
    // grey, and moving over the title bar sets the panel grey again through Drag.
    const bool hovered = self.back.value() < 208; // the core's hover grey
    QColor face = self.back;
    if (collapsed && self.isEnabled()) face = hovered ? QColor(255, 193, 7) : QColor(255, 213, 79);
    // A one-pixel outline drawn by drawRect reaches one pixel past the rectangle's width and
    // height, so the rectangle is shrunk to keep the right and bottom edges inside the widget.
    const QRect r = self.rect().adjusted(0, 0, -1, -1);
    p.fillRect(r, face);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
    p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
    p.setPen(QColor(40, 40, 40));
    p.drawRect(r);
    QFont f = self.font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(self.isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128));
    p.drawText(self.rect(), Qt::AlignCenter, self.text.trimmed());
}

} // namespace

MotorPanelWidget::MotorPanelWidget(MotorEnv w, std::function<void()> after_event, QWidget* parent)
    : QWidget(parent), w_(w), after_event_(std::move(after_event)) {
    setAttribute(Qt::WA_NoMousePropagation);
    // The panel fills its whole face, so a motor frame repaints only the
    // panel, never the drawing under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

// The parts are built the first time the panel shows, which keeps them (and
// their list and slot boxes) out of the start-up.
void MotorPanelWidget::buildParts() {
    buildTitleBar();
    buildPicture();
    buildOptions();
}

void MotorPanelWidget::buildTitleBar() {
    using Event = PanelPart::Event;
    // Created before the title text and the toggle, because Qt stacks later siblings on top. In
    // another order the bar would cover them both and take their mouse events.
    image2_ = new PanelPart(
        this,
        [](QPainter& p, const PanelPart& self) {
            QLinearGradient g(0, 0, self.width(), 0);
            g.setColorAt(0, QColor(0, 0, 128));
            g.setColorAt(1, QColor(16, 132, 208));
            p.fillRect(self.rect(), g);
        },
        [this](Event ev, int b, int s, QPointF t) {
            if (ev == Event::Down)
                forward([&] { Image2_MouseDown(w_, b, s, float(t.x()), float(t.y())); });
            if (ev == Event::Move)
                forward([&] { Image2_MouseMove(w_, b, s, float(t.x()), float(t.y())); });
        },
        scale_);
    label9_ = new PanelPart(
        this,
        [](QPainter& p, const PanelPart& self) {
            QFont f = self.font();
            f.setBold(true);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(self.rect(), Qt::AlignLeft | Qt::AlignVCenter, self.text);
        },
        [this](Event ev, int b, int s, QPointF t) {
            if (ev == Event::Down)
                forward([&] { Label9_MouseDown(w_, b, s, float(t.x()), float(t.y())); });
            if (ev == Event::Move)
                forward([&] { Label9_MouseMove(w_, b, s, float(t.x()), float(t.y())); });
        },
        scale_);
    label8_ = new PanelPart(
        this, [](QPainter& p, const PanelPart& self) { paintToggle(p, self); },
        [this](Event ev, int b, int s, QPointF t) {
            if (ev == Event::Move)
                forward([&] { Label8_MouseMove(w_, b, s, float(t.x()), float(t.y())); });
            if (ev == Event::Click) forward([&] { Label8_Click(w_); });
        },
        scale_);
}

void MotorPanelWidget::buildPicture() {
    label3_ = new PanelPart(
        this,
        [](QPainter& p, const PanelPart& self) {
            QFont f = self.font();
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(0, 0, 0));
            // A long circuit name ends in an ellipsis rather than a cut letter.
            const QString shown =
                p.fontMetrics().elidedText(self.text, Qt::ElideRight, self.width());
            p.drawText(self.rect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
        },
        {}, scale_);
    motor_ = new PanelPart(
        this,
        [this](QPainter& p, const PanelPart& self) {
            paintMotorDiagram(p, w_.motor, Shown_Circuit(w_.motor.M_option), QRectF(self.rect()));
            p.setPen(QColor(128, 128, 128));
            p.drawRect(self.rect().adjusted(0, 0, -1, -1));
        },
        {}, scale_);
    // The diagram fills its box, so a motor frame leaves the panel under it alone.
    motor_->setAttribute(Qt::WA_OpaquePaintEvent);
}

void MotorPanelWidget::buildOptions() {
    frame_ = new QGroupBox(this);
    list_ = new QListWidget(frame_);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A name too long for the list's width wraps onto more lines: a newcomer
    // reads every circuit's whole name, in either language, without a tip.
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setResizeMode(QListView::Adjust);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row set by a sync is not a choice; passing it on would run List1_Click and
        // after_event_ in the middle of the sync.
        if (syncing_) return;
        forward([&] {
            w_.motor.M_option.List1.ListIndex = row;
            List1_Click(w_);
        });
    });
    for (std::size_t m = 0; m < combos_.size(); ++m) {
        combos_[m] = new QComboBox(frame_);
        // Qt emits activated for a user's choice and not for setCurrentIndex, so no syncing_ test
        // is needed here. The choice stays in ListIndex until OK copies it into motor_k_label. m
        // is captured by value because the loop goes on changing it.
        connect(combos_[m], &QComboBox::activated, this, [this, m](int index) {
            forward([&] { w_.motor.M_option.Combo2[m].ListIndex = index; });
        });
    }
    ok_ = new QPushButton(frame_);
    cancel_ = new QPushButton(frame_);
    connect(ok_, &QPushButton::clicked, this, [this] { forward([&] { Command1_Click(w_); }); });
    connect(cancel_, &QPushButton::clicked, this, [this] { forward([&] { Command2_Click(w_); }); });
}

QWidget* MotorPanelWidget::titleBar() const {
    return image2_;
}
QWidget* MotorPanelWidget::titleText() const {
    return label9_;
}
QWidget* MotorPanelWidget::toggle() const {
    return label8_;
}
QWidget* MotorPanelWidget::picture() const {
    return motor_;
}

void MotorPanelWidget::forward(const std::function<void()>& handler) {
    // The handler comes first, so after_event_ finds the state already changed. The callback may
    // be empty.
    handler();
    if (after_event_) after_event_();
}

void MotorPanelWidget::relayout() {
    const double s = scale_;
    auto px = [s](const QRectF& r) {
        // Both edges are rounded separately, so rectangles that touch in twips touch in pixels. At
        // a scale of 0.07 the circuit name's lower edge and the picture's upper edge, both at 645
        // twips, round to 45: the name ends on row 44 and the picture starts on row 45. The -1 is
        // needed because a QRect built from two points includes the second.
        return QRect(
            QPoint(int(std::lround(r.left() * s)), int(std::lround(r.top() * s))),
            QPoint(int(std::lround(r.right() * s)) - 1, int(std::lround(r.bottom() * s)) - 1));
    };
    QFont f = font();
    // At a scale of 0.1 the font is 15 pixels high; in a very small panel it stops shrinking at 6.
    // Child widgets without a font of their own inherit it.
    f.setPixelSize(std::max(6, int(std::lround(kFontTwips * s))));
    setFont(f);
    image2_->setGeometry(px(kImage2));
    label9_->setGeometry(px(kLabel9));
    label3_->setGeometry(px(kLabel3));
    motor_->setGeometry(px(kMotor));
    frame_->setGeometry(px(kFrame1));
    list_->setGeometry(px(kList1));
    for (std::size_t m = 0; m < combos_.size(); ++m)
        combos_[m]->setGeometry(px(QRectF(kList1.left(), kComboTop + double(m) * kComboStep,
                                          kList1.width(), kComboHeight)));
    ok_->setGeometry(px(kCommand1));
    cancel_->setGeometry(px(kCommand2));
}

void MotorPanelWidget::syncFromCore(double px_per_unit, QPointF plane_origin_px) {
    const MotorPanel& p = w_.motor.M_option;
    if (!frame_) {
        if (!p.Visible) return;
        buildParts();
    }
    syncing_ = true;
    const double s = px_per_unit / 150.0;
    if (s != scale_) {
        scale_ = s;
        relayout();
    }
    const QRect g(int(std::lround(plane_origin_px.x() + p.Left * px_per_unit)),
                  int(std::lround(plane_origin_px.y() + p.Top * px_per_unit)),
                  int(std::lround(p.Width * px_per_unit)),
                  int(std::lround(p.Height * px_per_unit)));
    if (geometry() != g) setGeometry(g);

    label8_->setGeometry(int(std::lround(p.Label8_LeftTwips * s)), int(std::lround(kLabel8Top * s)),
                         int(std::lround(kLabel8Width * s)), int(std::lround(kLabel8Height * s)));
    label8_->text = q(p.Label8.Caption);
    label8_->back = qc(p.Label8.BackColor);
    if (const QString tip = q(p.Label8.ToolTipText); label8_->toolTip() != tip)
        label8_->setToolTip(tip);
    label8_->setEnabled(p.Label8.Enabled);
    label9_->text = q(p.Label9.Caption);
    label3_->text = q(p.label3.Caption);
    frame_->setTitle(q(p.Frame1_Caption));
    ok_->setText(q(p.Command1_Caption));
    cancel_->setText(q(p.Command2_Caption));
    syncLists();
    // An idle panel costs no drawing: each part repaints only when what it
    // shows changed, so a turning motor repaints its picture alone.
    const PanelLooks looks = Panel_Looks(w_.motor);
    const std::array<QWidget*, 4> parts = {label8_, label9_, label3_, motor_};
    for (std::size_t n = 0; n < parts.size(); ++n)
        if (looks[n] != shown_looks_[n]) {
            shown_looks_[n] = looks[n];
            parts[n]->update();
        }
    followMarker();
    if (p.Visible && !isVisible()) raise();
    setVisible(p.Visible);
    syncing_ = false;
}

void MotorPanelWidget::followTick(double px_per_unit, QPointF plane_origin_px) {
    const PanelLooks looks = Panel_Looks(w_.motor);
    const bool in_step = frame_ && px_per_unit / 150.0 == scale_ &&
                         w_.motor.M_option.Visible != isHidden(); // built, placed, shown as it was
    if (!in_step || !std::equal(looks.begin(), looks.end() - 1, shown_looks_.begin())) {
        syncFromCore(px_per_unit, plane_origin_px);
        return;
    }
    // A turning motor: its picture alone, painted straight from the core.
    if (looks.back() != shown_looks_.back()) {
        shown_looks_.back() = looks.back();
        motor_->update();
    }
    followMarker();
}

// A moved mark repaints where it was and where it is: the whole picture is
// drawn again, clipped there, so the pixels come out as a full repaint's.
void MotorPanelWidget::followMarker() {
    const std::uint64_t look = Marker_Look(w_.motor);
    const QRect at = Marker_Rect(w_.motor, motor_->size());
    if (look == shown_marker_look_ && at == shown_marker_rect_) return;
    motor_->update(QRegion(shown_marker_rect_) + QRegion(at));
    shown_marker_look_ = look;
    shown_marker_rect_ = at;
}

void MotorPanelWidget::repaintAll() {
    if (!frame_) return;
    for (QWidget* part : {static_cast<QWidget*>(label8_), static_cast<QWidget*>(label9_),
                          static_cast<QWidget*>(label3_), static_cast<QWidget*>(motor_)})
        part->update();
}

void MotorPanelWidget::syncLists() {
    const MotorPanel& p = w_.motor.M_option;
    // The items rarely change, so the core's own strings are compared with
    // what was last put in before any text is converted.
    auto fill = [](auto* box, const std::vector<std::string>& items,
                   std::vector<std::string>& shown) {
        if (items == shown) return false;
        shown = items;
        QStringList want;
        for (const std::string& s : items)
            want << q(s);
        box->clear();
        box->addItems(want);
        return true;
    };
    {
        const QSignalBlocker block(list_);
        if (fill(list_, p.List1.items, shown_list_))
            for (int i = 0; i < list_->count(); ++i)
                list_->item(i)->setToolTip(list_->item(i)->text());
        if (list_->currentRow() != p.List1.ListIndex) list_->setCurrentRow(p.List1.ListIndex);
        if (p.List1.ListIndex < 0) list_->clearSelection();
    }
    for (std::size_t m = 0; m < combos_.size(); ++m) {
        QComboBox* box = combos_[m];
        const ListCtl& core = p.Combo2[m];
        const QSignalBlocker block(box);
        fill(box, core.items, shown_combos_[m]);
        if (box->currentIndex() != core.ListIndex) box->setCurrentIndex(core.ListIndex);
        box->setVisible(core.Visible);
    }
}

void MotorPanelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), qc(w_.motor.M_option.BackColor));
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // The grey edges come after the white ones and so take the corners they share, which makes the
    // panel look raised.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// The panel's own background takes presses, so they never reach the surface.
void MotorPanelWidget::mousePressEvent(QMouseEvent* e) {
    e->accept();
}
void MotorPanelWidget::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
}
void MotorPanelWidget::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
}

} // namespace veltro
