// The texts the program writes of its own (everything beyond the old string
// table and the fixed fault messages): each in both languages with the same
// places to fill, and the Turkish ones, with the help, the tutorial and the
// lessons, in the words of docs/glossary.md.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_texts.h"
#include "app/exercise_texts.h"
#include "app/fault_explanations.h"
#include "app/fault_lesson_texts.h"
#include "app/lesson_tasks.h"
#include "app/lessons.h"
#include "app/meter_texts.h"
#include "app/wire_names.h"
#include "editor/editor_texts.h"
#include "model/file_message_texts.h"
#include "model/file_reasons.h"
#include "model/string_table.h"
#include "motor/phase_loss.h"
#include "print/parts_texts.h"
#include "sim/meter.h"
#include "sim/run_texts.h"

namespace veltro {
namespace {

// The label `where` serves only the failure trace. Texts from the pair tables share one label,
// such as "wire name", so the tests trace the text itself beside it.
struct OwnText {
    std::string where, english, turkish;
};

// Gathers the tables into one list so that both tests below run over the same texts, with language
// 0 as English and 1 as Turkish. A new table of texts is checked by neither test until it is added
// here.
std::vector<OwnText> All_Own_Texts() {
    std::vector<OwnText> all;
    StringTable table;
    table.Fill();
    // The range is half open: the entry numbered kOwnTextEnd is past the last one, and at() would
    // give an empty string for it, which the first test rejects.
    for (int n = kOwnTextFirst; n < kOwnTextEnd; ++n)
        all.push_back({"string table " + std::to_string(n), table.at(0, n), table.at(1, n)});
    // The enum values are walked as plain numbers, so they must run from 0 to the count without a
    // gap. A text added to the enum is then picked up as soon as the count grows with it. The same
    // holds for the other counted loops below.
    for (int i = 0; i < kAppTextCount; ++i) {
        auto id = static_cast<AppText>(i);
        all.push_back({"app text " + std::to_string(i), App_Text(id, 0), App_Text(id, 1)});
    }
    for (int i = 0; i < kEditorTextCount; ++i) {
        auto id = static_cast<EditorText>(i);
        all.push_back({"editor text " + std::to_string(i), Editor_Text(id, 0), Editor_Text(id, 1)});
    }
    for (const auto& [english, turkish] : Task_Heading_Texts())
        all.push_back({"lesson task heading", english, turkish});
    all.push_back({"lesson task title", Task_Panel_Title(0), Task_Panel_Title(1)});
    all.push_back({"motor hum", Hum_Text(0), Hum_Text(1)});
    for (int i = 0; i < kRunTextCount; ++i) {
        auto id = static_cast<RunText>(i);
        all.push_back({"run text " + std::to_string(i), Run_Text(id, 0), Run_Text(id, 1)});
    }
    for (const auto& [english, turkish] : Fault_Explanation_Texts())
        all.push_back({"fault explanation", english, turkish});
    for (int i = 0; i < kFaultTextCount; ++i) {
        auto id = static_cast<FaultText>(i);
        all.push_back({"fault text " + std::to_string(i), Fault_Text(id, 0), Fault_Text(id, 1)});
    }
    for (const auto& [english, turkish] : Wire_Name_Texts())
        all.push_back({"wire name", english, turkish});
    for (int i = 0; i < kFaultKinds; ++i) {
        auto kind = static_cast<FaultKind>(i);
        all.push_back({"fault kind", Fault_Kind_Caption(kind, 0), Fault_Kind_Caption(kind, 1)});
    }
    for (int i = 0; i < kExerciseTextCount; ++i) {
        auto id = static_cast<ExerciseText>(i);
        all.push_back(
            {"exercise text " + std::to_string(i), Exercise_Text(id, 0), Exercise_Text(id, 1)});
    }
    for (const FileMessageText& t : File_Message_Texts())
        all.push_back({"file message", t.english, t.turkish});
    for (int i = 0; i < kPartsTextCount; ++i) {
        auto id = static_cast<PartsText>(i);
        all.push_back({"parts text " + std::to_string(i), Parts_Text(id, 0), Parts_Text(id, 1)});
    }
    for (const KnownReason& r : Known_Reasons())
        all.push_back({"reason", r.english, r.turkish});
    for (int i = 0; i < kMeterTextCount; ++i) {
        auto id = static_cast<MeterText>(i);
        all.push_back({"meter text " + std::to_string(i), Meter_Text(id, 0), Meter_Text(id, 1)});
    }
    // The kinds are named by hand, each with a value of 0, so a further kind of reading is checked
    // only once it is put in this list.
    for (auto kind : {MeterReading::Refused, MeterReading::NoPoint})
        all.push_back({"meter reading", Reading_Text({kind, 0}, 0), Reading_Text({kind, 0}, 1)});
    for (const Lesson& l : Lessons())
        all.push_back({std::string("lesson ") + l.file, l.title[0], l.title[1]});
    return all;
}

// The places to fill (%1 ... %9), sorted, and how many quote marks surround them.
std::string Marks(const std::string& s) {
    std::string found;
    // Writing the bound as i + 1 keeps the look at the next character inside the string and also
    // holds for an empty text, where size() - 1 would wrap round.
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] == '%' && s[i + 1] >= '1' && s[i + 1] <= '9') found += s[i + 1];
    // Sorted because a translation may name the places in another order: "%2 of %1" and "%1: %2"
    // both give "12/0". A place used twice is kept twice, so dropping one of the two in a
    // translation still shows.
    std::sort(found.begin(), found.end());
    return found + "/" + std::to_string(std::count(s.begin(), s.end(), '"'));
}

