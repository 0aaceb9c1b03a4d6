// Two windows on one file, or another program rewriting it: Save asks before
// it replaces what this window never saw.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "app/document_commands.h"
#include "circuit_fixtures.h"
#include "model/disk_mark.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"

namespace veltro {
namespace {

using test::Read_Bytes;
using test::Started;
using test::TempDir;

// The number of components the file at `path` holds.
int Components_In(const std::string& path) {
    Started s;
    EXPECT_EQ(Load_Circuit_File(s.w, path), std::nullopt);
    int n = 0;
    for (int i = 1; i <= s.w.c.k_top(); ++i)
        n += s.w.c.k_in_use(i) ? 1 : 0;
    return n;
}

void Add_Component(Started& s, int y) {
    test::CircuitBuilder(s.w).component(kLamp, 10, y, "H" + std::to_string(y));
    FileChanged(s.w, -1);
}

void Set_Mtime(const std::string& path, timespec when) {
    const timespec times[2] = {when, when};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

timespec Mtime_Of(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0);
    return st.st_mtim;
}

// Window A opens the file, window B opens it too and saves a component of
// its own; then A saves its own change.
struct TwoWindows {
    TempDir dir;
    std::string file = dir.path("shared.trv");
    Started a, b;
    explicit TwoWindows(const std::string& lang_of_a = "0") : a(lang_of_a) {
        Add_Component(a, 4);
        a.desk.save_names = {file};
        EXPECT_TRUE(Button_Save(a.w));
        EXPECT_EQ(Load_Circuit_File(b.w, file), std::nullopt);
        Add_Component(b, 8);
        EXPECT_TRUE(Button_Save(b.w));
        EXPECT_TRUE(b.desk.choices.empty()); // B saves over what it opened
        Add_Component(a, 12);
    }
};

TEST(SaveOver, ALaterSaveAsksBeforeReplacingTheOtherWindowsWork) {
    struct Case {
        const char* what;
        int answer; // 0 overwrite, 1 save as, 2 cancel
        bool saved;
    };
    const Case cases[] = {{"overwrite", 0, true}, {"save as", 1, true}, {"cancel", 2, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TwoWindows t;
        const std::string copy = t.dir.path("mine.trv");
        t.a.desk.choice_answers = {k.answer};
        t.a.desk.save_names = {copy};
        const std::string b_bytes = Read_Bytes(t.file);
        EXPECT_EQ(Button_Save(t.a.w), k.saved);
        ASSERT_EQ(t.a.desk.choices.size(), 1u);
        const test::Choice& box = t.a.desk.choices[0];
        EXPECT_EQ(box.title, "Veltro");
        EXPECT_EQ(box.text, "The file \"shared.trv\" was changed on disk after this window opened "
                            "or last saved it, perhaps by another window or program. Saving would "
                            "replace those changes with this window's circuit.");
        EXPECT_EQ(box.buttons, (std::vector<std::string>{"Overwrite", "Save As...", "Cancel"}));
        if (k.answer == 0) {
            EXPECT_NE(Read_Bytes(t.file), b_bytes);
            EXPECT_EQ(Components_In(t.file), 2); // A's two: B's component is gone, as chosen
            EXPECT_EQ(t.a.w.doc.file_path, t.file);
        } else {
            EXPECT_EQ(Read_Bytes(t.file), b_bytes); // B's work stays
        }
        if (k.answer == 1) {
            EXPECT_EQ(t.a.w.doc.file_path, copy);
            EXPECT_EQ(Components_In(copy), 2);
        }
        EXPECT_EQ(t.a.w.doc.changed, k.saved ? 0 : -1);
        // Once this window has written its file, its next save asks nothing.
        if (k.saved) {
            Add_Component(t.a, 16);
            EXPECT_TRUE(Button_Save(t.a.w));
            EXPECT_EQ(t.a.desk.choices.size(), 1u);
        }
    }
}

TEST(SaveOver, TheQuestionComesInTurkishAndCancelStopsExit) {
    TwoWindows t("1");
    t.a.desk.answers = {kAnswerYes}; // save the changes before closing
    Unload_App(t.a.w);
    EXPECT_EQ(t.a.desk.quit_count, 0);
    ASSERT_EQ(t.a.desk.choices.size(), 1u);
    EXPECT_EQ(t.a.desk.choices[0].text.rfind("\"shared.trv\" dosyası, bu pencere onu açtıktan", 0),
              0u)
        << t.a.desk.choices[0].text;
    EXPECT_EQ(t.a.desk.choices[0].buttons,
              (std::vector<std::string>{"Üzerine yaz", "Farklı kaydet...", "İptal"}));
    EXPECT_EQ(Components_In(t.file), 2);
}

// Another program: new contents under the old time stamp, or the same
// contents under a new one, both count; a file as the window left it, or
// one that is gone, is written without a question.
TEST(SaveOver, AnyChangeOfContentsOrTimeStampAsksAndNothingElseDoes) {
    struct Case {
        const char* what;
        void (*touch)(const std::string& file);
        bool asks;
    };
    const Case cases[] = {
        {"untouched", [](const std::string&) {}, false},
        {"gone", [](const std::string& f) { std::remove(f.c_str()); }, false},
        {"same bytes, new time",
         [](const std::string& f) {
             timespec t = Mtime_Of(f);
             t.tv_sec -= 60;
             Set_Mtime(f, t);
         },
         true},
        {"new bytes, old time",
         [](const std::string& f) {
             const timespec t = Mtime_Of(f);
             std::string bytes = Read_Bytes(f);
             bytes.back() = bytes.back() == '\n' ? ' ' : '\n';
             test::Write_Bytes(f, bytes);
             Set_Mtime(f, t);
         },
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Started s;
        TempDir dir;
        const std::string file = dir.path("c.trv");
        Add_Component(s, 4);
        s.desk.save_names = {file};
        ASSERT_TRUE(Button_Save(s.w));
        Add_Component(s, 8);
        k.touch(file);
        s.desk.choice_answers = {0};
        EXPECT_TRUE(Button_Save(s.w));
        EXPECT_EQ(s.desk.choices.size(), k.asks ? 1u : 0u);
        EXPECT_EQ(Components_In(file), 2);
    }
}

// The mark stands for every byte of the contents: a change anywhere, in a
// short file or in the tail of a long one, gives another mark.
TEST(DiskMark, EveryChangedByteChangesTheMark) {
    for (std::size_t size : {1u, 7u, 8u, 31u, 32u, 33u, 71u, 100u}) {
        std::string bytes;
        for (std::size_t i = 0; i < size; ++i)
            bytes += static_cast<char>('a' + i % 26);
        const DiskMark mark = Disk_Mark("", bytes);
        for (std::size_t i = 0; i < size; ++i) {
            std::string changed = bytes;
            changed[i] ^= 1;
            EXPECT_NE(Disk_Mark("", changed).hash, mark.hash) << size << " bytes, byte " << i;
        }
        // Words of eight bytes swapped, and a zero byte added at the end.
        if (size >= 16) {
            std::string swapped = bytes;
            std::swap_ranges(swapped.begin(), swapped.begin() + 8, swapped.begin() + 8);
            EXPECT_NE(Disk_Mark("", swapped).hash, mark.hash) << size;
        }
        EXPECT_NE(Disk_Mark("", bytes + '\0').hash, mark.hash) << size;
    }
}

} // namespace
} // namespace veltro
