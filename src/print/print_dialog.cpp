/*
 * Shows the print state as a Qt dialog: a scrollable page with draggable pictures on the left and
 * a column of buttons on the right. User events pass through forward, which calls a core handler
 * on the state and then lets the window synchronise. syncFromCore carries the state back into the
 * widgets, and syncing_ keeps the scroll bars from reporting those changes as user input. The
 * page's viewport grows with the window, and the core is told by how much so that its scroll
 * ranges fit.
 */
#include "print/print_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "model/string_table.h"
#include "print/print_commands.h"
#include "print/print_dialog_parts.h"
#include "print/print_layout.h"
#include "print/print_texts.h"
#include "print/qt_page_output.h"

namespace veltro {

namespace {

// The dialog's parts are laid out in twips, shown at 15 twips a pixel.
int px(double twips) {
    // Rounds to the nearest pixel, also for the negative positions of a scrolled page: 8220 twips
    // give 548 pixels, -420 give -28.
    return static_cast<int>(std::lround(twips / kTwipsPerPagePixel));
}
QRect at(double left, double top, double width, double height) {
    return {px(left), px(top), px(width), px(height)};
}
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// A switch's caption on two lines when one is too long for the narrow column.
QString Fitted(const QCheckBox* box, const std::string& caption) {
    // Starts from the core's caption at each sync, so an earlier line break is not carried along.
    QString text = qs(caption);
    const QStyle* style = box->style();
    // Uses the box's width, so its geometry must be set before the first sync. What remains after
    // the indicator, its spacing and 2 spare pixels is the room for text.
    const int room = box->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) -
                     style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) - 2;
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
    // Breaks at the last space, giving two lines at most. A caption without a space stays on one
    // line even if it is too wide.
    if (box->fontMetrics().horizontalAdvance(text) > room && space > 0) text[space] = '\n';
    return text;
}

// The dialog at its first, smallest size, and the page's viewport in it.
constexpr double kDialogWidth = 8220, kDialogHeight = 6570;
// The ids also serve as indexes into pictures_, so a further picture needs a larger array there as
// well as an entry here.
constexpr PagePictureId kPictures[] = {PagePictureId::Control, PagePictureId::Motor,
                                       PagePictureId::Parts, PagePictureId::Timing};
constexpr double kViewportWidth = 6225, kViewportHeight = 6360;
// The column of buttons right of the page starts here and keeps its width.
constexpr double kSideLeft = 6495;
// Takes a left edge measured from the dialog and makes it relative to the column: 6525 - 6495 = 30
// twips, 2 pixels into side_.
QRect side(double left, double top, double width, double height) {
    return at(left - kSideLeft, top, width, height);
}

} // namespace

