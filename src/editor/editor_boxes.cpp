/*
 * Carries edits both ways between three Qt widgets and the core's Text1, Text2 and Combo1 records.
 * What the user types, picks or leaves passes through forward(), which runs the core's handler and
 * then after_event_. In the other direction syncFromCore() copies text, place, visibility and
 * focus from the records into the widgets. While it does so syncing_ is set, so that the signals
 * and focus changes the copy causes do not run the handlers again.
 */
#include "editor/editor_boxes.h"
#include "model/qt_convert.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

#include "editor/ladder_painter.h"
#include "editor/properties.h"

namespace veltro {

EditorBoxes::EditorBoxes(EditorEnv w, std::function<bool()> busy, std::function<void()> after_event,
                         QWidget* surface)
    : QObject(surface), w_(w), busy_(std::move(busy)), after_event_(std::move(after_event)),
      surface_(surface) {}

// The boxes are built the first time one opens (or is asked for), which
// keeps them out of the start-up.
void EditorBoxes::build() {
    // text1_ stands for all three widgets, as they are created together. Leaving here on later
    // calls keeps the filters and connections from being installed twice, which would run each
    // handler twice.
    if (text1_) return;
    text1_ = new QLineEdit(surface_);
    text2_ = new QLineEdit(surface_);
    combo1_ = new QComboBox(surface_);
    text1_->setObjectName(QStringLiteral("Text1"));
    text2_->setObjectName(QStringLiteral("Text2"));
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setEditable(false);
    for (QLineEdit* box : {text1_, text2_}) {
        box->setAlignment(Qt::AlignCenter);
        box->hide();
        box->installEventFilter(this);
    }
    combo1_->hide();
    combo1_->installEventFilter(this);
    // textEdited reports typing only; unlike textChanged it stays silent when follow() calls
    // setText(), so the core's own text does not come back as an edit.
    connect(text1_, &QLineEdit::textEdited, this,
            [this](const QString& t) { forward([&] { Text1_Change(w_, t.toStdString()); }); });
    connect(text2_, &QLineEdit::textEdited, this,
            [this](const QString& t) { forward([&] { Text2_Change(w_, t.toStdString()); }); });
    connect(text1_, &QLineEdit::returnPressed, this,
            [this] { forward([&] { Text1_KeyDown(w_, kKeyReturn, 0); }); });
    connect(text2_, &QLineEdit::returnPressed, this,
            [this] { forward([&] { Text2_KeyDown(w_, kKeyReturn, 0); }); });
    // activated fires on the user's choice, even of the entry already shown, and not on the
    // setCurrentIndex() in followList().
    connect(combo1_, &QComboBox::activated, this,
            [this](int index) { forward([&] { Combo1_Click(w_, index); }); });
}

QLineEdit* EditorBoxes::nameBox() {
    build();
    return text1_;
}

QLineEdit* EditorBoxes::timeBox() {
    build();
    return text2_;
}

QComboBox* EditorBoxes::coilList() {
    build();
    return combo1_;
}

template <class F> void EditorBoxes::forward(F&& f) {
    // An empty busy_ counts as not busy. The test comes before f(), so a dropped event reaches
    // neither the core nor after_event_.
    if (syncing_ || (busy_ && busy_())) return;
    f();
    if (after_event_) after_event_();
}

// Watches without consuming: each path ends in the base filter, so the widget still handles its
// own focus loss after the core has committed the value.
bool EditorBoxes::eventFilter(QObject* obj, QEvent* e) {
    if (e->type() != QEvent::FocusOut || syncing_ || (busy_ && busy_()))
        return QObject::eventFilter(obj, e);
    // Another window taking the focus, or the list's own drop-down, is no
    // commit; only a focus that moves on inside the window is.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return QObject::eventFilter(obj, e);
    if (obj == text1_)
        forward([&] {
            // Cleared before the handler runs: with HasFocus left true, the next follow() would
            // pull the keyboard back to a box that is still open.
            w_.ed.Text1.HasFocus = false;
            Text1_LostFocus(w_);
        });
    else if (obj == text2_)
        forward([&] {
            w_.ed.Text2.HasFocus = false;
            Text2_LostFocus(w_);
        });
    else if (obj == combo1_)
        forward([&] {
            w_.ed.Combo1.HasFocus = false;
            Combo1_LostFocus(w_);
        });
    return QObject::eventFilter(obj, e);
}

void EditorBoxes::place(QWidget* box, float left, float top, float width, float height) const {
    // Core units become pixels from the drawing's origin: with px_ at 10 and the origin at x 20, a
    // left of 3 lands at pixel 50.
    QRectF r(origin_.x() + left * px_, origin_.y() + top * px_, width * px_, height * px_);
    QFont font(QStringLiteral("Arial"));
    // The font scales with the zoom but stops shrinking at 6 pixels. It has to be set before
    // sizeHint() is asked below, because the hint depends on it.
    font.setPixelSize(std::max(6, static_cast<int>(std::lround(kLabelFontUnits * px_))));
    box->setFont(font);
    // A box never gets shorter than its text.
    const int h = std::max(static_cast<int>(std::lround(r.height())), box->sizeHint().height());
    box->setGeometry(QRect(r.toRect().topLeft(), QSize(r.toRect().width(), h)));
}

void EditorBoxes::follow(QLineEdit* box, const EditBoxCtl& core) {
    // A MaxLength of 0 or less means no limit of the core's own, so Qt's default of 32767 applies.
    // The limit goes in before the text, since setText() cuts what exceeds it.
    if (box->maxLength() != (core.MaxLength > 0 ? core.MaxLength : 32767))
        box->setMaxLength(core.MaxLength > 0 ? core.MaxLength : 32767);
    box->setToolTip(q(core.ToolTipText));
    // Written only when it differs: setText() moves the cursor to the end and drops the selection,
    // which would disturb typing in the middle of a word.
    if (box->text() != q(core.Text)) box->setText(q(core.Text));
    place(box, core.Left, core.Top, core.Width, core.Height);
    // A box that opens offers its text for typing over.
    if (core.Visible && !box->isVisible()) box->selectAll();
    // Has to follow the test above, which reads isVisible() to tell a box that is just opening
    // from one already open.
    box->setVisible(core.Visible);
    if (core.Visible) box->raise();
    if (core.Visible && core.HasFocus && !box->hasFocus()) box->setFocus(Qt::OtherFocusReason);
}

void EditorBoxes::followList() {
    const ListCtl& core = w_.ed.Combo1;
    QStringList items;
    for (const std::string& s : core.items)
        items << q(s);
    QStringList shown;
    for (int i = 0; i < combo1_->count(); ++i)
        shown << combo1_->itemText(i);
    // The entries are compared first so that an unchanged list is not emptied and refilled on each
    // sync.
    if (shown != items) {
        combo1_->clear();
        combo1_->addItems(items);
    }
    // Comes after the refill, because adding entries to an empty combo box makes Qt select the
    // first one. A ListIndex of -1 leaves nothing selected.
    if (combo1_->currentIndex() != core.ListIndex) combo1_->setCurrentIndex(core.ListIndex);
    place(combo1_, core.Left, core.Top, core.Width + 1.5f, core.Height);
    combo1_->setVisible(core.Visible);
    if (core.Visible) combo1_->raise();
    if (core.Visible && core.HasFocus && !combo1_->hasFocus())
        combo1_->setFocus(Qt::OtherFocusReason);
}

void EditorBoxes::syncFromCore(double px_per_unit, QPointF plane_origin_px) {
    if (syncing_) return;
    // Boxes never built have nothing to hide; they are built when one opens.
    if (!text1_ && !w_.ed.Text1.Visible && !w_.ed.Text2.Visible && !w_.ed.Combo1.Visible) return;
    build();
    // Stays set until the focus has been handed back below: hiding a box or moving the focus
    // raises FocusOut, which eventFilter() would otherwise take for a commit.
    syncing_ = true;
    px_ = px_per_unit;
    origin_ = plane_origin_px;
    follow(text1_, w_.ed.Text1);
    follow(text2_, w_.ed.Text2);
    followList();
    // A box the core closed hands the keyboard back to the drawing.
    QWidget* focus = surface_->focusWidget();
    if ((focus == text1_ && !w_.ed.Text1.Visible) || (focus == text2_ && !w_.ed.Text2.Visible) ||
        (focus == combo1_ && !w_.ed.Combo1.Visible))
        surface_->setFocus(Qt::OtherFocusReason);
    syncing_ = false;
}

} // namespace veltro
