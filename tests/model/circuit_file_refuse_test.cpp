// Opening checks the whole file before it touches the document: a refused
// file names the line and the problem, and the open document stays as it
// was. Links that are in range but one-sided are accepted.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>

#include "app/document_commands.h"
#include "circuit_fixtures.h"
#include "model/circuit_file_writer.h"
#include "support/bench_fixture.h"

namespace veltro {
namespace {

using test::Golden_Path;
using test::Read_Bytes;
using test::Started;
using Lines = std::vector<std::string>;
using Starts = std::vector<int>;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Field n (from 1) of a line without quoted commas.
void Set_Field(std::string& line, int n, const std::string& value) {
    // The split is at each comma, whatever stands around it, and getline gives no field after a
    // final comma, so a line ending in a comma would come back shorter.
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, ',');)
        fields.push_back(f);
    // at() throws when the line has fewer than n fields, so a case written for another layout
    // stops instead of editing nothing.
    fields.at(at(n - 1)) = value;
    line.clear();
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i ? "," : "") + fields[i];
}

std::string First_Field(const std::string& line) {
    return line.substr(0, line.find(','));
}

// The document every case tries to replace, with unsaved changes.
struct OpenDocument {
    Started s;
    OpenDocument() {
        EXPECT_EQ(Load_Circuit_File(s.w, Golden_Path("jog_timer")), std::nullopt);
        FileChanged(s.w, -1);
    }
    // What a refusal must leave alone. The written text stands for the circuit as the file holds
    // it; the other fields are document and window state, compared on their own.
    struct Snapshot {
        std::string text, caption, path, title;
        int changed;
        bool panel;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };
    Snapshot snapshot() {
        return {Write_Circuit_Text(s.w), s.w.ui.Caption,  s.w.doc.file_path,
                s.w.doc.file_title,      s.w.doc.changed, s.w.motor.M_option.Visible};
    }
};

// The refusal in language `lang`; the open document stays as it was.
std::string Refusal(const std::string& bytes, int lang) {
    OpenDocument doc;
    doc.s.w.cur_lang = lang;
    auto before = doc.snapshot();
    auto error = Load_Circuit_Bytes(doc.s.w, bytes, "x.trv");
    EXPECT_TRUE(doc.snapshot() == before) << "the open document changed";
    // An accepted file gives a text that no expected message equals, so the caller's comparison
    // fails.
    return error.value_or("(opened)");
}

void Expect_Refused(const std::string& bytes, const std::string& message) {
    EXPECT_EQ(Refusal(bytes, 0), "Cannot open \"x.trv\": " + message);
}

// English words the Turkish refusals must not keep: a piece left untold.
std::vector<std::string> English_Left(const std::string& text) {
    // A word belongs here only if no right Turkish message holds it as a run of plain letters:
    // "say" would be found in "sayı", since the scan below cuts at the ı.
    static const std::set<std::string> kEnglish = {
        "the",     "is",       "of",        "to",         "line",     "record", "records",
        "segment", "segments", "component", "components", "junction", "names",  "slot",
        "table",   "stack",    "list",      "rail",       "header",   "lists",  "listed",
        "twice",   "which",    "use",       "outside",    "position", "file",   "ends",
        "number",  "range",    "deep",      "holds",      "fit",      "are",    "kinds",
        "types",   "colour",   "colours",   "circuit",    "text",     "string", "quote",
        "field",   "free",     "entries",   "names",      "coil"};
    std::vector<std::string> found;
    std::string word;
    for (char ch : text + " ") {
        // Only a to z count as letters. Each byte of a Turkish letter in UTF-8 falls outside and
        // ends the word, as do digits and quotes.
        if (ch >= 'a' && ch <= 'z') {
            word += ch;
            continue;
        }
        if (kEnglish.count(word)) found.push_back(word);
        word.clear();
    }
    return found;
}

// An empty `turkish` leaves the exact words open; the frame and the search for English leftovers
// are checked all the same.
void Expect_Refused_In_Turkish(const std::string& bytes, const std::string& turkish) {
    const std::string said = Refusal(bytes, 1);
    const std::string frame = "\"x.trv\" açılamıyor: ";
    // A file that was opened gives "(opened)", shorter than the frame; without the early return
    // here substr below would throw.
    ASSERT_EQ(said.rfind(frame, 0), 0u) << said;
    if (!turkish.empty()) {
        EXPECT_EQ(said.substr(frame.size()), turkish);
    }
    EXPECT_EQ(English_Left(said.substr(frame.size())), std::vector<std::string>{}) << said;
}