// env_ is declared before own_out_ and out_, so it is filled by the time QtPageOutput is built
// from it. The parameter has been moved from by then and must not be read.
PrintDialog::PrintDialog(PrintDialogEnv env, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      env_(std::move(env)),
      own_out_(std::make_unique<QtPageOutput>(env_.texts, this, env_.modal_hook)),
      out_(own_out_.get()) {
    setModal(false);
    // At least the old fixed size; at first as large as the whole page needs.
    setMinimumSize(px(kDialogWidth), px(kDialogHeight));
    // Grows the dialog by what the page exceeds the viewport's reach. At that size the extra width
    // equals page_width - kViewportReach, which makes the core's scroll range 0.
    QSize whole(px(kDialogWidth) + env_.d.page_width - kViewportReach,
                px(kDialogHeight) + env_.d.page_height - kViewportReach);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        whole = whole.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
    // The minimum size is applied last, so it wins over the screen's limit on a very small screen.
    resize(whole.expandedTo(minimumSize()));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Without tracking, moves with no button held would not reach mouseMoveEvent, which returns
    // the picture buttons to their normal look.
    setMouseTracking(true);
    build();
    syncFromCore();
}

PrintDialog::~PrintDialog() = default;

// The gate between widgets and core: while a modal box is open the event is dropped and nothing
// synchronises. synced runs last, because the window may close the dialog in it.
template <class F> void PrintDialog::forward(F&& f) {
    if (env_.blocked && env_.blocked()) return;
    f();
    if (env_.synced) env_.synced();
}

void PrintDialog::build() {
    PrintState& d = env_.d;
    viewport_ = new QWidget(this); // Picture1: clips the page
    viewport_->setAutoFillBackground(true);
    QPalette grey = viewport_->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    viewport_->setPalette(grey);
    canvas_ = new QWidget(viewport_); // the page canvas
    canvas_->setAutoFillBackground(true);
    QPalette white = canvas_->palette();
    white.setColor(QPalette::Window, Qt::white);
    canvas_->setPalette(white);
    // The widgets are children of the canvas, so scrolling moves them with the page and the
    // viewport cuts off what lies outside.
    for (PagePictureId id : kPictures) {
        auto* pic = new PagePictureWidget(d, id, canvas_);
        pic->pressed = [this, id](float x, float y) {
            forward([&] { Picture_MouseDown(env_.d, id, x, y); });
        };
        pic->moved = [this, id](int b, float x, float y) {
            forward([&] { Picture_MouseMove(env_.d, id, b, x, y); });
        };
        pic->released = [this, id] { forward([&] { Picture_MouseUp(env_.d, id); }); };
        pictures_[static_cast<std::size_t>(id)] = pic;
    }
    hscroll_ = new QScrollBar(Qt::Horizontal, this);
    vscroll_ = new QScrollBar(Qt::Vertical, this);
    connect(hscroll_, &QScrollBar::valueChanged, this, [this](int v) {
        // syncFromCore sets range and value, which can emit this signal. Without the guard a value
        // clamped halfway through the sync would be written back over the core's.
        if (!syncing_) forward([&] { HScroll1_Change(env_.d, v); });
    });
    connect(vscroll_, &QScrollBar::valueChanged, this, [this](int v) {
        if (!syncing_) forward([&] { VScroll1_Change(env_.d, v); });
    });
    corner_ = new QPushButton(QStringLiteral(". :"), this); // Command1
    corner_->setEnabled(false);
    side_ = new QWidget(this);
    side_->setGeometry(at(kSideLeft, 0, kDialogWidth - kSideLeft, kDialogHeight));

    // Indexed by the core's button number, not by position: Print is on top, then Save, then
    // Close. The tops are 720 twips apart and the buttons 600 high, leaving 8 pixels between them.
    const double button_tops[3] = {1575, 135, 855}; // Close, Print, Save as BMP
    for (int n = 0; n < 3; ++n) {
        auto* b = new PictureButton(side_);
        b->setGeometry(side(6525, button_tops[n], 1695, 600));
        b->pressed = [this, n](int) { forward([&] { Image2_MouseDown(env_.d, n); }); };
        b->moved = [this, n](int held) { forward([&] { Image2_MouseMove(env_.d, n, held); }); };
        b->released = [this, n] {
            forward([&] {
                // Built at the moment of the event, so an output given to setOutput after
                // construction is the one used.
                PrintEnv e{env_.d, env_.texts, env_.desktop, *out_};
                Image2_MouseUp(e, n);
            });
        };
        image2_[static_cast<std::size_t>(n)] = b;
    }
    image1_[0] = new PictureButton(side_);
    image1_[0]->setGeometry(side(6615, 2610, 780, 735));
    image1_[1] = new PictureButton(side_);
    image1_[1]->setGeometry(side(7425, 2610, 735, 735));
    for (int n = 0; n < 2; ++n)
        image1_[static_cast<std::size_t>(n)]->pressed = [this, n](int) {
            // The page turns on the press itself; these two buttons have no release handler.
            forward([&] { Image1_MouseDown(env_.d, n); });
        };
    label1_ = new QLabel(side_);
    label1_->setGeometry(side(6660, 3465, 1500, 285));
    label1_->setAlignment(Qt::AlignCenter);

    // Beyond the old dialog: the system's print dialog and the other formats.
    choose_ = new QPushButton(side_);
    choose_->setGeometry(side(6525, 3900, 1695, 390));
    connect(choose_, &QPushButton::clicked, this, [this] {
        forward([&] {
            PrintEnv e{env_.d, env_.texts, env_.desktop, *out_};
            Print_Choose(e);
        });
    });
    export_ = new QPushButton(side_);
    export_->setGeometry(side(6525, 4350, 1695, 390));
    buildExportMenu();

    // Beyond the old dialog too: the parts list and the timing diagram as pictures.
    parts_ = new QCheckBox(side_);
    parts_->setGeometry(side(6525, 5805, 1695, 330));
    // clicked, unlike toggled, is not emitted by setChecked, so a sync can set the box without
    // flipping the choice again.
    connect(parts_, &QCheckBox::clicked, this, [this] { forward([&] { Parts_Toggle(env_.d); }); });
    timing_ = new QCheckBox(side_);
    timing_->setObjectName(QStringLiteral("timing"));
    timing_->setGeometry(side(6525, 6120, 1695, 450));
    connect(timing_, &QCheckBox::clicked, this,
            [this] { forward([&] { Timing_Toggle(env_.d); }); });
    auto* image3 = new DecorationWidget(0, side_);
    image3->setGeometry(side(6615, 4905, 900, 900));
    auto* image4 = new DecorationWidget(1, side_);
    image4->setGeometry(side(7600, 5085, 540, 540));
    // Places the viewport, scroll bars and corner, which have had no geometry so far.
    layOut();
}

// The page's viewport takes what the dialog grew by; the scroll bars stay
// at its edges and the buttons in the column right of them.
void PrintDialog::layOut() {
    // Growth beyond the smallest size, in pixels: a dialog 648 wide is 100 over its 548, and the
    // viewport goes from 415 to 515.
    const int extra_w = std::max(0, width() - px(kDialogWidth));
    const int extra_h = std::max(0, height() - px(kDialogHeight));
    viewport_->setGeometry(0, 0, px(kViewportWidth) + extra_w, px(kViewportHeight) + extra_h);
    hscroll_->setGeometry(0, px(6345) + extra_h, px(kViewportWidth) + extra_w, px(240));
    // Starts at pixel 414 while the viewport ends at 415. The bars were created later and so lie
    // above it, hiding the shared pixel.
    vscroll_->setGeometry(px(6210) + extra_w, 0, px(285), px(kViewportHeight) + extra_h);
    corner_->setGeometry(px(6210) + extra_w, px(6345) + extra_h, px(285), px(240));
    side_->move(px(kSideLeft) + extra_w, 0);
}

void PrintDialog::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Until build has made the column there is nothing to lay out.
    if (!side_) return;
    layOut();
    const int extra_w = std::max(0, width() - px(kDialogWidth));
    const int extra_h = std::max(0, height() - px(kDialogHeight));
    const PrintState& d = env_.d;
    // The core is told just when the growth differs from what it holds, so an unchanged size
    // causes no further round through the window.
    if (d.viewport_extra_width != extra_w || d.viewport_extra_height != extra_h)
        forward([&] { Viewport_Resized(env_.d, extra_w, extra_h); });
    syncFromCore(); // the window's sync may be under way and skip it
}

