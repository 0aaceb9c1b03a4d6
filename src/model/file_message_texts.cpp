/*
 * Puts English file messages into Turkish by matching the finished text against patterns.
 * File_Message_In hands a text to Turkish, which looks for an exact entry, then for the first
 * pattern that Match accepts; the pieces Match cut out are translated by Turkish in turn, and Fill
 * sets them into the Turkish pattern. A text with no entry comes back unchanged. The English side
 * must therefore agree to the letter with the messages it is to catch: a message reworded
 * elsewhere stays English until its entry follows.
 */
#include "model/file_message_texts.h"

#include <string_view>
#include <vector>

namespace veltro {

namespace {

// Tried in order, so a pattern comes before a looser one that would also
// match its texts. A piece in quotes is the user's text and stays as it is.
constexpr FileMessageText kTexts[] = {
    // The reader.
    {"the file is empty.", "dosya boş."},
    {"a string has no closing quote.", "bir metnin kapanış tırnağı yok."},
    {"unexpected text after a string.", "bir metinden sonra beklenmeyen yazı var."},
    {"a field holds a quote but does not begin with one.",
     "bir alanda tırnak var, ama alan tırnakla başlamıyor."},
    {"this is not a circuit file: it begins with neither the stamp nor a header.",
     "bu bir devre dosyası değil: ne damgayla ne de başlıkla başlıyor."},
    {"the file ends in the %1.", "dosya, %1 bölümünde bitiyor."},
    {"a number was expected, not the text %1.", "burada bir sayı olmalı, %1 metni değil."},
    {"a number is missing.", "bir sayı eksik."},
    {"%1 is not a number.", "%1 bir sayı değil."},
    {"%1 is out of range (%2 to %3).", "%1 izin verilen aralığın dışında (%2 ile %3 arası)."},
    {"the %1 cannot have a negative depth.", "%1: derinlik eksi olamaz."},
    {"the %1 is %2 deep; it holds at most %3.", "%1: derinlik %2, ama en çok %3 olabilir."},
    {"the number of %1 cannot be negative.", "%1 sayısı eksi olamaz."},
    {"more than %1 coil names are listed; at most %2 fit.",
     "%1 taneden fazla bobin adı yazılmış; en çok %2 tanesi sığar."},
    {"%1 %2 are listed; at most %3 fit.", "%1 %2 yazılmış, ama en çok %3 tanesi sığar."},
    // The checker.
    {"there is no motor circuit %1; the circuits are 0 to %2.",
     "%1 numaralı bir motor devresi yok; devreler 0 ile %2 arasındadır."},
    {"record %1 has kind %2 in slot %3; kinds are 0 to 5.",
     "%1 numaralı kaydın %3. yuvasında %2 türü var; türler 0 ile 5 arasındadır."},
    {"record %1 names %2 %3 in slot %4, past its table (0 to %5).",
     "%1 numaralı kaydın %4. yuvasında %3 numaralı %2 yazılı; bu, tablosunun dışında (0 ile %5 "
     "arası)."},
    {"record %1 is outside the records handed out (1 to %2).",
     "%1 numaralı kayıt, verilmiş kayıtların dışında (1 ile %2 arası)."},
    {"the %1 names %2 %3, which is outside %4 to %5.",
     "%1: %3 numaralı %2 yazılı; bu, %4 ile %5 aralığının dışında."},
    {"the %1 names %2 %3, which is in use.", "%1: %3 numaralı %2 yazılı, ama o kullanımda."},
    {"the %1 names %2 %3 twice.", "%1: %3 numaralı %2 iki kez yazılı."},
    {"%1 %2 refers to record %3, which is not in use.",
     "%2 numaralı %1, %3 numaralı kayda bağlı, ama o kayıt kullanımda değil."},
    {"%1 %2 refers to record %3, whose slot 2 names %4 %5.",
     "%2 numaralı %1, %3 numaralı kayda bağlı, ama o kaydın 2. yuvasında %5 numaralı %4 "
     "yazılı."},
    {"lamp %1 has colour %2; colours are 0 to %3.",
     "%1 numaralı lambanın rengi %2; renkler 0 ile %3 arasındadır."},
    {"%1 has type %2; types are 1 to 10.", "%1: tür %2, ama türler 1 ile 10 arasındadır."},
    {"junction %1 lists %2 segments, but its list has no position %3.",
     "%1 numaralı bağlantı noktası için %2 tel parçası yazılı, ama listesinde %3. konum yok."},
    {"%1 lists %2 segments; a junction holds 1 to %3.",
     "%1 için %2 tel parçası yazılı; bir bağlantı noktasında 1 ile %3 arası tel parçası "
     "olabilir."},
    {"%1 names segment %2, past its table (0 to %3).",
     "%1: %2 numaralı tel parçası yazılı; bu, tablosunun dışında (0 ile %3 arası)."},
    {"%1 names segment %2, which is not in use.",
     "%1: %2 numaralı tel parçası yazılı, ama o kullanımda değil."},
    {"%1 is outside the list (0 to %2).", "%1, listenin dışında (0 ile %2 arası)."},
    {"%1 is outside %2 to %3.", "%1, %2 ile %3 aralığının dışında."},
    {"%1 is listed twice.", "%1 iki kez yazılmış."},
    // The writer.
    {"%1 \"%2\" holds %3, which a circuit file cannot store",
     "%1 (\"%2\") içinde %3 var; devre dosyası bunu saklayamaz"},
    {"the coil-name list holds %1 names; a circuit file holds at most %2",
     "bobin adı listesinde %1 ad var; bir devre dosyasında en çok %2 ad olabilir"},
    {"the file would take %1 bytes; a circuit file holds at most %2",
     "dosya %1 bayt tutardı; bir devre dosyası en çok %2 bayt tutabilir"},
    {"a byte that is not UTF-8", "UTF-8 olmayan bir bayt"},
    {"a double quote", "bir çift tırnak"},
    {"a line break", "bir satır sonu"},
    {"the name of component %1", "%1 numaralı elemanın adı"},
    {"the value of component %1", "%1 numaralı elemanın değeri"},
    {"the save stamp", "kayıt damgası"},
    {"the coil of motor slot %1", "%1. motor yuvasının bobini"},
    {"coil name %1", "%1. bobin adı"},
    // What the messages name.
    {"junction %1, position %2", "%1 numaralı bağlantı noktasının %2. konumu"},
    {"the %1's position %2", "%1, %2. konum"},
    {"record %1", "%1 numaralı kayıt"},
    {"segment %1", "%1 numaralı tel parçası"},
    {"component %1", "%1 numaralı eleman"},
    {"junction %1", "%1 numaralı bağlantı noktası"},
    {"header", "başlık"},
    {"connection records", "bağlantı kayıtları"},
    {"record free stack", "boş kayıt yığını"},
    {"segment table", "tel parçası tablosu"},
    {"segment free stack", "boş tel parçası yığını"},
    {"component table", "eleman tablosu"},
    {"component free stack", "boş eleman yığını"},
    {"junction table", "bağlantı noktası tablosu"},
    {"junction free stack", "boş bağlantı noktası yığını"},
    {"junction lists", "bağlantı noktası listeleri"},
    {"left rail list", "sol bara listesi"},
    {"right rail list", "sağ bara listesi"},
    {"rails line", "bara satırı"},
    {"motor line", "motor satırı"},
    {"coil names", "bobin adları"},
    {"segments", "tel parçası"},
    {"components", "eleman"},
    {"junctions", "bağlantı noktası"},
    {"junction list entries", "bağlantı noktası listesi girdisi"},
    {"rail list entries", "bara listesi girdisi"},
    {"record", "kayıt"},
    {"segment", "tel parçası"},
    {"component", "eleman"},
    {"junction", "bağlantı noktası"},
    {"left rail", "sol bara"},
    {"right rail", "sağ bara"},
    {"nothing", "hiçbir şey"},
};

// Matches `text` whole against `pattern`, each %n taking the shortest
// text that lets the rest match; fills `pieces` by n.
bool Match(std::string_view pattern, std::string_view text, std::vector<std::string>& pieces) {
    // Both must run out together: a pattern that ends while text is left over is no match, so
    // "segment" does not match "segment 5".
    if (pattern.empty()) return text.empty();
    if (pattern.size() >= 2 && pattern[0] == '%' && pattern[1] >= '1' && pattern[1] <= '9') {
        const auto n = static_cast<std::size_t>(pattern[1] - '1');
        if (pieces.size() <= n) pieces.resize(n + 1);
        // Starting from 1 means that a piece is never empty. With "component 5 is listed twice."
        // against "%1 is listed twice." the lengths 1 to 10 fail, as the rest does not begin with
        // " is listed", and length 11 fits, giving "component 5".
        for (std::size_t len = 1; len <= text.size(); ++len) {
            if (Match(pattern.substr(2), text.substr(len), pieces)) {
                pieces[n] = std::string(text.substr(0, len));
                return true;
            }
        }
        return false;
    }
    // A literal character has to be equal byte for byte, case included. The patterns are ASCII and
    // no two placeholders touch, so a piece ends before an ASCII character or at the end of the
    // text and never splits a UTF-8 character.
    return !text.empty() && text[0] == pattern[0] &&
           Match(pattern.substr(1), text.substr(1), pieces);
}

// Whether %n of `pattern` stands between quotes: the user's own text.
bool Quoted(std::string_view pattern, std::size_t n) {
    // n counts from 0 and the placeholders from 1, so n = 1 looks for %2 with a quote on each
    // side.
    const std::string mark = "\"%" + std::to_string(n + 1) + "\"";
    return pattern.find(mark) != std::string_view::npos;
}

// One pass, so a %2 inside a piece (the user's text) stays as it is.
std::string Fill(std::string_view pattern, const std::vector<std::string>& pieces) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char d = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto n = static_cast<std::size_t>(d - '1');
        if (pattern[i] == '%' && d >= '1' && d <= '9' && n < pieces.size()) {
            // Pieces go in by number, not by place, which lets the Turkish change the word order:
            // "%2 numaralı %1" with the pieces "eleman" and "5" gives "5 numaralı eleman".
            out += pieces[n];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string Turkish(const std::string& text, int depth) {
    // Pieces nest at most three deep; more is not one of ours. A piece in
    // quotes is a field's text as the file holds it.
    if (depth > 3 || text.empty() || (depth > 0 && text.front() == '"')) return text;
    // Fixed texts and names such as "junction table" end here, without a pattern being tried.
    for (const FileMessageText& t : kTexts)
        if (text == t.english) return t.turkish;
    for (const FileMessageText& t : kTexts) {
        // New for each pattern, since a failed Match may already have resized it.
        std::vector<std::string> pieces;
        // The first pattern to match decides. "record 7 is outside the records handed out (1 to
        // 6)." would also fit "%1 is outside %2 to %3.", with "the records handed out (1" as a
        // piece, so the entry for records has to stand earlier in the table.
        if (!Match(t.english, text, pieces)) continue;
        // In 'the name of component 3 "segment" holds a line break, which a circuit file cannot
        // store' the first and third pieces become "3 numaralı elemanın adı" and "bir satır sonu",
        // while segment stays, being the user's name here and not the word from the table.
        for (std::size_t n = 0; n < pieces.size(); ++n)
            if (!Quoted(t.english, n)) pieces[n] = Turkish(pieces[n], depth + 1);
        return Fill(t.turkish, pieces);
    }
    // Numbers and other pieces without an entry, such as "5", end here and stay as they are.
    return text;
}

} // namespace

std::span<const FileMessageText> File_Message_Texts() {
    return kTexts;
}

std::string File_Message_In(const std::string& text, int lang) {
    // Only 1 selects Turkish; any other value returns the text unchanged. The depth starts at 0,
    // where a text that opens with a quote is still looked up.
    return lang == 1 ? Turkish(text, 0) : text;
}

} // namespace veltro