// Indexed by section number, as the starts are. The two empty names only fill places 0 and 1, and
// the others appear word for word in the messages.
const char* const kSectionNames[] = {"",
                                     "",
                                     "header",
                                     "connection records",
                                     "record free stack",
                                     "segment table",
                                     "segment free stack",
                                     "component table",
                                     "component free stack",
                                     "junction table",
                                     "junction free stack",
                                     "junction lists",
                                     "left rail list",
                                     "right rail list",
                                     "rails line",
                                     "motor line"};

TEST(CircuitFileRefused, AFileCutShortInAnySection) {
    const Lines lines = test::Split_Lines(Read_Bytes(Golden_Path("rung")));
    const Starts starts = test::Section_Starts(lines);
    for (int section = 2; section <= 15; ++section) {
        SCOPED_TRACE(kSectionNames[section]);
        Lines cut(lines.begin(), lines.begin() + starts[at(section)]);
        // The free stacks have no count line, so the cut comes right before their first entry.
        bool stack = section == 4 || section == 6 || section == 8 || section == 10;
        bool counted = !stack && section >= 3 && section <= 13;
        if (counted) {
            // A counted section keeps its count line and the first field of its first entry, so
            // the end comes in the middle of a promised entry.
            cut.push_back(lines[at(starts[at(section)])]);
            cut.push_back(First_Field(lines[at(starts[at(section)] + 1)]));
        } else if (!stack) {
            cut.push_back(First_Field(lines[at(starts[at(section)])]));
        }
        Expect_Refused(test::Join_Lines(cut), "line " + std::to_string(cut.size() + 1) +
                                                  ": the file ends in the " +
                                                  kSectionNames[section] + ".");
        Expect_Refused_In_Turkish(test::Join_Lines(cut), "");
    }
}

// One way to spoil a good file, with the refusal it must cause. `edit` works on a fresh copy of
// the fixture and gets the section starts of the unchanged file.
struct Broken {
    const char* what;
    const char* fixture;
    // Edits the file; returns the 0-based line the message names.
    std::function<int(Lines&, const Starts&)> edit;
    const char* message;
    const char* turkish = nullptr; // when the case checks the words
};

