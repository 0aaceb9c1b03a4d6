/*
 * Adds a submenu with two exclusive entries and keeps three things in step: the checked entry, the
 * palette flag in the view's look and the stored setting. The constructor reads the setting and
 * applies it to the view; a later click goes through choose, which changes the view and then
 * writes the setting. The entries have no captions until sync is first called.
 */
#include "app/view_look_menu.h"
#include "model/qt_convert.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "app/app_texts.h"
#include "editor/plane_view.h"
#include "model/desktop.h"

namespace veltro {

namespace {

constexpr const char* kApp = "Veltro";
constexpr const char* kSection = "View";
constexpr const char* kPaletteKey = "Palette";
constexpr const char* kSafeValue = "red-green-safe";

} // namespace

ViewLookMenu::ViewLookMenu(Desktop& settings, PlaneView* view, QMenu* view_menu, QObject* parent)
    : QObject(parent), settings_(settings), view_(view) {
    view_menu->addSeparator();
    colours_ = view_menu->addMenu(QString());
    auto* group = new QActionGroup(this);
    standard_ = colours_->addAction(QString());
    safe_ = colours_->addAction(QString());
    for (QAction* a : {standard_, safe_}) {
        a->setCheckable(true);
        group->addAction(a);
        // triggered comes from a click and not from setChecked, so checking the initial entry
        // below does not write the setting again.
        connect(a, &QAction::triggered, this, [this, a] { choose(a == safe_); });
    }
    // Any stored value other than kSafeValue selects the standard entry.
    const bool safe = settings_.readSetting(kApp, kSection, kPaletteKey) == kSafeValue;
    (safe ? safe_ : standard_)->setChecked(true);
    // The whole look is read and set back with one field changed, so its other fields keep their
    // values.
    ViewLook look = view_->look();
    look.safe_palette = safe;
    view_->setLook(look);
}

void ViewLookMenu::choose(bool safe) {
    ViewLook look = view_->look();
    look.safe_palette = safe;
    view_->setLook(look);
    settings_.writeSetting(kApp, kSection, kPaletteKey, safe ? kSafeValue : "standard");
}

void ViewLookMenu::sync(int lang) {
    // lang_ starts at -1, so the first call with a language of 0 or more sets the captions.
    if (lang == lang_) return;
    lang_ = lang;
    colours_->setTitle(q(App_Text(AppText::ColoursMenu, lang)));
    standard_->setText(q(App_Text(AppText::StandardColours, lang)));
    safe_->setText(q(App_Text(AppText::SafeColours, lang)));
}

} // namespace veltro
