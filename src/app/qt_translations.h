#pragma once
// Qt's own texts (the buttons of every question, the file dialogs, the
// system's print dialog) in the interface language: Qt's Turkish translation
// is installed while the window shows Turkish, and removed again for English.

#include <QTranslator>

namespace veltro {

class QtTranslations {
  public:
    // Follows interface language `lang` (0 English, 1 Turkish). Without Qt's
    // Turkish translation on this machine, Qt's texts stay English.
    void follow(int lang);
    bool installed() const { return installed_; }

  private:
    QTranslator qtbase_;
    int lang_ = 0;
    bool installed_ = false;
};

} // namespace veltro
