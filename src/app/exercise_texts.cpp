/*
 * Holds the exercise texts in English and Turkish and hands them out by id and language. The first
 * overload returns the stored text with its placeholders still in it; the second passes that text
 * through StringTable::Arg to put the arguments in. Callers join the results into longer messages,
 * so some entries are whole sentences and others are fragments without a full stop.
 */
#include "app/exercise_texts.h"

#include <array>

#include "model/string_table.h"

namespace veltro {

// The reference points into a static table built on the first call, so it stays valid after the
// call returns.
const std::string& Exercise_Text(ExerciseText id, int lang) {
    // Rows are found by position, so they must stand in the order of ExerciseText, and a new id
    // needs its row at the same place and a higher kExerciseTextCount. With too few rows the last
    // ones would be empty strings, with no error from the compiler. Each row is English first,
    // then Turkish. An ampersand in a menu text marks the shortcut letter.
    static const std::array<std::array<std::string, 2>, kExerciseTextCount> kTexts{{
        {"After \"%1\":", "\"%1\" adımından sonra:"},
        {"At the start of the run:", "Çalıştırmanın başında:"},
        {"%1 should be on.", "%1 enerjili olmalı."},
        {"%1 should be off.", "%1 enerjisiz olmalı."},
        {"%1 should be counting down.", "%1 geri sayıyor olmalı."},
        {"%1 is on.", "%1 enerjili."},
        {"%1 is off.", "%1 enerjisiz."},
        {"%1 is not counting.", "%1 saymıyor."},
        {"The motor should be turning.", "Motor dönüyor olmalı."},
        {"The motor should be still.", "Motor duruyor olmalı."},
        {"The motor is turning.", "Motor dönüyor."},
        {"The motor is still.", "Motor duruyor."},
        {"%1 between %2 and %3 s later, but that did not happen.",
         "%1 (%2 ile %3 sn sonra arasında), ama bu olmadı."},
        {"%1 between %2 and %3 s later, but that happened after %4 s.",
         "%1 (%2 ile %3 sn sonra arasında), ama bu %4 sn sonra oldu."},
        {"%1 should pull in", "%1 çekmeli"},
        {"%1 should drop out", "%1 düşmeli"},
        {"The motor should start turning", "Motor dönmeye başlamalı"},
        {"The motor should come to rest", "Motor durmalı"},
        {"%1 must never be on together, but they were at %2 of run time.",
         "%1 hiçbir zaman birlikte enerjili olmamalı, ama çalıştırma zamanı %2 iken "
         "birlikteydi."},
        {" and ", " ve "},
        {"The drawing has no component named %1.", "Çizimde %1 adlı bir eleman yok."},
        {"The step \"%1\" cannot be played: %2.", "\"%1\" adımı oynatılamıyor: %2."},
        {"Run stops with the message \"%1\"", "Çalıştırma şu iletiyle duruyor: \"%1\""},
        {"the run stopped with the message \"%1\"", "çalıştırma şu iletiyle durdu: \"%1\""},
        {"Then the run stopped with the message \"%1\"",
         "Ardından çalıştırma şu iletiyle durdu: \"%1\""},
        {"nothing could be checked: the circuit is no longer running.",
         "hiçbir şey denetlenemedi: devre artık çalışmıyor."},
        {"Nothing was operated in this run, so there is no exercise to write.",
         "Bu çalıştırmada hiçbir şeye basılmadı; yazılacak bir alıştırma yok."},
        {"Exe&rcise", "Alış&tırma"},
        {"&Open Exercise…", "Alıştırma &Aç…"},
        {"&Check My Circuit…", "&Devremi Denetle…"},
        {"&Record", "&Kayda Al"},
        {"Draw It &Yourself", "&Kendiniz Çizin"},
        {"Check My Circuit", "Devremi Denetle"},
        {"Score: %1 % (%2 of %3 lines pass)", "Puan: %%1 (%3 satırdan %2 tanesi geçti)"},
        {"Hidden lines graded too: %1.", "Puana katılan gizli satırlar: %1."},
        {"First failing line (line %1): %2", "İlk geçmeyen satır (%1. satır): %2"},
        {"Every line passes. Well done!", "Tüm satırlar geçti. Tebrikler!"},
        {"The check ran on a copy: your drawing is unchanged.",
         "Denetim bir kopya üzerinde yapıldı: çiziminiz değişmedi."},
        {"Task", "Görev"},
        {"Cannot read the exercise \"%1\": %2", "\"%1\" alıştırması okunamıyor: %2"},
        {"The drawing cannot be checked: %1", "Çizim denetlenemiyor: %1"},
        {"Recording: press Run and operate the circuit, then Stop and choose Record again to "
         "write the exercise.",
         "Kayıt: Çalıştır'a basıp devreyi kullanın, sonra Durdur'a basın ve yazmak için yeniden "
         "Kayda Al'ı seçin."},
        {"Close", "Kapat"},
        {"The exercise gives no task; its lines are listed below.",
         "Alıştırmada görev metni yok; satırları aşağıda."},
    }};
    // Language 1 selects Turkish and every other value English. An id beyond the table makes at()
    // throw instead of reading past the end.
    return kTexts.at(static_cast<std::size_t>(id))[lang == 1 ? 1 : 0];
}

// Arguments are matched by number, so a translation may reorder them: for {"80", "4", "5"} the
// English score reads "Score: 80 % (4 of 5 lines pass)", while the Turkish one names %3 before %2.
// An argument can itself be a filled text: "K1 should pull in" as %1 of WithinMissed gives "K1
// should pull in between 2 and 4 s later, but that did not happen."
std::string Exercise_Text(ExerciseText id, int lang, std::initializer_list<std::string> args) {
    return StringTable::Arg(Exercise_Text(id, lang), args);
}

} // namespace veltro
