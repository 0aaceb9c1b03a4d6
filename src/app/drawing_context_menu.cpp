/*
 * Builds the popup once from actions it is handed, then opens it whenever the workbench has raised
 * its context_menu flag.
 */
#include "app/drawing_context_menu.h"

#include <QCursor>
#include <QMenu>

#include "app/workbench.h"

namespace veltro {

DrawingContextMenu::DrawingContextMenu(QAction* lamp, const std::vector<QAction*>& actions,
                                       QWidget* parent)
    : QObject(parent), menu_(new QMenu(parent)), lamp_(lamp) {
    menu_->addAction(lamp_);
    lamp_separator_ = menu_->addSeparator();
    for (std::size_t n = 0; n < actions.size(); ++n) {
        // With five actions the separator comes before the fifth.
        if (n + 1 == actions.size()) menu_->addSeparator(); // Select All stands apart
        menu_->addAction(actions[n]);
    }
}

void DrawingContextMenu::showIfAsked(Workbench& w) {
    if (!w.ui.context_menu) return;
    // Cleared before the popup, so one request opens the menu once.
    w.ui.context_menu = false;
    lamp_->setVisible(w.ui.context_lamp != 0);
    // Hidden along with the lamp's entry, which it sets apart.
    lamp_separator_->setVisible(w.ui.context_lamp != 0);
    menu_->popup(QCursor::pos());
}

} // namespace veltro
