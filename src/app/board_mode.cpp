/*
 * Adds a checkable menu entry that switches the drawing and the tool bar between the normal and
 * the board look, and remembers the choice in the settings. The constructor reads the stored
 * choice and applies it quietly; later toggles write it, apply it and then call changed_.
 */
#include "app/board_mode.h"
#include "model/qt_convert.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

#include "app/app_texts.h"
#include "editor/plane_view.h"
#include "model/desktop.h"

namespace veltro {

namespace {

constexpr const char* kApp = "Veltro";
constexpr const char* kSection = "View";
constexpr const char* kBoardKey = "BoardMode";

} // namespace

BoardMode::BoardMode(Desktop& settings, PlaneView* view, QToolBar* bar, QMenu* view_menu,
                     std::function<void(bool)> changed, QObject* parent)
    : QObject(parent), settings_(settings), view_(view), bar_(bar), changed_(std::move(changed)) {
    action_ = view_menu->addAction(QString());
    action_->setCheckable(true);
    connect(action_, &QAction::toggled, this, [this](bool on) {
        settings_.writeSetting(kApp, kSection, kBoardKey, on ? "on" : "off");
        apply(on);
    });
    const bool on = settings_.readSetting(kApp, kSection, kBoardKey) == "on";
    // Set before the window is shown: the window fits the drawing once it has a size.
    action_->blockSignals(true);
    // With the signals blocked the toggled handler does not run, so nothing is written back and
    // changed_ is not called; the lines below set the look themselves.
    action_->setChecked(on);
    action_->blockSignals(false);
    ViewLook look = view_->look();
    look.board = on;
    view_->setLook(look);
    bar_->setIconSize(QSize(on ? kBoardIconPx : kIconPx, on ? kBoardIconPx : kIconPx));
}

bool BoardMode::on() const {
    return action_->isChecked();
}

void BoardMode::apply(bool on) {
    ViewLook look = view_->look();
    look.board = on;
    view_->setLook(look);
    bar_->setIconSize(QSize(on ? kBoardIconPx : kIconPx, on ? kBoardIconPx : kIconPx));
    if (changed_) changed_(on);
}

void BoardMode::sync(int lang) {
    // lang_ starts at -1, so the first call sets the caption that was left empty.
    if (lang == lang_) return;
    lang_ = lang;
    action_->setText(q(App_Text(AppText::BoardMode, lang)));
}

} // namespace veltro
