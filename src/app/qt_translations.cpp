/*
 * Switches Qt's own texts to Turkish and back by installing and removing two translators as a
 * pair, the second filling gaps in the first.
 */
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <cstring>

namespace veltro {

QString QtTextGaps::translate(const char* context, const char* source, const char*, int) const {
    // An empty result makes Qt ask the next translator, so all other texts pass through.
    if (std::strcmp(context, "QAbstractFileIconProvider") != 0) return {};
    static const char* const kTexts[][2] = {
        {"Folder", "Klasör"}, {"File", "Dosya"}, {"%1 File", "%1 Dosyası"}, {"Drive", "Sürücü"}};
    for (const auto& t : kTexts)
        if (std::strcmp(source, t[0]) == 0) return QString::fromUtf8(t[1]);
    return {};
}

void QtTranslations::follow(int lang) {
    if (lang == lang_) return;
    lang_ = lang;
    if (installed_) {
        QCoreApplication::removeTranslator(&gaps_);
        QCoreApplication::removeTranslator(&qtbase_);
        installed_ = false;
    }
    if (lang != 1) return;
    // Loaded once; the file stays in memory for the next switch.
    if (qtbase_.isEmpty() && !qtbase_.load(QStringLiteral("qtbase_tr"),
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    installed_ = QCoreApplication::installTranslator(&qtbase_);
    // Qt asks the translator installed last first, so the gap texts are looked up before qtbase_.
    // They go in only if qtbase_ did.
    if (installed_) QCoreApplication::installTranslator(&gaps_);
}

} // namespace veltro
