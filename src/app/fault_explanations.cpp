/*
 * Turns the program's fixed fault messages into advice in English or Turkish that names the
 * components concerned. Fault_Explanation finds the sentence belonging to a message and puts the
 * subjects from its context into the placeholders. Fault_Subject makes such a subject from a
 * component's label, or from a noun of Component_Noun when it has no name of its own.
 * Fault_Explanation_Texts gives out every text pair used here, in both languages. The texts are
 * constant data, so the functions share no changing state.
 */
#include "app/fault_explanations.h"

#include <array>

#include "model/circuit.h"

namespace veltro {

namespace {

using Pair = std::array<const char*, 2>;

// Language 1 takes the second text, Turkish; any other value takes the first.
const char* Pick(const Pair& p, int lang) {
    return p[lang == 1 ? 1 : 0];
}

// Lower-case nouns of the component types 1 to 10.
constexpr std::array<Pair, 10> kNouns{{
    {"contactor", "kontaktör"},
    {"closed contact", "kapalı kontak"},
    {"open contact", "açık kontak"},
    {"start button", "başlatma butonu"},
    {"stop button", "durdurma butonu"},
    {"jog button", "kesik çalıştırma (jog) butonu"},
    {"limit switch", "sınır anahtarı"},
    {"time-delay relay", "zaman rölesi"},
    {"inverse time-delay relay", "ters zaman rölesi"},
    {"lamp", "lamba"},
}};

// One row of the lookup: a message to recognise and the sentence that explains it.
struct Explained {
    const char* text; // the fault's fixed text, or its beginning when `prefix`
    bool prefix;
    Pair sentence; // %1 and %2: the first two subjects
};

constexpr Pair kTooLarge{
    "The circuit is larger than the program can compile: make it smaller or split it into "
    "several files.",
    "Devre, programın derleyebileceğinden büyük: devreyi küçültün ya da birkaç dosyaya bölün."};
// Kept apart because three messages below lead to this same advice.
constexpr Pair kTooManyWays{
    "The circuit has more current paths than the program can follow (1000): remove branches "
    "or split it into several files.",
    "Devrede, programın izleyebileceğinden (1000) fazla akım yolu var. Dalları azaltın ya da "
    "devreyi birkaç dosyaya bölün."};
// Used twice: by a row of the table and by Fault_Explanation for a bare wire between the rails.
constexpr Pair kRailToRail{
    "A wire joins the left rail to the right rail with nothing between them: remove it, or "
    "put a coil or lamp into it.",
    "Bir tel, sol barayı arada hiçbir şey olmadan sağ baraya bağlıyor. Teli silin ya da araya "
    "bir bobin veya lamba koyun."};
constexpr Pair kDeadShort{
    "Put a coil, time relay or lamp into this path between the rails, or remove the wire that "
    "bypasses the load.",
    "Baralar arasındaki bu yola bir bobin, zaman rölesi ya da lamba koyun. Ya da yükü köprüleyen "
    "teli silin."};
// Has no placeholder, so it reads the same whatever subjects the context holds.
constexpr Pair kWireLost{
    "The wiring of the outlined parts could not be followed: delete those wires and draw them "
    "again.",
    "Çerçeveli parçaların telleri izlenemedi. Bu telleri silip yeniden çizin."};

// The first row that matches wins, so the order matters: the bare "Compile Error: " prefix must
// stay last or it would hide the more exact compile messages. The texts are compared byte for byte
// with the message, so their spelling, odd or not, has to stay equal to what is reported. The
// array size must equal the number of rows, because a spare element would have a null text for the
// search to compare with.
constexpr std::array<Explained, 19> kExplained{{
    {"Error: Some elements have no label.",
     false,
     {"%1 has no name: click its label and type one.",
      "%1: adı verilmemiş. Etiketine tıklayıp bir ad yazın."}},
    {"Compile Error: hata iki ucu da bagli ve daha da baglanmak istiyıor",
     false,
     {"%1 is joined to more points than its two terminals: remove the extra wire, or join the "
      "wires at a junction dot.",
      "%1, iki bağlantı ucundan fazla yere bağlı. Fazla teli silin ya da telleri bir bağlantı "
      "noktasında birleştirin."}},
    {"Error: There some elements not connected to the circuit.",
     false,
     {"One end of %1 is connected to nothing: draw a wire from its free terminal.",
      "%1: bağlantı uçlarından biri boşta. Boştaki uçtan bir tel çizin."}},
    {"Error: Some elements connectet wrongly. (Short circuit)",
     false,
     {"%1 lies on no path from the left rail to the right rail: wire it into a rung between "
      "the rails.",
      "%1, sol baradan sağ baraya giden hiçbir yolda değil. Onu baralar arasındaki bir "
      "basamağa bağlayın."}},
    {"Compile Error: R0 a ilk elenman bagli degil veya ben goremedim",
     false,
     {"The wire from the left rail to %1 could not be followed: delete it and draw it again.",
      "Sol baradan %1 elemanına giden tel izlenemedi. Teli silip yeniden çizin."}},
    {"Compile Error: iki k birbirine bagli degil  ilk elenman bagli degil veya ben goremedim",
     false,
     {"The wire between %1 and %2 could not be followed: delete it and draw it again.",
      "%1 ile %2 arasındaki tel izlenemedi. Teli silip yeniden çizin."}},
    {"Compile Error: line yolda degishmish bari caresine bakiver abi", false, kWireLost},
    {"Compile Error: 1000 way icin yetersiz", false, kTooManyWays},
    {"Compile Error: 1000 luk way icin yetmedi", false, kTooManyWays},
    {"Compile Error: no free way slot after slot 1000", false, kTooManyWays},
    {"Compile Error: net", true, kTooLarge},
    {"Compile Error: more than", true, kTooLarge},
    {"Error: Short circuit in motor drive.",
     false,
     {"The forward and reverse contactors %1 and %2 are closed together, which shorts two "
      "phases: let each coil open a normally closed contact in the other's rung (an "
      "interlock).",
      "İleri ve geri kontaktörleri %1 ile %2 aynı anda çekili. Bu, iki fazı kısa devre eder. "
      "Her kontaktörün kapalı kontağını diğerinin basamağına koyun (elektriksel kilitleme)."}},
    {"Error: Wrongly connected motor circuit.",
     false,
     {"All three contactors %1, %2 and %3 are closed together: interlock the star and delta "
      "contactors so that only one of them can close.",
      "Üç kontaktör (%1, %2 ve %3) aynı anda çekili. Yıldız ve üçgen kontaktörlerini birbirine "
      "kilitleyin: yalnızca biri çekebilsin."}},
    {"Error: Short circuit in Motor Circuit",
     false,
     {"The main contactor %1 and the braking contactor %2 are closed together: interlock them "
      "so that braking starts only once the motor is switched off.",
      "Ana kontaktör %1 ile fren kontaktörü %2 aynı anda çekili. İkisini birbirine "
      "kilitleyin: frenleme, ancak motorun enerjisi kesilince başlasın."}},
    {"Short circuit: ", true, kDeadShort},
    {"Kısa devre: ", true, kDeadShort},
    {"Error: There is short circuit : kisa devre var", false, kRailToRail},
    {"Compile Error: ",
     true,
     {"The compile stopped at the outlined parts: look at their wires.",
      "Derleme, çerçeveli parçalarda durdu. Onların tellerine bakın."}},
}};

// "Error: There is short circuit." means three faults: a wire from rail to
// rail, a component with no wire, and one whose two ends meet.
constexpr Pair kUnwired{"%1 is not wired: draw a wire from each of its terminals.",
                        "%1 bağlı değil. Her iki bağlantı ucundan birer tel çizin."};
// The counterpart of kUnwired, used when the message has a subject that is not marked as unwired.
constexpr Pair kEndsMeet{
    "The two ends of %1 meet, so current passes it by: remove the wire that joins its "
    "terminals.",
    "%1: iki bağlantı ucu birbirine bağlı, bu yüzden akım onu atlıyor. İki ucu birleştiren "
    "teli silin."};

// How a subject without a name is called: "The outlined" and a noun.
constexpr Pair kOutlined{"The outlined ", "Çerçeveli "};
// Stands in for the noun when the type is outside 1 to 10.
constexpr Pair kPart{"part", "parça"};

} // namespace

// Collects 33 pairs: ten nouns, nineteen sentences and the four listed below. Sentences shared by
// several rows appear once per row. The pointers are to string literals and stay valid for the
// whole run.
std::vector<std::array<const char*, 2>> Fault_Explanation_Texts() {
    std::vector<Pair> all(kNouns.begin(), kNouns.end());
    for (const Explained& e : kExplained)
        all.push_back(e.sentence);
    // Only these four need listing by hand, since the other named sentences are already in rows of
    // kExplained. A new text kept outside both tables has to be added here.
    for (const Pair& p : {kUnwired, kEndsMeet, kOutlined, kPart})
        all.push_back(p);
    return all;
}

std::string Fault_Subject(const Circuit& c, int i, int lang) {
    const LabelCtl* name = c.Label1.find(i);
    // The caption "Label" is treated like an empty one, so it is not quoted as if it were a name.
    if (name && !name->Caption.empty() && name->Caption != "Label") return name->Caption;
    // A slot not in use gets type 0, which has no noun, so the result is "The outlined part". An
    // unnamed lamp, type 10, gives "The outlined lamp".
    int t = c.k_in_use(i) ? c.k_info[static_cast<std::size_t>(i)].k_type : 0;
    return std::string(Pick(kOutlined, lang)) + Component_Noun(t, lang);
}

const char* Component_Noun(int t, int lang) {
    // Types start at 1 and the array at 0: type 8 reads element 7, "time-delay relay".
    return t >= 1 && t <= 10 ? Pick(kNouns[static_cast<std::size_t>(t - 1)], lang)
                             : Pick(kPart, lang);
}

// Returns an empty string when the message has no explanation here, so the caller must be ready
// for that.
std::string Fault_Explanation(const std::string& text, const FaultContext& about, int lang) {
    auto fill = [&](const Pair& p) {
        std::string out;
        for (const char* ch = Pick(p, lang); *ch; ++ch) {
            // Only %1 to %3 are placeholders, and any other percent sign is copied as it stands.
            // Looking at ch[1] stays within the text, because at the last character it is the
            // closing zero.
            if (ch[0] == '%' && ch[1] >= '1' && ch[1] <= '3') {
                std::size_t n = static_cast<std::size_t>(ch[1] - '1');
                // A subject is added to the output and not scanned again, so a component named
                // "%2" appears as typed. When the context has fewer subjects than the sentence
                // asks for, a question mark fills the gap.
                out += n < about.subjects.size() ? about.subjects[n] : "?";
                ++ch;
            } else {
                out += *ch;
            }
        }
        return out;
    };
    // Settled before the table because the message alone does not tell its meanings apart; the
    // context does. No subject but a wire means rail to rail, and neither of the two gives an
    // empty result. With a subject, the `unwired` flag picks the sentence.
    if (text == "Error: There is short circuit.") {
        if (about.subjects.empty()) return about.on_wire ? fill(kRailToRail) : std::string();
        return fill(about.unwired ? kUnwired : kEndsMeet);
    }
    for (const Explained& e : kExplained) {
        // Prefix rows are for messages that go on with details: "Compile Error: net" also matches
        // longer texts that begin that way. The other rows need the whole message to be equal.
        bool hit = e.prefix ? text.starts_with(e.text) : text == e.text;
        if (hit) return fill(e.sentence);
    }
    return {};
}

} // namespace veltro
