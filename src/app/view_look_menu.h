#pragma once
// View > Colours: the palette this screen shows the drawing in, kept in the
// settings between runs of the program. The drawing's file is not touched.

#include <QObject>

class QAction;
class QMenu;

namespace veltro {

class Desktop;
class PlaneView;

class ViewLookMenu : public QObject {
    Q_OBJECT
  public:
    ViewLookMenu(Desktop& settings, PlaneView* view, QMenu* view_menu, QObject* parent);
    // Captions in the interface language.
    void sync(int lang);
    QAction* standardAction() const { return standard_; }
    QAction* safeAction() const { return safe_; }

  private:
    void choose(bool safe);

    Desktop& settings_;
    PlaneView* view_;
    QMenu* colours_ = nullptr;
    QAction *standard_ = nullptr, *safe_ = nullptr;
    int lang_ = -1;
};

} // namespace veltro
