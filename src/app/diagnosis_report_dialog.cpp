/*
 * Shows the finished report as read-only text and prints it on request. The lines passed in are
 * kept, and text() joins them for both the screen and the printer, so the two show the same words.
 * The Print button goes through print(), which lets the user choose a printer and hands it to
 * printOn().
 */
#include "app/diagnosis_report_dialog.h"
#include "model/qt_convert.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/fault_lesson_texts.h"

namespace veltro {

DiagnosisReportDialog::DiagnosisReportDialog(const QStringList& lines, int lang, QWidget* parent)
    : QDialog(parent), lines_(lines), lang_(lang) {
    setWindowTitle(lines_.isEmpty() ? QString() : lines_.front());
    view_ = new QPlainTextEdit(this);
    view_->setReadOnly(true);
    view_->setPlainText(text());
    // As wide as the longest line, so that no fault's line wraps on screen.
    int widest = 0;
    for (const QString& line : lines_)
        widest = std::max(widest, view_->fontMetrics().horizontalAdvance(line));
    // Room beside the text: frame and document margin on both sides, the scroll bar, and 8 pixels
    // to spare.
    const int margins =
        2 * (view_->frameWidth() + static_cast<int>(view_->document()->documentMargin())) +
        view_->verticalScrollBar()->sizeHint().width() + 8;
    // A text of 300 with margins of 40 is raised to 460; one of 1200 is held at 1000, where its
    // longest lines can wrap.
    view_->setMinimumSize(std::clamp(widest + margins, 460, 1000), 300);
    print_ = new QPushButton(q(Fault_Text(FaultText::PrintReport, lang)), this);
    auto* close = new QPushButton(q(Fault_Text(FaultText::CloseButton, lang)), this);
    // Enter closes the dialog rather than starting a print.
    close->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print_);
    buttons->addWidget(close);
    auto* column = new QVBoxLayout(this);
    column->addWidget(view_, 1);
    column->addLayout(buttons);
    connect(print_, &QPushButton::clicked, this, [this] { print(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

QString DiagnosisReportDialog::text() const {
    return lines_.join(QLatin1Char('\n'));
}

void DiagnosisReportDialog::printOn(QPrinter& printer) const {
    // A document of its own keeps the view untouched.
    QTextDocument doc;
    doc.setPlainText(text());
    doc.print(&printer);
}

void DiagnosisReportDialog::print() {
    QPrinter printer;
    QPrintDialog chooser(&printer, this);
    if (chooser.exec() != QDialog::Accepted) return;
    printOn(printer);
}

} // namespace veltro