// A case that adds or removes an entry of a counted section also sets its count, so the reader
// meets the intended fault and not a section read out of step. Lines after the change shift
// against the starts, which the edit must allow for in the number it returns.
TEST(CircuitFileRefused, ABrokenFieldOrLinkNamesItsLine) {
    const Broken cases[] = {
        {"a letter in a number", "rung",
         [](Lines& l, const Starts& s) {
             // s[5] is the segment table's count line, so s[5] + 1 is its first entry; the other
             // counted sections are addressed the same way.
             Set_Field(l[at(s[5] + 1)], 3, "3x");
             return s[5] + 1;
         },
         "\"3x\" is not a number.", "\"3x\" bir sayı değil."},
        {"a string where a number belongs", "rung",
         [](Lines& l, const Starts& s) {
             Set_Field(l[at(s[7] + 1)], 1, "\"1\"");
             return s[7] + 1;
         },
         "a number was expected, not the text \"1\"."},
        {"a number past 16 bits", "rung",
         [](Lines& l, const Starts&) {
             Set_Field(l[1], 6, "40000");
             return 1;
         },
         "\"40000\" is out of range (-32768 to 32767)."},
        {"a component index past its table", "rung",
         [](Lines& l, const Starts& s) {
             Set_Field(l[at(s[7] + 4)], 1, "101");
             return s[7] + 4;
         },
         "component 101 is outside 1 to 100."},
        {"a segment's record past the records handed out", "rung",
         [](Lines& l, const Starts& s) {
             // Field 2 of a segment or component line is the number of its record.
             Set_Field(l[at(s[5] + 1)], 2, "40");
             return s[5] + 1;
         },
         "segment 1 refers to record 40, which is not in use.",
         "1 numaralı tel parçası, 40 numaralı kayda bağlı, ama o kayıt kullanımda "
         "değil."},
        {"a segment's record not in use", "rung",
         [](Lines& l, const Starts& s) {
             l.erase(l.begin() + s[3] + 5); // record 5, segment 1's
             // Must match the 13 records left; with the old count the reader would take the next
             // section's first line for a record.
             l[at(s[3])] = "13";
             return s[5]; // the segment line moved up by one
         },
         "segment 1 refers to record 5, which is not in use."},
        {"a kind of 7", "rung",
         [](Lines& l, const Starts& s) {
             // A record line holds its index and then the number and kind of slots 3, 2 and 1 in
             // that order, so field 7 is slot 1's kind and field 2 is slot 3's number.
             Set_Field(l[at(s[3] + 1)], 7, "7");
             return s[3] + 1;
         },
         "record 1 has kind 7 in slot 1; kinds are 0 to 5."},
        {"a slot naming a component past the table", "rung",
         [](Lines& l, const Starts& s) {
             // Slot 3 already has the component kind, so the new number is checked against the
             // component table.
             Set_Field(l[at(s[3] + 5)], 2, "500");
             return s[3] + 5;
         },
         "record 5 names component 500 in slot 3, past its table (0 to 100)."},
        {"a stack depth of 200", "rung",
         [](Lines& l, const Starts&) {
             // The depth of the component free stack stands in the header, not before the stack
             // itself.
             Set_Field(l[1], 3, "200");
             return 1;
         },
         "the component free stack is 200 deep; it holds at most 100."},
        {"a record whose slot 2 names another segment", "rung",
         [](Lines& l, const Starts& s) {
             Set_Field(l[at(s[3] + 6)], 4, "3");
             // The record was changed but the segment's line is named: the mismatch shows only
             // when record 6 is looked up from the segment table.
             return s[5] + 2;
         },
         "segment 2 refers to record 6, whose slot 2 names segment 3."},
        {"a record whose slot 2 names a segment, owned by a component", "rung",
         [](Lines& l, const Starts& s) {
             // Record 5 is in use, but it belongs to segment 1; being in use is not enough for a
             // component to refer to it.
             Set_Field(l[at(s[7] + 1)], 2, "5");
             return s[7] + 1;
         },
         "component 1 refers to record 5, whose slot 2 names segment 1."},
        {"a free stack naming an index in use", "lamps_motor",
         [](Lines& l, const Starts& s) {
             l[at(s[8])] = "1";
             return s[8];
         },
         "the component free stack names component 1, which is in use."},
        {"a free stack naming an index twice", "lamps_motor",
         [](Lines& l, const Starts& s) {
             // The first entry of this stack is already 1, so the second line is the repeat and is
             // the one named.
             l[at(s[6] + 1)] = "1";
             return s[6] + 1;
         },
         "the segment free stack names segment 1 twice.",
         "boş tel parçası yığını: 1 numaralı tel parçası iki kez yazılı."},
        {"a component type of 11", "rung",
         [](Lines& l, const Starts& s) {
             Set_Field(l[at(s[7] + 1)], 4, "11");
             return s[7] + 1;
         },
         "component 1 has type 11; types are 1 to 10."},
        {"a lamp colour of 9", "lamps_motor",
         [](Lines& l, const Starts& s) {
             // The fifth entry is component 7: a table lists the indexes in use, which may have
             // gaps.
             Set_Field(l[at(s[7] + 5)], 11, "9");
             return s[7] + 5;
         },
         "lamp 7 has colour 9; colours are 0 to 6."},
        {"a motor circuit of 12", "rung",
         [](Lines& l, const Starts& s) {
             Set_Field(l[at(s[15])], 1, "12");
             return s[15];
         },
         "there is no motor circuit 12; the circuits are 0 to 9."},
        {"a junction with 101 segments", "rung",
         [](Lines& l, const Starts& s) {
             Set_Field(l[at(s[9] + 1)], 2, "101");
             return s[9] + 1;
         },
         "junction 1 lists 101 segments; a junction holds 1 to 100."},
        {"a component listed twice", "rung",
         [](Lines& l, const Starts& s) {
             // insert may take an element of the same vector. The copy pushes the original down,
             // and the message names the second of the two, s[7] + 2.
             l.insert(l.begin() + s[7] + 1, l[at(s[7] + 1)]);
             l[at(s[7])] = "5";
             return s[7] + 2;
         },
         "component 1 is listed twice."},
        {"more components than the table holds", "rung",
         [](Lines& l, const Starts& s) {
             l[at(s[7])] = "150";
             return s[7];
         },
         "150 components are listed; at most 100 fit."},
        {"a string left open", "rung",
         [](Lines& l, const Starts& s) {
             // The string takes in K1 and the comma and closes at the next quote. A second quote
             // follows where a comma or the line's end must come, so a doubled quote is no way to
             // write one.
             l[at(s[15])] = "0,24,1.6,\"K1,\"\",\"\"";
             return s[15];
         },
         "unexpected text after a string."},
        {"a quote never closed", "rung",
         [](Lines& l, const Starts&) {
             l.back() = "\"K1";
             return static_cast<int>(l.size()) - 1;
         },
         "a string has no closing quote."},
        {"a junction listing a segment not in use", "rung",
         [](Lines& l, const Starts& s) {
             // A junction list line holds the junction, the position counted from 0 and the
             // segment.
             Set_Field(l[at(s[11] + 2)], 3, "999");
             return s[11] + 2;
         },
         "junction 1, position 1 names segment 999, which is not in use."},
        {"a junction position listed twice", "rung",
         [](Lines& l, const Starts& s) {
             l.insert(l.begin() + s[11] + 3, l[at(s[11] + 2)]); // junction 1, position 1
             l[at(s[11])] = "9";
             return s[11] + 3;
         },
         "junction 1, position 1 is listed twice."},
        {"a rail position listed twice", "rung",
         [](Lines& l, const Starts& s) {
             l.insert(l.begin() + s[13] + 1, l[at(s[13] + 1)]);
             l[at(s[13])] = "2";
             return s[13] + 2;
         },
         "the right rail list's position 0 is listed twice."},
        {"a junction list without one of its positions", "rung",
         [](Lines& l, const Starts& s) {
             l.erase(l.begin() + s[11] + 3); // junction 1, position 2
             l[at(s[11])] = "7";
             // The gap is found from the junction's own line, which says 3 segments: positions 0
             // and 1 are there and 2 is not. That line stands before the removed one and keeps its
             // number.
             return s[9] + 1;
         },
         "junction 1 lists 3 segments, but its list has no position 2."},
        {"a quote inside a field that is not a string", "rung",
         [](Lines& l, const Starts&) {
             l.back() = "K\"1";
             return static_cast<int>(l.size()) - 1;
         },
         "a field holds a quote but does not begin with one."},
        {"more coil names than components", "rung",
         [](Lines& l, const Starts&) {
             // The file already ends with a coil name, so the hundred added here go past the
             // limit.
             for (int n = 0; n < 100; ++n)
                 l.push_back("\"K1\"");
             return static_cast<int>(l.size()) - 1;
         },
         "more than 100 coil names are listed; at most 100 fit."},
        {"neither layout", "rung",
         [](Lines& l, const Starts&) {
             l = {"Hello", "world"};
             return 0;
         },
         "this is not a circuit file: it begins with neither the stamp nor a header."},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.what);
        Lines lines = test::Split_Lines(Read_Bytes(Golden_Path(c.fixture)));
        int line = c.edit(lines, test::Section_Starts(lines));
        Expect_Refused(test::Join_Lines(lines),
                       "line " + std::to_string(line + 1) + ": " + c.message);
        Expect_Refused_In_Turkish(test::Join_Lines(lines),
                                  c.turkish ? std::to_string(line + 1) + ". satır: " + c.turkish
                                            : "");
    }
    // With no bytes there is no line to name, so the message has no number.
    Expect_Refused("", "the file is empty.");
    Expect_Refused_In_Turkish("", "dosya boş.");
}

