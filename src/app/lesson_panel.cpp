/*
 * Mirrors the core's task panel state in a dock widget. syncFromCore rebuilds the page as HTML and
 * touches the widgets only where something differs, so it can be called often. Closing goes the
 * other way: closed_ tells the core, whose Visible flag the next sync follows.
 */
#include "app/lesson_panel.h"
#include "model/qt_convert.h"

#include <QCloseEvent>
#include <QTextBrowser>

#include "app/lesson_tasks.h"
#include "app/workbench.h"

namespace veltro {

LessonPanel::LessonPanel(const Workbench& w, std::function<void()> closed, QWidget* parent)
    : QDockWidget(parent), w_(w), closed_(std::move(closed)) {
    setObjectName(QStringLiteral("LessonPanel"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    text_ = new QTextBrowser(this);
    // A click on a link must not replace the task with another page.
    text_->setOpenLinks(false);
    setWidget(text_);
    setMinimumWidth(220);
    hide();
}

void LessonPanel::syncFromCore() {
    const TaskPanel& p = w_.ui.task_panel;
    const std::size_t lang = w_.cur_lang == 1 ? 1 : 0;
    const QString title = QString::fromUtf8(Task_Panel_Title(w_.cur_lang));
    if (windowTitle() != title) setWindowTitle(title);
    // Titles and texts are escaped, so a "<" in a task shows as a character instead of starting a
    // tag.
    QString page = "<h3>" + q(p.Title[lang]).toHtmlEscaped() + "</h3>";
    for (const TaskRow& row : p.Rows[lang])
        page += "<p><b>" + q(Task_Heading(row.heading, w_.cur_lang)).toHtmlEscaped() + "</b><br>" +
                q(row.text).toHtmlEscaped() + "</p>";
    if (page != shown_) {
        shown_ = page;
        text_->setHtml(page);
    }
    if (isVisible() != p.Visible) setVisible(p.Visible);
}

void LessonPanel::closeEvent(QCloseEvent* e) {
    QDockWidget::closeEvent(e);
    if (closed_) closed_();
}

} // namespace veltro
