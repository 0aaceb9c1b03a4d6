#pragma once
// Teacher mode's list of the faults hidden in the circuit, with Add (which
// closes the list for the click on the drawing) and Remove; the chosen
// fault's part is outlined on the drawing.

#include <QDialog>
#include <functional>

class QListWidget;
class QPushButton;

namespace veltro {

class Workbench;

class FaultsDialog : public QDialog {
    Q_OBJECT
  public:
    enum { AddChosen = 2 };
    // `changed` runs after a fault was removed, so the window follows.
    FaultsDialog(Workbench& w, std::function<void()> changed, QWidget* parent);
    QListWidget* list() const { return list_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* removeButton() const { return remove_; }
    void done(int result) override;

  private:
    void fill();
    void removeChosen();
    // The chosen fault's part is outlined on the drawing while the list is open.
    void outline(int row);

    Workbench& w_;
    std::function<void()> changed_;
    QListWidget* list_;
    QPushButton *add_, *remove_, *close_;
};

} // namespace veltro