TEST(CircuitFileRefused, OpenFilePathShowsTheProblemInAMessageBox) {
    OpenDocument doc;
    test::TempDir dir;
    test::Write_Bytes(dir.path("broken.trv"), "\"-\",\"stamp\"\r\n1,2,3\r\n");
    doc.s.desk.answers = {kAnswerNo, kAnswerNo};
    auto before = doc.snapshot();
    Open_File_Path(doc.s.w, dir.path("broken.trv"));
    ASSERT_EQ(doc.s.desk.messages.size(), 1u);
    EXPECT_EQ(doc.s.desk.messages[0].text, "Cannot open \"" + dir.path("broken.trv") +
                                               "\": line 3: the file ends in the header.");
    EXPECT_EQ(doc.s.desk.messages[0].title, "Veltro");
    EXPECT_TRUE(doc.snapshot() == before);

    Open_File_Path(doc.s.w, dir.path("missing.trv"));
    ASSERT_EQ(doc.s.desk.messages.size(), 2u);
    EXPECT_EQ(doc.s.desk.messages[1].text,
              "Cannot open \"" + dir.path("missing.trv") + "\": No such file or directory.");

    // In the Turkish interface the frame, the system's reason and what is
    // wrong inside the file are Turkish.
    doc.s.w.cur_lang = 1;
    doc.s.desk.answers = {kAnswerNo, kAnswerNo};
    Open_File_Path(doc.s.w, dir.path("missing.trv"));
    Open_File_Path(doc.s.w, dir.path("broken.trv"));
    ASSERT_EQ(doc.s.desk.messages.size(), 4u);
    EXPECT_EQ(doc.s.desk.messages[2].text,
              "\"" + dir.path("missing.trv") + "\" açılamıyor: Böyle bir dosya ya da klasör yok.");
    EXPECT_EQ(doc.s.desk.messages[3].text,
              "\"" + dir.path("broken.trv") +
                  "\" açılamıyor: 3. satır: dosya, başlık bölümünde bitiyor.");
    EXPECT_TRUE(doc.snapshot() == before);
}

