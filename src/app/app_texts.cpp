#include "app/app_texts.h"

#include <array>

#include "model/string_table.h"

namespace veltro {

const std::string& App_Text(AppText id, int lang) {
    static const std::array<std::array<std::string, 2>, kAppTextCount> kTexts{{
        {"&Edit", "Dü&zen"},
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
         "\"%1\" dosyası artık yok; son kullanılan dosyalar listesinden çıkarıldı."},
        {"Back", "Geri"},
        {"Forward", "İleri"},
        {"Start page", "Başlangıç sayfası"},
        {"The help file \"%1\" was not found.", "\"%1\" yardım dosyası bulunamadı."},
        {"The tutorial page \"%1\" was not found.", "\"%1\" eğitmen sayfası bulunamadı."},
        {"Cannot open \"%1\": %2", "\"%1\" açılamıyor: %2"},
        {"Checking the circuit…", "Devre denetleniyor…"},
        {"(This message came %1 times.)", "(Bu ileti %1 kez yinelendi.)"},
    }};
    const auto& row = kTexts.at(static_cast<std::size_t>(id));
    return row[lang == 1 ? 1 : 0];
}

std::string App_Text(AppText id, int lang, const std::string& arg1, const std::string& arg2) {
    return StringTable::Arg(App_Text(id, lang), {arg1, arg2});
}

} // namespace veltro
