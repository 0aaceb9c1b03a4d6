#pragma once
// The fault-finding report at the end of a search, with Print.

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPrinter;
class QPushButton;

namespace veltro {

class DiagnosisReportDialog : public QDialog {
    Q_OBJECT
  public:
    // `lines`: the report, its title first; `lang`: the buttons' language.
    DiagnosisReportDialog(const QStringList& lines, int lang, QWidget* parent);
    QString text() const;
    QPushButton* printButton() const { return print_; }
    // The report on a printer already set up.
    void printOn(QPrinter& printer) const;

  private:
    void print();
    QStringList lines_;
    int lang_;
    QPlainTextEdit* view_;
    QPushButton* print_;
};

} // namespace veltro
