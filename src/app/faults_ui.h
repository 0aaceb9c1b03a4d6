#pragma once
// Hidden faults in the window: Tools > Faults (teacher mode, behind the
// file's password), Run > Name the Fault and Give Up, the choice of a fault
// after a click on the drawing, and the report at the end of the search.
// The core keeps the faults, the pick and the search; this only asks.

#include <QObject>
#include <QStringList>
#include <functional>
#include <vector>

#include "model/hidden_faults.h"

class QAction;
class QMainWindow;
class QMenu;

namespace veltro {

class Workbench;

class FaultsUi : public QObject {
    Q_OBJECT
  public:
    using Run = std::function<void(const std::function<void()>&)>;
    FaultsUi(Workbench& w, Run run, std::function<void()> sync, std::function<void(int)> modal,
             QMainWindow* window);

    // The Tools menu before `before` on the menu bar; Name the Fault and
    // Give Up at the end of `run_menu`.
    void addMenus(QAction* before, QMenu* run_menu);
    // Captions and enabled states; offers the choices of a finished pick.
    void sync();

    QAction* faultsAction() const { return faults_; }
    QAction* nameAction() const { return name_; }
    QAction* giveUpAction() const { return give_up_; }
    QMenu* toolsMenu() const { return tools_; }
    // How a choice among the captions is made: the index, or -1 for none.
    // A menu at the pointer unless a test puts its own.
    void setChooser(std::function<int(const QStringList&)> chooser) {
        chooser_ = std::move(chooser);
    }

  protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

  private:
    void openFaults();
    bool unlock();
    bool askPassword(int prompt, QString& out);
    void showFaults();
    void offerChoices();
    void teacherChose(HiddenFault f);
    void studentChose(const HiddenFault& f);
    void showReport();
    int choose(const std::vector<HiddenFault>& choices);
    void message(const QString& text);

    Workbench& w_;
    Run run_;
    std::function<void()> sync_;
    std::function<void(int)> modal_;
    QMainWindow* window_;
    std::function<int(const QStringList&)> chooser_;
    QMenu* tools_ = nullptr;
    QAction *faults_ = nullptr, *name_ = nullptr, *give_up_ = nullptr;
    bool offering_ = false;
    bool reopen_ = false; // the teacher's list opens again after the pick
    int lang_ = -1;
};

} // namespace veltro