// A whole-number field with a fraction is read as the nearest integer, halves
// to the even neighbour.
TEST(CircuitFileAccepted, FractionsInWholeNumberFieldsRoundHalvesToEven) {
    Lines lines = test::Split_Lines(Read_Bytes(Golden_Path("rung")));
    Starts s = test::Section_Starts(lines);
    Set_Field(lines[1], 6, "10.5");            // rung_y_max
    // 1.6 becomes 2, the component kind; cutting the fraction off would give 1.
    Set_Field(lines[at(s[3] + 1)], 5, "1.6");  // record 1's slot 2 kind
    // 4.5 goes down to 4 and 3.5 goes up to 4: the same result from both sides tells
    // halves-to-even from rounding halves in one direction.
    Set_Field(lines[at(s[7] + 1)], 5, "4.5");  // S0's image left
    Set_Field(lines[at(s[7] + 1)], 6, "3.5");  // and top
    Set_Field(lines[at(s[7] + 2)], 2, "2.49"); // S1's record
    Started fresh;
    ASSERT_EQ(Load_Circuit_Bytes(fresh.w, test::Join_Lines(lines), "f.trv"), std::nullopt);
    EXPECT_EQ(fresh.w.ed.rung_y_max, 10);
    EXPECT_EQ(fresh.w.c.eleman[1].slot2.kindInt(), kKindComponent);
    EXPECT_EQ(fresh.w.c.k[1].Left, 4);
    EXPECT_EQ(fresh.w.c.k[1].Top, 4);
    EXPECT_EQ(fresh.w.c.k_eleman[2], 2);
}

// Names holding the bytes Windows-1254 leaves undefined come back unchanged.
TEST(CircuitFileAccepted, UndefinedBytesSurviveOpenAndSave) {
    Lines lines = test::Split_Lines(Read_Bytes(Golden_Path("rung")));
    Starts s = test::Section_Starts(lines);
    // Field 8 of a component line and the last line are strings, so the bytes go through both the
    // component table and the coil names.
    Set_Field(lines[at(s[7] + 3)], 8, "\"K\x81\x8D\x8E\x8F\"");
    lines.back() = "\"K\x90\x9D\x9E\"";
    const std::string file = test::Join_Lines(lines);
    Started fresh;
    ASSERT_EQ(Load_Circuit_Bytes(fresh.w, file, "u.trv"), std::nullopt);
    EXPECT_EQ(Write_Circuit_Text(fresh.w), file);
}

// Earlier releases could leave links that are not mutual; such files open so
// that their owners can repair them.
TEST(CircuitFileAccepted, OneSidedLinksAndReferencesToObjectsNotInUse) {
    Lines lines = test::Split_Lines(Read_Bytes(Golden_Path("rung")));
    Starts s = test::Section_Starts(lines);
    Set_Field(lines[at(s[3] + 5)], 2, "2");  // segment 1 ends on component 2, which names others
    // Junction 50 is within the table though not in use; a slot's number is checked for range, as
    // 500 was above, and not for use.
    Set_Field(lines[at(s[3] + 6)], 6, "50"); // segment 2 starts on junction 50, not in use
    Set_Field(lines[at(s[3] + 6)], 7, "3");
    // Segment 9 must be one in use, since a list naming one that is not, such as 999, is refused.
    Set_Field(lines[at(s[11] + 1)], 3, "9"); // junction 1 lists segment 9, which does not name it
    Started fresh;
    ASSERT_EQ(Load_Circuit_Bytes(fresh.w, test::Join_Lines(lines), "old.trv"), std::nullopt);
    const Eleman& e = fresh.w.c.eleman[5];
    // The links stay as the file has them; loading does not make them mutual.
    EXPECT_EQ(e.slot3, (EndRef{2, kKindComponent}));
    EXPECT_EQ(fresh.w.c.nd_lines[1].lines[0], 9);
    EXPECT_EQ(fresh.w.ui.Caption, "Veltro 1.0 - old.trv");
}

} // namespace
} // namespace veltro
