#pragma once
// View > Board Mode: the drawing for a class in front of an interactive
// board, remembered in the settings between runs: thick wires, large names
// and values, a fingertip's hot zones and a tool bar of large buttons. The
// window fits the drawing to its height (it knows the drawing's bounds).

#include <QObject>
#include <functional>

class QAction;
class QMenu;
class QToolBar;

namespace veltro {

class Desktop;
class PlaneView;

class BoardMode : public QObject {
    Q_OBJECT
  public:
    // `changed` runs after the look has changed, with the new state.
    BoardMode(Desktop& settings, PlaneView* view, QToolBar* bar, QMenu* view_menu,
              std::function<void(bool)> changed, QObject* parent);
    bool on() const;
    QAction* action() const { return action_; }
    // The caption in the interface language.
    void sync(int lang);

    static constexpr int kIconPx = 24, kBoardIconPx = 48;

  private:
    void apply(bool on);

    Desktop& settings_;
    PlaneView* view_;
    QToolBar* bar_;
    std::function<void(bool)> changed_;
    QAction* action_ = nullptr;
    int lang_ = -1;
};

} // namespace veltro
