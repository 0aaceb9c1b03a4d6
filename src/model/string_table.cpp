/*
 * Holds the interface texts in two tables, each indexed first by language (0 English, 1 Turkish)
 * and then by text number. Fill loads the main table and then the own texts, which have a separate
 * number range starting at kOwnTextFirst. Readers fetch a text with at(), which picks the table
 * from the number, and Arg puts values into its %1 to %9 marks. Fill has to run before at() can
 * give these texts.
 */
#include "model/string_table.h"

namespace veltro {

// The number is the key callers use, so a text may be reworded but not renumbered. Both languages
// are set in one call, which keeps the pair together. Some texts occur under two numbers, such as
// 15 and 33, and each can be changed separately.
void StringTable::Fill() {
    auto set = [this](int n, const char* english, const char* turkish) {
        s_[0][n] = english;
        s_[1][n] = turkish;
    };
    // Trailing blanks (47, 59) and the wide gap in 42 are part of the texts; keep them.
    set(0, "&File", "&Dosya");
    set(1, "&New", "&Yeni");
    set(2, "&Open", "Dosya &Aç");
    set(3, "&Save", "&Kaydet");
    set(4, "Save &As...", "&Farklı kaydet...");
    set(5, "Save As &BMP", "&BMP Olarak Kaydet");
    set(6, "Print Pre&view", "Baskı &Önizleme");
    set(7, "&Print", "&Yazdır");
    set(8, "E&xit", "&Kapat");
    set(9, "&Help", "&Yardım");
    set(10, "&Help\tF1", "&Yardım\tF1");
    set(11, "&Language", "&Dil");
    set(12, "&English", "&Ingilizce");
    set(13, "&Turkish", "&Türkçe");
    set(14, "&About", "Veltro &Hakkında");
    set(15, "New File", "Yeni Dosya");
    set(16, "Open File", "Dosya Aç");
    set(17, "Save File", "Kaydet");
    set(18, "Print", "Yazdır");
    set(19, "Contactor", "Kontaktör");
    set(20, "Closed Switch", "Kapalı kontak");
    set(21, "Open Switch", "Açık kontak");
    set(22, "Start Button", "Başlat Düğmesi");
    set(23, "Stop Button", "Durdur Düğmesi");
    set(24, "Jog Button", "Jog Düğmesı");
    set(25, "Border Key", "Sınır Anahtarı");
    set(26, "Time-Delay Relay", "Zaman Rölesi");
    set(27, "Inverse Tıme-Delay Relay", "Ters Zaman Rölesi");
    set(28, "Lamp", "Lamba");
    set(29, "Delate", "Sil");
    set(30, "Run", "Çalıştır");
    set(31, "Motor Circuit", "Motor Devresi");
    set(32, "Stop", "Durdur");
    set(33, "New File", "Yeni Dosya");
    set(34, "Print Preview", "Baskı Önizleme");
    set(35, "Comman Circuit", "Kumanda Devresi");
    set(36, "Motor Circuit", "Motor Devresi");
    set(37, "Print", "Yazdır");
    set(38, "Save as BMP", "BMP Olarak Kaydet");
    set(39, "Close", "Kapat");
    set(40, "Landscape", "Yatay");
    set(41, "Portrait", "Dikey");
    set(42, ": : M o t o r   C i r c u i t : :", ": : M o t o r   D e v r e s i : :");
    set(43, "[none]", "[yok]");
    set(44, "1~ Induction Motor. (1)", "1~ Endüksiyon Motoru. (1)");
    set(45, "3~ Induction Motor.", "3~ Endüksiyon Motoru.");
    set(46, "3~I.M. with Reversing Direction Circuit.", "Yön Değiştiren 3~E.M.");
    set(47, "Star - Delta controller. ", "Yıldız-Üçgen Kontrolör. ");
    set(48, "Starter with Single Resistance. (1)", "Tek Kademeli Dirençle Başlatma devresi. (1)");
    set(49, "Starter with Single Resistance. (2)", "Tek Kademeli Dirençle Başlatma devresi. (2)");
    set(50, "Starter with Double Resistance.", "Çıft Kademeli Dirençle Başlatma devresi.");
    set(51, "3~ Induction Motor with Dynamic Braking Circuit.", "Dinamik Frenlemeli 3~ E.M.");
    set(52, "1~ Induction Motor. (2)", "1~ Endüksiyon Motoru. (2)");
    set(53, "Hide Options Panel", "Ayarları Gizle");
    set(54, "Show Options Panel", "Ayarları Göster");
    set(55, "Cancel", "İptal");
    set(56, "Ok", "Tamam");
    set(57, "Orange", "Turuncu");
    set(58, "Yellow", "Sarı");
    set(59, "Green ", "Yeşil");
    set(60, "Cyan", "Cyan");
    set(61, "Blue", "Mavi");
    set(62, "Magenta", "Macenta");
    set(63, "Red", "Kırmızı");
    set(64, "&View", "&Görünüm");
    set(65, "&Motor Circuit", "&Motor Devresi");
    set(66, "&Tutorial", "&Egitmen");
    set(67, "Motor Options", "Motor Özellikleri");
    set(68, "en", "tr");
    // Loads the second table too, so a single call to Fill makes both ranges ready.
    Fill_Own();
}

// The numbers given here are the public ones; the slot is the number less kOwnTextFirst. Each
// number must stay below kOwnTextEnd, since at() uses that bound and this setter checks nothing.
// The %1 and %2 marks must mean the same in both languages, though their order in the sentence may
// differ.
void StringTable::Fill_Own() {
    auto set = [this](int n, const char* english, const char* turkish) {
        own_[0][static_cast<std::size_t>(n - kOwnTextFirst)] = english;
        own_[1][static_cast<std::size_t>(n - kOwnTextFirst)] = turkish;
    };
    // The print dialog.
    set(100, "Cannot print: %1", "Yazdırılamıyor: %1");
    set(101, "Cannot save \"%1\": %2.", "\"%1\" kaydedilemiyor: %2.");
    set(102, "No printer is set up on this computer. Save the page as a PDF file instead?",
        "Bu bilgisayarda kurulu bir yazıcı yok. Sayfa bunun yerine PDF dosyası olarak "
        "kaydedilsin mi?");
    set(103, "Print...", "Yazdır...");
    set(104, "Choose a printer and print", "Yazıcı seçip yazdır");
    set(105, "Export...", "Dışa aktar...");
    set(106, "Save the page as PDF, PNG or SVG", "Sayfayı PDF, PNG ya da SVG olarak kaydet");
    set(107, "PDF document...", "PDF belgesi...");
    set(108, "PNG picture, %1 dpi...", "PNG resmi, %1 dpi...");
    set(109, "SVG drawing...", "SVG çizimi...");
    set(110, "the printer \"%1\" did not take the page", "\"%1\" yazıcısı sayfayı kabul etmedi");
    set(111, "no printer is set up", "kurulu bir yazıcı yok");
    set(112, "it is a folder", "bu bir klasör");
}

std::string StringTable::Arg(std::string text, std::initializer_list<std::string> args) {
    // One pass, so a %2 inside an argument (a file name) stays as it is.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // At the last character d becomes a null character, so a closing % is copied as plain
        // text.
        const char d = i + 1 < text.size() ? text[i + 1] : '\0';
        // For d below '1' this wraps to a huge number, but the digit test in the condition keeps
        // it from being used.
        const std::size_t n = static_cast<std::size_t>(d - '1');
        // A mark with no matching argument stays in the text: with two arguments, %3 is copied
        // unchanged. Only one digit is read, so %10 is argument 1 followed by a 0.
        if (text[i] == '%' && d >= '1' && d <= '9' && n < args.size()) {
            out += *(args.begin() + n);
            // Skips the digit as well as the %, so "Cannot print: %1" with "disk full" gives
            // "Cannot print: disk full".
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Returns a reference, not a copy. An unknown language or number gives a shared empty string that
// outlives the call, so callers need no check of their own; a reference into the tables shows new
// content if Fill runs again.
const std::string& StringTable::at(int lang, int n) const {
    static const std::string empty;
    if (lang < 0 || lang >= kLangCount) return empty;
    // Tested before the main range, because own numbers are looked up in their own table and must
    // not be judged by kStringCount.
    if (n >= kOwnTextFirst && n < kOwnTextEnd)
        return own_[static_cast<std::size_t>(lang)][static_cast<std::size_t>(n - kOwnTextFirst)];
    if (n < 0 || n >= kStringCount) return empty;
    return s_[lang][n];
}

} // namespace veltro
