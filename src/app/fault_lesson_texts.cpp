/*
 * Supplies the wording for hidden faults in two languages and puts together the captions that name
 * a fault. Two tables hold English and Turkish pairs, and each is turned into strings once, on the
 * first lookup that needs it. Fault_Caption asks Fault_Part_Caption for what is struck, then adds
 * the kind's caption or, for a time relay, the seconds. Fault_Part_Caption in turn draws on the
 * wire names, the phase text or the general naming of components. Rows are found by enum value, so
 * a table's order is part of its meaning.
 */
#include "app/fault_lesson_texts.h"

#include <array>

#include "app/fault_explanations.h"
#include "app/wire_names.h"
#include "model/circuit.h"
#include "model/circuit_file_number.h"
#include "model/string_table.h"
#include "sim/run_overrides.h"

namespace veltro {

namespace {

using Pair = std::array<const char*, 2>;

// Row n belongs to the FaultText whose value is n, so a new text goes at the same place here and
// in the enum, and kFaultTextCount grows with them. Swapped rows still compile and show the wrong
// sentence. The %1 and %2 marks must appear in both languages, though their order may differ.
const std::array<Pair, kFaultTextCount> kTexts{{
    {"&Tools", "&Araçlar"},
    {"&Faults...", "&Arızalar..."},
    {"Hidden Faults", "Gizli Arızalar"},
    {"Set a password for the faults of this file:",
     "Bu dosyanın arızaları için bir parola belirleyin:"},
    {"Type the password again:", "Parolayı yeniden yazın:"},
    {"The two passwords differ. Nothing was changed.",
     "İki parola birbirini tutmuyor. Hiçbir şey değiştirilmedi."},
    {"The password cannot be empty. Nothing was changed.",
     "Parola boş olamaz. Hiçbir şey değiştirilmedi."},
    {"Password for the faults of this file:", "Bu dosyanın arızalarının parolası:"},
    {"Wrong password. The faults stay hidden.", "Parola yanlış. Arızalar gizli kalıyor."},
    {"&Add...", "&Ekle..."},
    {"&Remove", "&Kaldır"},
    {"Close", "Kapat"},
    {"No faults are hidden in this circuit.", "Bu devrede gizli arıza yok."},
    {"Click the part that is to be faulty (an empty place for a lost phase); Esc cancels.",
     "Arızalı olacak parçaya tıklayın (kopuk faz için boş bir yere); Esc ile vazgeçersiniz."},
    {"Click the faulty part (an empty place for a lost phase); Esc cancels.",
     "Arızalı parçaya tıklayın (kopuk faz için boş bir yere); Esc ile vazgeçersiniz."},
    {"No fault fits this part.", "Bu parçaya uyan bir arıza yok."},
    {"After how many seconds does %1 run out?", "%1 kaç saniye sonra dolsun?"},
    {"This fault is already hidden in the circuit.", "Bu arıza devrede zaten gizli."},
    {"(no longer in the drawing)", "(artık çizimde yok)"},
    {"wire segment %1", "%1 numaralı tel parçası"},
    {"phase %1", "%1 fazı"},
    {"%1: runs out after %2 s", "%1: %2 sn sonra doluyor"},
    {"&Name the Fault...", "Arızayı &Belirt..."},
    {"&Give Up and Show the Report", "&Pes Et ve Raporu Göster"},
    {"Right: %1.", "Doğru: %1."},
    {"Wrong: %1 is not a fault of this circuit.", "Yanlış: %1 bu devrenin arızası değil."},
    {"Found already: %1.", "Zaten bulundu: %1."},
    {"Fault-Finding Report", "Arıza Bulma Raporu"},
    {"Circuit: %1", "Devre: %1"},
    {"Faults found: %1 of %2", "Bulunan arızalar: %1 / %2"},
    {"Wrong guesses: %1", "Yanlış tahminler: %1"},
    {"Measurements: %1 (%2 free)", "Ölçümler: %1 (ilk %2 ölçüm puan götürmez)"},
    {"Run time: %1", "Çalıştırma süresi: %1"},
    {"Score: %1 of %2 points", "Puan: %1 / %2"},
    {"Each fault found gives %1 points, each wrong guess costs %2.",
     "Bulunan her arıza %1 puan kazandırır, her yanlış tahmin %2 puan götürür."},
    {"The first %1 measurements are free, each one after costs %2 points.",
     "İlk %1 ölçüm puan götürmez, sonraki her ölçüm %2 puan götürür."},
    {"Every fault was found.", "Bütün arızalar bulundu."},
    {"The search was given up.", "Arama yarıda bırakıldı."},
    {"Found: %1", "Bulundu: %1"},
    {"&Print...", "&Yazdır..."},
    {"The report was not printed.", "Rapor yazdırılamadı."},
    {"Which fault?", "Hangi arıza?"},
    {"At most %1 faults can be hidden in one circuit.",
     "Bir devrede en çok %1 arıza gizlenebilir."},
    {"Not found: %1", "Bulunamadı: %1"},
}};

// Indexed by FaultKind in the same way: the rows must follow the order of that enum.
const std::array<Pair, kFaultKinds> kKinds{{
    {"Wire broken", "Tel kopuk"},
    {"Contact never closes", "Kontak hiç kapanmıyor"},
    {"Contact welded shut", "Kontak kaynamış, hiç açılmıyor"},
    {"Coil never pulls in (open winding)", "Bobin hiç çekmiyor (sargı kopuk)"},
    {"Coil never drops out", "Bobin hiç düşmüyor"},
    {"Button never makes contact", "Buton hiç kontak yapmıyor"},
    {"Button never breaks contact", "Buton kontağı hiç açmıyor"},
    {"Lamp burnt out", "Lamba patlak (flaman kopuk)"},
    {"Time relay runs out at a wrong time", "Zaman rölesi yanlış sürede doluyor"},
    {"Phase lost", "Faz kopuk"},
    {"Main contacts burnt", "Ana kontaklar yanmış"},
}};

template <std::size_t N> using Strings = std::array<std::array<std::string, 2>, N>;

// Converts the literals to strings so that lookups can return references. Each row must be filled:
// a table shorter than N would leave null pointers at its end, and a std::string cannot be made
// from null.
template <std::size_t N> Strings<N> Both(const std::array<Pair, N>& table) {
    Strings<N> s;
    for (std::size_t i = 0; i < N; ++i)
        s[i] = {table[i][0], table[i][1]};
    return s;
}

} // namespace

// Language 1 picks the Turkish column and any other value the English one. The strings are static,
// so the returned reference stays good for the rest of the program. An id beyond the table makes
// at() throw std::out_of_range.
const std::string& Fault_Text(FaultText id, int lang) {
    static const auto kStrings = Both(kTexts);
    return kStrings.at(static_cast<std::size_t>(id))[lang == 1 ? 1 : 0];
}

// Looks the pattern up with the overload above, then has the arguments put in its marks: RelayLine
// with "K1" and "5" reads "K1: runs out after 5 s".
std::string Fault_Text(FaultText id, int lang, const std::string& arg1, const std::string& arg2) {
    return StringTable::Arg(Fault_Text(id, lang), {arg1, arg2});
}

const std::string& Fault_Kind_Caption(FaultKind kind, int lang) {
    static const auto kStrings = Both(kKinds);
    return kStrings.at(static_cast<std::size_t>(kind))[lang == 1 ? 1 : 0];
}

std::string Fault_Part_Caption(const Circuit& c, const HiddenFault& f, int lang) {
    // Comes before the switch because a fault can outlast its part in the drawing; the names below
    // are then not asked for.
    if (!Fault_Part_In_Use(c, f)) return Fault_Text(FaultText::PartGone, lang);
    switch (f.kind) {
    case FaultKind::WireBroken:
        return Wire_Name(c, f.part, lang);
    case FaultKind::PhaseLost:
        // For a lost phase, part is the phase number and not a component: 1 is R, 2 is S, 3 is T,
        // so part 2 gives "phase S". It must stay within 1 to 3, as it indexes the letters
        // directly.
        return Fault_Text(FaultText::Phase, lang, std::string(1, "RST"[f.part - 1]));
    default:
        return Fault_Subject(c, f.part, lang);
    }
}

std::string Fault_Caption(const Circuit& c, const HiddenFault& f, int lang) {
    const std::string part = Fault_Part_Caption(c, f, lang);
    // The time relay has its own pattern because its line carries the seconds in place of the
    // kind's caption. Before a time is chosen, seconds is still 0, so callers offering a choice
    // build that caption themselves.
    if (f.kind == FaultKind::RelayTime) {
        std::string seconds = Format_Real(f.seconds);
        // Turkish writes a decimal comma, so "2.5" becomes "2,5".
        if (lang == 1)
            for (char& ch : seconds)
                if (ch == '.') ch = ',';
        return Fault_Text(FaultText::RelayLine, lang, part, seconds);
    }
    return part + ": " + Fault_Kind_Caption(f.kind, lang);
}

} // namespace veltro
