#pragma once
// The drawing's context menu: the Edit menu's Cut, Copy, Paste, Duplicate
// and Select All beside the pointer, when a right press asked for it; on a
// lamp also its colour, first, where the pointer already is.

#include <QObject>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace veltro {

class Workbench;

class DrawingContextMenu : public QObject {
    Q_OBJECT
  public:
    // The actions are the Edit menu's own, so their captions and enabled
    // states follow the core as the menu bar's do.
    // `lamp` is shown only when the press was on a lamp.
    DrawingContextMenu(QAction* lamp, const std::vector<QAction*>& actions, QWidget* parent);
    // After an event: pops the menu up at the pointer when the core asks for
    // it. The menu takes the press's release.
    void showIfAsked(Workbench& w);
    QMenu* menu() const { return menu_; }

  private:
    QMenu* menu_;
    QAction* lamp_;
    QAction* lamp_separator_;
};

} // namespace veltro