TEST(OwnTexts, EveryOneHasBothLanguagesAndTheSamePlacesToFill) {
    const auto all = All_Own_Texts();
    // Guards against a list that came out nearly empty, over which the loop would pass without
    // checking much.
    ASSERT_GT(all.size(), 40u);
    for (const OwnText& t : all) {
        SCOPED_TRACE(t.where + ": " + t.english);
        ASSERT_FALSE(t.english.empty());
        ASSERT_FALSE(t.turkish.empty());
        // Equal texts count as one left untranslated, so a text that is rightly the same in both
        // languages cannot stand in these tables.
        EXPECT_NE(t.english, t.turkish);
        EXPECT_EQ(Marks(t.english), Marks(t.turkish));
        // An access key is marked once, in both languages or in neither.
        EXPECT_EQ(std::count(t.english.begin(), t.english.end(), '&'),
                  std::count(t.turkish.begin(), t.turkish.end(), '&'));
    }
}

// Words a Turkish electrician reads differently (glossary: "not this").
const std::set<std::string> kAvoided = {
    "ray", "raya",  "rayda", "raydan", "rayı",    "rayın",    "raylar", "rayları", "raylara",
    "hat", "hatta", "hattı", "hattan", "hatlar",  "isim",     "ismi",   "isimli",  "isimsiz",
    "kol", "kolu",  "kolda", "kollar", "kolları", "kolundan", "dizin",
};
// Phrases that call the circuit's push-buttons "düğme", or the jog button a switch.
const char* const kAvoidedPhrases[] = {
    "başlatma düğme", "durdurma düğme",  "çalıştırma düğme",
    "jog düğme",      "butonlu anahtar", "hat parça",
};

// Folds A to Z and İ to small letters and passes other bytes through, so the letters of several
// bytes stay whole for the comparison with the UTF-8 word list.
std::string Lower(std::string s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // İ takes two bytes in UTF-8: both are compared at once, and the extra step skips the
        // second so that it is not copied after the i.
        if (s.compare(i, 2, "İ") == 0) {
            out += 'i';
            ++i;
        } else {
            out += static_cast<char>(s[i] >= 'A' && s[i] <= 'Z' ? s[i] - 'A' + 'a' : s[i]);
        }
    }
    return out;
}

// The words the glossary sets aside that `text` uses.
std::vector<std::string> Avoided_Words(const std::string& text) {
    std::vector<std::string> found;
    const std::string lower = Lower(text);
    std::string word;
    // Ends a word and judges it. The list is matched against the whole word, so "baraya" is not
    // taken for "raya", while "düğüm" is matched as a beginning and so catches "düğüme" too. An
    // empty word, as between two blanks, matches neither.
    auto flush = [&] {
        if (kAvoided.count(word) != 0) found.push_back(word);
        if (word.rfind("düğüm", 0) == 0) found.push_back(word);
        word.clear();
    };
    for (char ch : lower) {
        const auto u = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up belong to letters such as ı and ğ and must not split a word. The cast
        // is needed because a plain char may be signed, which would make those bytes negative.
        if (u >= 0x80 || (ch >= 'a' && ch <= 'z'))
            word += ch;
        else
            flush();
    }
    // A text that ends in a letter has no separator after its last word, so that word is judged
    // here.
    flush();
    // Phrases hold a blank and so can never be a single word; they are sought in the whole text,
    // where an ending after them, as in "başlatma düğmesi", does no harm. They come after the
    // words in the result.
    for (const char* p : kAvoidedPhrases)
        if (lower.find(p) != std::string::npos) found.push_back(p);
    return found;
}

// A file that cannot be opened gives an empty string and no error, so callers must check that they
// got something.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Markup is not text a student reads.
std::string Without_Tags(const std::string& html) {
    // The flag is raised before the copy and lowered after it, so neither bracket is copied. Each
    // bracket leaves a blank instead, which keeps "hat<br>tel" two words and not one.
    std::string out;
    bool tag = false;
    for (char ch : html) {
        if (ch == '<') tag = true;
        if (!tag) out += ch;
        if (ch == '>') tag = false;
        if (ch == '>' || ch == '<') out += ' ';
    }
    return out;
}

TEST(OwnTexts, TurkishKeepsToTheGlossary) {
    // The check itself: it must see what a teacher would mark.
    EXPECT_EQ(Avoided_Words("Bu raya başka bir hat bağlanamaz; Düğüme bakın."),
              (std::vector<std::string>{"raya", "hat", "düğüme"}));
    EXPECT_EQ(Avoided_Words("Kısa devre: raylar S1 üzerinden birleşiyor."),
              std::vector<std::string>{"raylar"});
    // Near misses: "Hata", "hatalı", "kolay" and "baraya" hold avoided words inside them and must
    // still pass.
    EXPECT_TRUE(Avoided_Words("Hata: kolay bir hatalı basamak, baraya tel.").empty());

    for (const OwnText& t : All_Own_Texts()) {
        SCOPED_TRACE(t.where + ": " + t.turkish);
        EXPECT_EQ(Avoided_Words(t.turkish), std::vector<std::string>{});
    }
    const std::string help = VELTRO_HELP;
    for (const char* page : {"/veltro_tr.html", "/tut_tr.html"}) {
        SCOPED_TRACE(page);
        const std::string text = Read(help + page);
        // An unreadable page would come back empty and pass the word check.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(Avoided_Words(Without_Tags(text)), std::vector<std::string>{});
    }
    const std::string readme = Read(std::string(VELTRO_EXAMPLES) + "/README.md");
    const auto turkish = readme.find("## Dersler");
    ASSERT_NE(turkish, std::string::npos);
    // The check runs from the Turkish heading to the end of the file, so what stands before that
    // heading is not held to the glossary.
    EXPECT_EQ(Avoided_Words(readme.substr(turkish)), std::vector<std::string>{});
}

} // namespace
} // namespace veltro
