/*
 * Looks up the window's own texts by AppText and language, and fills in their arguments through
 * StringTable::Arg.
 */
#include "app/app_texts.h"

#include <array>

#include "model/string_table.h"

namespace veltro {

// The id is the row number, so the rows must keep the order of the enum: LessonNotFound is 10 and
// takes the eleventh row. An id past the table makes at() throw. The table is static, so the
// returned reference stays valid after the call.
const std::string& App_Text(AppText id, int lang) {
    static const std::array<std::array<std::string, 2>, 15> kTexts{{
        {"&Edit", "&Düzen"},
        {"&Undo", "&Geri Al"},
        {"&Redo", "&Yinele"},
        {"Undo", "Geri Al"},
        {"Redo", "Yinele"},
        {"Zoom &In", "&Yakınlaştır"},
        {"Zoom &Out", "&Uzaklaştır"},
        {"&Actual Size", "&Gerçek Boyut"},
        {"&Fit Drawing", "Çizimi &Sığdır"},
        {"&Examples", "Ö&rnekler"},
        {"The lesson \"%1\" was not found (looked in %2).",
         "\"%1\" dersi bulunamadı (bakılan yerler: %2)."},
        {"The file \"%1\" no longer exists; it was taken off the recent files.",
         "\"%1\" dosyası artık yok; son dosyalar listesinden çıkarıldı."},
        {"Back", "Geri"},
        {"Forward", "İleri"},
        {"Start page", "Başa dön"},
    }};
    const auto& row = kTexts.at(static_cast<std::size_t>(id));
    return row[lang == 1 ? 1 : 0];
}

std::string App_Text(AppText id, int lang, const std::string& arg1, const std::string& arg2) {
    return StringTable::Arg(App_Text(id, lang), {arg1, arg2});
}

} // namespace veltro
