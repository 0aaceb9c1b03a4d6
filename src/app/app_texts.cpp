/*
 * Holds the window's texts in English and Turkish in one table and hands them out by AppText value
 * and language. The shorter App_Text returns a reference into that table; the longer one fetches
 * the same text and passes it to StringTable::Arg to fill in %1 and %2. The table has no keys, so
 * the order of its rows must follow the order of the AppText enumerators exactly. An & in a menu
 * caption marks the letter that works as its keyboard shortcut.
 */
#include "app/app_texts.h"

#include <array>

#include "model/string_table.h"

namespace veltro {

// The reference points into a table that lives until the program ends, so a caller may keep it
// without copying. A text with markers comes back with %1 and %2 still in it; the longer overload
// fills them. An id outside the table throws std::out_of_range, while an unknown language falls
// back to English.
const std::string& App_Text(AppText id, int lang) {
    // Built once, on the first call. A new text needs three changes together: an enumerator in
    // AppText, a row at the same place here, and a higher kAppTextCount. Too many rows do not
    // compile, but too few do, and the last ones are then empty strings. Two rows in the wrong
    // order compile as well and give each other's text. Captions and tips are separate rows even
    // when the word is the same, as with "&Undo" and "Undo", because the tip has no shortcut mark.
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
        {"Veltro teaches relay and contactor control.\n\n"
         "Draw a ladder between the two rails,\n"
         "press Run and operate the buttons:\n"
         "current paths light up, coils pull in\n"
         "their contacts, time relays count down\n"
         "and the motor circuit comes alive.\n\n"
         "Made for classrooms and workshops,\n"
         "for teachers and their students.\n\n"
         "Thank you for learning with us.",
         "Veltro, röleli ve kontaktörlü\nkumanda tekniğini öğretir.\n\n"
         "İki bara arasına bir merdiven çizin,\n"
         "Çalıştır'a basın ve butonlara basın:\n"
         "akım yolları yanar, bobinler\n"
         "kontaklarını çeker, zaman röleleri\n"
         "geri sayar ve motor devresi canlanır.\n\n"
         "Sınıflar ve atölyeler için,\n"
         "öğretmenler ve öğrencileri için yapıldı.\n\n"
         "Veltro ile öğrendiğiniz için teşekkürler."},
        {"&Run", "Ça&lıştırma"},
        {"&Pause", "D&uraklat"},
        {"&Resume", "&Sürdür"},
        {"&Step", "&Adım"},
        {"Spee&d", "&Hız"},
        {"&Event Log", "&Olay Günlüğü"},
        {"Save &Log...", "Gü&nlüğü Kaydet..."},
        {"Run time: %1", "Çalıştırma süresi: %1"},
        {"Paused at %1: F7 runs one step, F6 goes on",
         "%1 anında duraklatıldı: F7 bir adım ilerletir, F6 sürdürür"},
        {"Pause the run (F6)", "Çalıştırmayı duraklatın (F6)"},
        {"Go on with the run (F6)", "Çalıştırmayı sürdürün (F6)"},
        {"One step of 0.1 s while paused (F7)", "Duraklatılmışken 0,1 sn'lik bir adım (F7)"},
        {"Speed of the run", "Çalıştırma hızı"},
        {"Hold Ctrl and point at a coil or lamp: the note tells why it is on or off.",
         "Ctrl tuşunu basılı tutup bir bobinin ya da lambanın üzerine gelin: not, neden enerjili "
         "ya da enerjisiz olduğunu söyler."},
        {"The log could not be saved to \"%1\": %2", "Günlük \"%1\" dosyasına kaydedilemedi: %2"},
        {"Event Log", "Olay Günlüğü"},
        {"presses waiting for the next step: %1", "bir sonraki adımı bekleyen basışlar: %1"},
        {"The file \"%1\" was changed on disk after this window opened or last saved it, "
         "perhaps by another window or program. Saving would replace those changes with this "
         "window's circuit.",
         "\"%1\" dosyası, bu pencere onu açtıktan ya da son kaydettikten sonra diskte "
         "değiştirildi. Bunu belki başka bir pencere ya da program yaptı. Kaydederseniz o "
         "değişiklikler silinir ve dosyaya bu penceredeki devre yazılır."},
        {"Overwrite", "Üzerine yaz"},
        {"Save As...", "Farklı kaydet..."},
        {"Select &All", "&Tümünü Seç"},
        {"Timing &Diagram", "&Zamanlama Diyagramı"},
        {"Timing Diagram", "Zamanlama Diyagramı"},
        {"The wheel zooms the time axis. While paused or after Stop, drag along the diagram to "
         "see the drawing as it was then; move off the diagram to return.",
         "Fare tekerleği zaman eksenini yakınlaştırır. Duraklatılmışken ya da durdurduktan sonra "
         "diyagram boyunca sürükleyin: çizim o anda olduğu gibi görünür; diyagramdan çıkınca "
         "şimdiki hâline döner."},
        {"Export &Diagram...", "&Diyagramı Dışa Aktar..."},
        {"Save &Trace as CSV...", "İzi &CSV Olarak Kaydet..."},
        {"The diagram could not be saved to \"%1\": %2",
         "Diyagram \"%1\" dosyasına kaydedilemedi: %2"},
        {"Showing the run at %1 (read only); move off the diagram to return",
         "Çalıştırmanın %1 anı gösteriliyor (salt okunur); dönmek için diyagramdan çıkın"},
        {"on", "enerjili"},
        {"off", "enerjisiz"},
        {"pressed", "basılı"},
        {"released", "bırakılmış"},
        {"turning", "dönüyor"},
        {"still", "duruyor"},
        {"Press Run: every run is recorded here.",
         "Çalıştır'a basın: her çalıştırma buraya kaydedilir."},
        {"the file cannot be written", "dosya yazılamıyor"},
        {"&Rung Numbers", "&Basamak Numaraları"},
        {"&Cross-References", "Ç&apraz Başvurular"},
        {"&Terminal Markings", "Bağlantı Ucu &İşaretleri"},
        {"Expor&t Parts List...", "Parça &Listesini Dışa Aktar..."},
        {"R&un", "Çalış&tır"},
        {"S&top", "&Durdur"},
        {"Run the circuit (F5). In the run, Tab picks a push-button, Space holds it pressed, "
         "Enter latches it",
         "Devreyi çalıştırın (F5). Çalışırken Tab ile bir buton seçin; Boşluk tuşu onu basılı "
         "tutar, Enter kalıcı olarak basar"},
        {"Stop the run (Shift+F5)", "Çalıştırmayı durdurun (Shift+F5)"},
        {"Co&lours", "&Renkler"},
        {"&Standard", "&Standart"},
        {"&Red-green safe (energised paths blue)",
         "&Kırmızı-yeşil renk körlüğüne uygun (enerjili yollar mavi)"},
        {"&Board Mode", "&Tahta Modu"},
        {"Cu&t", "&Kes"},
        {"&Copy", "K&opyala"},
        {"&Paste", "Ya&pıştır"},
        {"&Duplicate", "&Çoğalt"},
        {"&Lamp Colour...", "&Lamba Rengi..."},
    }};
    // The enumerator's value, counted from 0, is the row number: HelpHome is 14 and finds "Start
    // page". at() checks the range, where [] would read past the end.
    const auto& row = kTexts.at(static_cast<std::size_t>(id));
    // Column 0 is English and column 1 Turkish; a language such as 2 or -1 takes column 0, so the
    // index stays inside the row.
    return row[lang == 1 ? 1 : 0];
}

std::string App_Text(AppText id, int lang, const std::string& arg1, const std::string& arg2) {
    // Numbered markers let each language put the values where its grammar wants them: in
    // CannotOpen, English has the file name after the verb and Turkish before it. A text with only
    // %1 can be asked for without arg2, which is then empty.
    return StringTable::Arg(App_Text(id, lang), {arg1, arg2});
}

} // namespace veltro
