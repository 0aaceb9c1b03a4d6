#pragma once
// The print layout dialog: a thin widget over PrintState. Every event goes
// to a core handler; afterwards the window syncs, and the dialog follows.

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "model/texts.h"
#include "print/page_output.h"
#include "print/print_state.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace veltro {

class Desktop;
class PictureButton;
class PagePictureWidget;

struct PrintDialogEnv {
    PrintState& d;
    Texts texts;
    Desktop& desktop;
    std::function<bool()> blocked;       // a modal box of the core is open
    std::function<void()> synced;        // after each event; the window may close the dialog
    std::function<void(int)> modal_hook; // around the system's print dialog
};

class PrintDialog : public QDialog {
    Q_OBJECT
  public:
    PrintDialog(PrintDialogEnv env, QWidget* parent);
    ~PrintDialog() override;

    void syncFromCore();
    // Tests put a fake printer and file writer here.
    void setOutput(PageOutput* out) { out_ = out; }

    QWidget* pageCanvas() const { return canvas_; }
    QWidget* pictureWidget(PagePictureId id) const;
    PictureButton* pictureButton(int n) const { return image2_[static_cast<std::size_t>(n)]; }
    PictureButton* orientationButton(int n) const { return image1_[static_cast<std::size_t>(n)]; }
    QScrollBar* hscroll() const { return hscroll_; }
    QScrollBar* vscroll() const { return vscroll_; }
    QLabel* orientationLabel() const { return label1_; }
    QPushButton* printChooseButton() const { return choose_; }
    QPushButton* exportButton() const { return export_; }

  protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override; // Esc
    void resizeEvent(QResizeEvent* e) override;

  private:
    void build();
    void buildExportMenu();
    void layOut();
    template <class F> void forward(F&& f);

    PrintDialogEnv env_;
    std::unique_ptr<PageOutput> own_out_;
    PageOutput* out_ = nullptr;
    QWidget* viewport_ = nullptr;
    QWidget* canvas_ = nullptr;
    std::array<PagePictureWidget*, 4> pictures_{};
    QCheckBox* parts_ = nullptr;
    QCheckBox* timing_ = nullptr;
    QScrollBar* hscroll_ = nullptr;
    QScrollBar* vscroll_ = nullptr;
    QPushButton* corner_ = nullptr;
    QWidget* side_ = nullptr; // the column of buttons
    std::array<PictureButton*, 3> image2_{};
    std::array<PictureButton*, 2> image1_{};
    QLabel* label1_ = nullptr;
    QPushButton* choose_ = nullptr;
    QPushButton* export_ = nullptr;
    bool syncing_ = false;
    bool placed_ = false;
};

} // namespace veltro
