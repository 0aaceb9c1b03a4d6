#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace veltro {

void QtTranslations::follow(int lang) {
    if (lang == lang_) return;
    lang_ = lang;
    if (installed_) {
        QCoreApplication::removeTranslator(&qtbase_);
        installed_ = false;
    }
    if (lang != 1) return;
    // Loaded once; the file stays in memory for the next switch.
    if (qtbase_.isEmpty() && !qtbase_.load(QStringLiteral("qtbase_tr"),
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    installed_ = QCoreApplication::installTranslator(&qtbase_);
}

} // namespace veltro