// The actions start without text. Their object names tell syncFromCore which caption to fetch, so
// a change of language needs no new menu.
void PrintDialog::buildExportMenu() {
    auto* menu = new QMenu(export_);
    auto add = [this, menu](PageFormat f, int dpi) {
        QAction* a = menu->addAction(QString());
        // Kept for the caption, where syncFromCore puts the number into the PNG text; the saving
        // itself uses the captured dpi.
        a->setData(dpi);
        connect(a, &QAction::triggered, this, [this, f, dpi] {
            forward([&] {
                PrintEnv e{env_.d, env_.texts, env_.desktop, *out_};
                Save_Page(e, f, dpi);
            });
        });
        return a;
    };
    add(PageFormat::Pdf, 0)->setObjectName(QStringLiteral("pdf"));
    for (int dpi : kPngDpis)
        add(PageFormat::Png, dpi)->setObjectName(QStringLiteral("png%1").arg(dpi));
    add(PageFormat::Svg, 0)->setObjectName(QStringLiteral("svg"));
    export_->setMenu(menu);
}

QWidget* PrintDialog::pictureWidget(PagePictureId id) const {
    return pictures_[static_cast<std::size_t>(id)];
}

void PrintDialog::syncFromCore() {
    // Setting widgets below can lead back here, for instance through a resize; the inner call is
    // dropped and the outer one finishes.
    if (syncing_) return;
    syncing_ = true;
    const PrintState& d = env_.d;
    if (windowTitle() != qs(d.Caption)) setWindowTitle(qs(d.Caption));
    // Mixed units: the page's position is in twips, its size already in pixels.
    canvas_->setGeometry(px(d.page_left), px(d.page_top), d.page_width, d.page_height);
    for (PagePictureId id : kPictures) {
        const PagePicture& p = d.picture(id);
        PagePictureWidget* w = pictures_[static_cast<std::size_t>(id)];
        w->setGeometry(at(p.Left, p.Top, p.Width, p.Height));
        w->setVisible(p.Visible);
        w->follow();
    }
    auto follow = [](QScrollBar* bar, const ScrollBar& core) {
        // The range goes first, because setValue clamps to the range in force and would cut a
        // value that fits the new one.
        bar->setRange(core.Min, core.Max);
        bar->setSingleStep(core.SmallChange);
        bar->setPageStep(core.LargeChange);
        bar->setValue(core.Value);
    };
    follow(hscroll_, d.HScroll1);
    follow(vscroll_, d.VScroll1);
    for (int n = 0; n < 3; ++n) {
        const QString tip = qs(d.Image2_ToolTip[static_cast<std::size_t>(n)]);
        // The tip doubles as the button's caption here; the orientation buttons below get a tip
        // and no caption.
        image2_[static_cast<std::size_t>(n)]->setLook(d.Image2_Picture[static_cast<std::size_t>(n)],
                                                      tip, tip);
    }
    for (int n = 0; n < 2; ++n)
        image1_[static_cast<std::size_t>(n)]->setLook(
            d.Image1_Picture[static_cast<std::size_t>(n)], QString(),
            qs(d.Image1_ToolTip[static_cast<std::size_t>(n)]));
    label1_->setText(qs(d.Label1_Caption));
    choose_->setText(qs(d.print_choose_caption));
    choose_->setToolTip(qs(d.print_choose_tip));
    parts_->setText(Fitted(parts_, d.parts_caption));
    parts_->setChecked(d.parts_wanted);
    timing_->setText(Fitted(timing_, d.timing_caption));
    // Shows whether the diagram is on the page, not the stored wish. Without a diagram the box is
    // clear and disabled, while timing_wanted keeps its value for a later run.
    timing_->setChecked(d.timing_img.Visible);
    timing_->setEnabled(d.timing.width > 0);
    export_->setText(qs(d.export_caption));
    export_->setToolTip(qs(d.export_tip));
    for (QAction* a : export_->menu()->actions()) {
        const QString name = a->objectName();
        if (name == QLatin1String("pdf"))
            a->setText(qs(env_.texts.str(kTextExportPdf)));
        else if (name == QLatin1String("svg"))
            a->setText(qs(env_.texts.str(kTextExportSvg)));
        else
            a->setText(qs(StringTable::Arg(env_.texts.str(kTextExportPng),
                                           {std::to_string(a->data().toInt())})));
    }
    // Done once, so later syncs leave the dialog where the user has moved it.
    if (!placed_) { // centred on the screen when it first shows
        placed_ = true;
        if (QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    syncing_ = false;
}

void PrintDialog::mouseMoveEvent(QMouseEvent* e) {
    // The pointer is over the dialog itself, so no picture button keeps its hover look.
    forward([&] { Dialog_MouseMove(env_.d); });
    QDialog::mouseMoveEvent(e);
}

void PrintDialog::closeEvent(QCloseEvent* e) {
    // The close box closes as the Close button does; the window then lets the dialog go.
    e->ignore();
    // While a modal box blocks events this does nothing, and the dialog stays open because the
    // close was ignored.
    forward([&] { Dialog_Unload(env_.d); });
}

// QDialog::reject is not called, so Esc does not hide the widget by itself; the core's state
// changes and the window acts on it.
void PrintDialog::reject() {
    forward([&] { Dialog_Unload(env_.d); });
}

} // namespace veltro
