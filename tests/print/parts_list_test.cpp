// The parts list: the star-delta lesson's list against its golden file,
// the rows a drawing gives in either language, and File > Export Parts List
// writing the file or saying why it could not.
// After a deliberate change, regenerate the golden file with
//   VELTRO_UPDATE_GOLDEN=1 print_tests --gtest_filter='PartsList*'
// and review the difference before committing it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/commands.h"
#include "app/parts_export.h"
#include "print/parts_list.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"
#include "support/lessons.h"

namespace veltro::test {
namespace {

namespace fs = std::filesystem;

// Reads in binary, so that line ends and the leading byte order mark are compared byte for byte. A
// file that cannot be opened gives an empty string, which then fails the comparison with a real
// list.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A name that matches no lesson draws nothing and reports nothing; the mistake shows only in the
// checks that follow.
void Draw(Workbench& w, const std::string& file) {
    for (const Lesson& l : Lessons())
        if (file == l.file) {
            CircuitBuilder b(w);
            l.draw(b);
        }
}

TEST(PartsList, TheStarDeltaLessonGivesItsGoldenFile) {
    Started st;
    Draw(st.w, "star-delta.trv");
    const std::string csv = Parts_List_Csv(Parts_List(st.w.c, st.w.motor, st.w.texts()));
    const fs::path golden = fs::path(VELTRO_TEST_DATA) / "star-delta-parts.csv";
    // Any value of the variable counts, even an empty one. The temporary stream closes at the end
    // of its statement, so the comparison below reads the complete new file and passes if the
    // write worked.
    if (std::getenv("VELTRO_UPDATE_GOLDEN") != nullptr)
        std::ofstream(golden, std::ios::binary) << csv;
    EXPECT_EQ(csv, Read(golden));
}

// "designation|kind|rung|make|break|poles|time|colour" per row.
std::vector<std::string> Rows(const std::vector<PartsRow>& rows) {
    std::vector<std::string> out;
    // In the counts, -1 is a device for which contacts are not counted, such as a lamp or the
    // motor, and 0 is one that could have contacts but has none drawn.
    for (const PartsRow& r : rows)
        out.push_back(r.designation + "|" + r.kind + "|" + std::to_string(r.rung) + "|" +
                      std::to_string(r.make) + "|" + std::to_string(r.brk) + "|" +
                      std::to_string(r.poles) + "|" + r.time + "|" + r.colour);
    return out;
}

TEST(PartsList, EveryDeviceOnceInTheOrderOfItsDesignationInEitherLanguage) {
    Started st("1"); // Turkish
    Workbench& w = st.w;
    CircuitBuilder b(w);
    // Drawn before K2 but listed after it: the number in a designation sorts as a number, where
    // plain text order would put "K10" first. Its three contacts below add no rows; they become
    // its counts, 2 make and 1 break.
    b.component(kContactor, 24, 4, "K10");
    b.component(kContactor, 24, 9, "K2");
    b.component(kOpenSwitch, 10, 9, "K10");
    b.component(kClosedSwitch, 14, 9, "K10");
    b.component(kOpenSwitch, 10, 14, "K10");
    // Without a name it is listed under "Label".
    b.component(kOpenSwitch, 14, 14, ""); // linked to no coil: a row of its own
    b.component(kJogButton, 6, 4, "S2");
    const int lamp = b.component(kLamp, 18, 14, "H1");
    b.lampColour(lamp, 2);
    b.component(kTimeDelayRelay, 24, 19, "T1", "4");
    b.motorCircuit(1, {"K2", "K10", ""}, 40, 2); // single-phase: two poles a contactor
    // Rungs count from the top: the rows at 4, 9, 14 and 19 are rungs 1 to 4. The motor circuit's
    // own parts, M1 and C1, come last and have rung 0.
    EXPECT_EQ(Rows(Parts_List(w.c, w.motor, w.texts())),
              (std::vector<std::string>{
                  "H1|Lamba|3|-1|-1|0||Yeşil",
                  "K2|Kontaktör|2|0|0|2||",
                  "K10|Kontaktör|1|2|1|2||",
                  "Label|Açık kontak|3|-1|-1|0||",
                  "S2|Jog Düğmesı|1|1|1|0||",
                  "T1|Zaman Rölesi|4|0|0|0|4|",
                  "M1|1~ Endüksiyon Motoru. (1)|0|-1|-1|0||",
                  "C1|Kondansatör|0|-1|-1|0||",
              }));
}

TEST(PartsList, FieldsThatHoldCommasOrQuotesAreQuoted) {
    const std::string csv = Parts_List_Csv({{"A,B", "say \"x\"", 1, 2, 0, 0, "", ""}});
    // The UTF-8 byte order mark comes first, which lets a spreadsheet recognise the encoding of
    // the Turkish letters.
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    // A quote inside a field is doubled and the field is put in quotes. The break count 0 is
    // written as 0, but the pole count 0 is left blank like the empty time and colour, hence the
    // three commas at the end.
    EXPECT_NE(csv.find("\r\n\"A,B\",\"say \"\"x\"\"\",1,2,0,,,\r\n"), std::string::npos) << csv;
    // The headings carry both languages at once, as the CSV writer is given no language.
    EXPECT_NE(csv.find("Designation / Ad,Kind / Tür,"), std::string::npos);
}

TEST(PartsList, TheMenuWritesTheFileBesideTheCircuitOrSaysWhyNot) {
    Started st;
    Workbench& w = st.w;
    Draw(w, "seal-in.trv");
    // The process number keeps test runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("veltro-parts-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    w.doc.file_path = (dir / "seal-in.trv").string();
    const std::string target = (dir / "list.csv").string();
    st.desk.save_names.push_back(target);
    Menu_Click(w, MenuCommand::FileExportPartsList);
    ASSERT_EQ(st.desk.save_initial_names.size(), 1u);
    // The proposed name is the circuit's own, with "-parts.csv" in place of its extension, in the
    // same folder. The user's answer, list.csv, is what gets written.
    EXPECT_EQ(st.desk.save_initial_names[0], (dir / "seal-in-parts.csv").string());
    EXPECT_EQ(st.desk.save_suffixes[0], "csv");
    EXPECT_EQ(Read(target), Parts_List_Csv(Parts_List(w.c, w.motor, w.texts())));
    EXPECT_TRUE(st.desk.messages.empty());

    st.desk.save_names.push_back(std::nullopt); // cancelled: nothing happens
    EXPECT_FALSE(Export_Parts_List(w));
    EXPECT_TRUE(st.desk.messages.empty());

    st.desk.save_names.push_back(dir.string()); // a folder cannot be replaced
    EXPECT_FALSE(Export_Parts_List(w));
    // Exactly one message in the whole test: the successful export and the cancelled one added
    // none.
    ASSERT_EQ(st.desk.messages.size(), 1u);
    EXPECT_NE(st.desk.messages[0].text.find(dir.string()), std::string::npos);
    fs::remove_all(dir);
}

} // namespace
} // namespace veltro::test
