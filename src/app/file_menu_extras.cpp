/*
 * Creates the actions for the lessons and the recent files once, then keeps their texts in step
 * with the core's menu state. The add functions leave each action's text empty, so sync has to run
 * after them and again whenever captions or recent files change. A click hands run_ a closure
 * holding the index fixed at creation, so an action stands for a slot, not for a particular file.
 */
#include "app/file_menu_extras.h"
#include "model/qt_convert.h"

#include <QAction>
#include <QMenu>

#include "app/lessons.h"
#include "app/recent_files.h"
#include "app/workbench.h"

namespace veltro {

FileMenuExtras::FileMenuExtras(Workbench& w, Run run, QObject* parent)
    : QObject(parent), w_(w), run_(std::move(run)) {}

void FileMenuExtras::addExamples(QMenu* file) {
    examples_ = file->addMenu(QString());
    const auto lessons = Lessons();
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        // The faulty circuits and the fault-finding lessons follow the others, set apart.
        if (i > 0 && Lesson_Kind(lessons[i]) != Lesson_Kind(lessons[i - 1]))
            examples_->addSeparator();
        QAction* a = examples_->addAction(QString());
        const int index = static_cast<int>(i);
        connect(a, &QAction::triggered, this,
                [this, index] { run_([this, index] { Open_Lesson(w_, index); }); });
        lessons_.push_back(a);
    }
}

void FileMenuExtras::addRecent(QMenu* file) {
    for (std::size_t i = 0; i < kRecentFiles; ++i) {
        QAction* a = file->addAction(QString());
        const int index = static_cast<int>(i);
        connect(a, &QAction::triggered, this,
                [this, index] { run_([this, index] { Open_Recent_File(w_, index); }); });
        recent_.push_back(a);
    }
    recent_separator_ = file->addSeparator();
}

void FileMenuExtras::sync() {
    const Menus& m = w_.ui.menus;
    // Null until addExamples has run, so sync also works when only the recent files were added.
    if (examples_) {
        examples_->setTitle(q(m.mnuFileExamples.Caption));
        for (std::size_t i = 0; i < lessons_.size() && i < m.mnuFileExample.size(); ++i)
            lessons_[i]->setText(q(m.mnuFileExample[i].Caption));
    }
    bool any = false;
    // mnuFileRecent is indexed without a check of its own and must hold at least as many entries
    // as there are actions.
    for (std::size_t i = 0; i < recent_.size(); ++i) {
        const std::string& caption = m.mnuFileRecent[i].Caption;
        recent_[i]->setText(q(caption));
        // An empty caption marks an unused slot; the separator shows as soon as one slot is used.
        recent_[i]->setVisible(!caption.empty());
        if (i < w_.doc.recent_files.size()) recent_[i]->setStatusTip(q(w_.doc.recent_files[i]));
        any = any || !caption.empty();
    }
    if (recent_separator_) recent_separator_->setVisible(any);
}

} // namespace veltro
