#pragma once
// Qt's own texts (the buttons of every question, the file dialogs, the
// system's print dialog) in the interface language: Qt's Turkish translation
// is installed while the window shows Turkish, and removed again for English.

#include <QTranslator>

namespace veltro {

// The few texts of Qt's file dialog that Qt's Turkish translation lacks (the
// type column names folders and files).
class QtTextGaps : public QTranslator {
  public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
};

class QtTranslations {
  public:
    // Follows interface language `lang` (0 English, 1 Turkish). Without Qt's
    // Turkish translation on this machine, Qt's texts stay English.
    void follow(int lang);

  private:
    QTranslator qtbase_;
    QtTextGaps gaps_;
    int lang_ = 0;
    bool installed_ = false;
};

} // namespace veltro
