/*
 * Checks the table of the program's texts, in which a language number, 0 for English and 1 for
 * Turkish, and an entry number pick one string. A fixture fills a fresh table before each test,
 * and the tests read it through at(). Some entries are pinned byte for byte, then the whole
 * numbered range is swept for empty texts and stray blanks or tabs. The rest covers the filling of
 * numbered places and indexes outside the table.
 */
#include "model/string_table.h"

#include <gtest/gtest.h>

#include <string>

namespace veltro {
namespace {

class StringTableTest : public ::testing::Test {
  protected:
    void SetUp() override { table.Fill(); }
    StringTable table;
};

struct Expected {
    int n;
    const char* english;
    const char* turkish;
};

// Entries that are easy to get wrong when copied: tabs, doubled or trailing blanks, dotless i,
// and the program's own misspellings. Non-ASCII letters are spelt as bytes where it matters.
TEST_F(StringTableTest, TrickyEntriesMatchByteForByte) {
    // A hex escape takes in every hex digit that follows, so "\xB1" directly before "ft" would
    // swallow the f; splitting the literal ends the escape.
    const Expected cases[] = {
        {0, "&File", "&Dosya"},
        {2, "&Open", "Dosya &A\xC3\xA7"},
        {10, "&Help\tF1", "&Yard\xC4\xB1m\tF1"},
        {12, "&English", "&Ingilizce"},
        {24, "Jog Button",
         "Jog D\xC3\xBC\xC4\x9F"
         "mes\xC4\xB1"},
        {27, "Inverse T\xC4\xB1me-Delay Relay", "Ters Zaman R\xC3\xB6lesi"},
        {29, "Delate", "Sil"},
        {35, "Comman Circuit", "Kumanda Devresi"},
        {42, ": : M o t o r   C i r c u i t : :", ": : M o t o r   D e v r e s i : :"},
        {46, "3~I.M. with Reversing Direction Circuit.",
         "Y\xC3\xB6n De\xC4\x9Fi\xC5\x9Ftiren 3~E.M."},
        {47, "Star - Delta controller. ",
         "Y\xC4\xB1ld\xC4\xB1z-\xC3\x9C\xC3\xA7gen Kontrol\xC3\xB6r. "},
        {50, "Starter with Double Resistance.",
         "\xC3\x87\xC4\xB1"
         "ft Kademeli Diren\xC3\xA7le Ba\xC5\x9Flatma devresi."},
        {55, "Cancel", "\xC4\xB0ptal"},
        {59, "Green ", "Ye\xC5\x9Fil"},
        {60, "Cyan", "Cyan"},
        {66, "&Tutorial", "&Egitmen"},
        {68, "en", "tr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(table.at(0, c.n), c.english);
        EXPECT_EQ(table.at(1, c.n), c.turkish);
    }
}

TEST_F(StringTableTest, EveryEntryFilledAndOnlyKnownOnesCarryBlanksOrTabs) {
    for (int lang = 0; lang < kLangCount; ++lang) {
        for (int n = 0; n < kStringCount; ++n) {
            SCOPED_TRACE(testing::Message() << "lang " << lang << " entry " << n);
            const std::string& s = table.at(lang, n);
            // Must stop the test here, since front() and back() are undefined on an empty string.
            ASSERT_FALSE(s.empty());
            EXPECT_NE(s.front(), ' ');
            // Compared as a yes or no, so the check works both ways: entry 47 fails if it loses
            // its blank, and another entry fails if it gains one.
            const bool trailing_blank = (n == 47 || (n == 59 && lang == 0));
            EXPECT_EQ(s.back() == ' ', trailing_blank);
            EXPECT_EQ(s.find('\t') != std::string::npos, n == 10);
        }
    }
}

// A %2 inside an argument (a file name) stays as it is.
TEST_F(StringTableTest, ArgFillsEachPlaceOnce) {
    EXPECT_EQ(StringTable::Arg("\"%1\" kaydedilemiyor: %2.", {"a.bmp", "x"}),
              "\"a.bmp\" kaydedilemiyor: x.");
    // Filling one place after the other over the whole text would give "b: b" here.
    EXPECT_EQ(StringTable::Arg("%1: %2", {"%2", "b"}), "%2: b");
}

TEST_F(StringTableTest, OutOfRangeGivesEmptyString) {
    // The entries stand just outside each edge: languages -1 and 2, entry -1, entry 69 after the
    // last old one, and kOwnTextEnd after the program's own.
    const std::pair<int, int> cases[] = {{-1, 0}, {2, 0},    {0, -1}, {0, 69},
                                         {1, 69}, {5, 1000}, {0, 99}, {1, kOwnTextEnd}};
    for (const auto& [lang, n] : cases) {
        SCOPED_TRACE(testing::Message() << lang << "," << n);
        EXPECT_EQ(table.at(lang, n), "");
    }
}

} // namespace
} // namespace veltro
