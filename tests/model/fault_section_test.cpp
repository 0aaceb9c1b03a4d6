/*
 * Checks how hidden faults and their lock travel in a circuit file as a sealed section after the
 * ordinary text. Lesson writes one circuit twice, without and with faults, so the length of the
 * plain text marks where the section starts. The tests use that offset to look for readable words
 * and to damage chosen characters. A refused file must leave the open circuit as it was.
 */
#include <gtest/gtest.h>

#include "app/document_commands.h"
#include "circuit_fixtures.h"
#include "model/circuit_file_reader.h"
#include "model/circuit_file_writer.h"
#include "model/fault_section.h"
#include "support/bench_fixture.h"

namespace veltro {
namespace {

using test::Read_Bytes;
using test::Started;

const std::string kSealIn = std::string(VELTRO_EXAMPLES) + "/seal-in.trv";

// RelayTime is the one entry with a non-zero third value, so the round trip also covers a
// fraction. PhaseLost 3 is accepted here, while 4 is refused in the last test.
const HiddenFaults kFaults{{FaultKind::WireBroken, 7, 0},
                           {FaultKind::CoilOpen, 3, 0},
                           {FaultKind::RelayTime, 5, 2.5},
                           {FaultKind::PhaseLost, 3, 0}};
const std::string kLock = "pbkdf2-sha256:100000:00ff:abcd";

// The order in the constructor matters: plain has to be written before the faults and the lock are
// set, or both texts would hold the section. EXPECT is used because ASSERT returns from the
// function, which a constructor does not allow.
struct Lesson {
    Started s;
    std::string plain, with_faults;
    Lesson() {
        EXPECT_EQ(Load_Circuit_File(s.w, kSealIn), std::nullopt);
        plain = Write_Circuit_Text(s.w);
        s.w.c.hidden_faults = kFaults;
        s.w.c.fault_lock = kLock;
        with_faults = Write_Circuit_Text(s.w);
    }
};

TEST(FaultSection, AFileWithFaultsOpensWithThemAndSavesTheSameBytes) {
    Lesson l;
    // The section only follows what the file held before.
    ASSERT_EQ(l.with_faults.compare(0, l.plain.size(), l.plain), 0);
    test::TempDir dir;
    test::Write_Bytes(dir.path("lesson.trv"), l.with_faults);
    Started opened;
    ASSERT_EQ(Load_Circuit_File(opened.w, dir.path("lesson.trv")), std::nullopt);
    EXPECT_EQ(opened.w.c.hidden_faults, kFaults);
    EXPECT_EQ(opened.w.c.fault_lock, kLock);
    // Equal bytes also require that sealing the same faults gives the same text each time; a fresh
    // random value per write would fail here.
    EXPECT_EQ(Write_Circuit_Text(opened.w), l.with_faults);
    // Opening another file forgets them.
    ASSERT_EQ(Load_Circuit_File(opened.w, kSealIn), std::nullopt);
    EXPECT_TRUE(opened.w.c.hidden_faults.empty());
    EXPECT_TRUE(opened.w.c.fault_lock.empty());
}

TEST(FaultSection, NoFaultNorLockIsReadableInTheFile) {
    Lesson l;
    const std::string section = l.with_faults.substr(l.plain.size());
    for (const char* word : {"wire", "coil", "relay", "phase", "open", "pbkdf2", "100000", "abcd"})
        EXPECT_EQ(section.find(word), std::string::npos) << word << " in " << section;
}

TEST(FaultSection, ADamagedSectionIsRefusedAndTheDocumentStays) {
    Lesson l;
    const std::size_t at = l.plain.size();
    std::string flipped = l.with_faults;
    const std::size_t digit = flipped.find(',', at) + 3; // inside the sealed field
    // Both branches change the character and leave a valid hex digit, so reading the digits
    // succeeds and only a check of what they hold can refuse the file.
    flipped[digit] = flipped[digit] == 'a' ? 'b' : 'a';
    std::string foreign = l.with_faults;
    foreign[digit] = 'x';
    std::string cut = l.with_faults;
    // Taking out a single character leaves an odd number of digits, which cannot pair up into
    // bytes.
    cut.erase(cut.size() - 4, 1);
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"a changed digit", flipped, "the hidden faults"},
        {"a foreign character", foreign, "does not belong"},
        {"an odd length", cut, "cut short"},
        {"a line after it", l.with_faults + "\"K9\"\r\n", "must end the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CircuitFileData d;
        const auto error = Read_Circuit_Text(c.bytes, d);
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->text.find(c.reason), std::string::npos) << error->text;
        test::TempDir dir;
        test::Write_Bytes(dir.path("bad.trv"), c.bytes);
        Started s;
        ASSERT_EQ(Load_Circuit_File(s.w, kSealIn), std::nullopt);
        // The circuit's text is taken before the failed load and compared after it, so a reader
        // that filled the document before finding the damage would show up.
        const std::string before = Write_Circuit_Text(s.w);
        EXPECT_NE(Load_Circuit_File(s.w, dir.path("bad.trv")), std::nullopt);
        EXPECT_EQ(Write_Circuit_Text(s.w), before);
    }
}

TEST(FaultSection, SealedFieldsRefuseWhatNoFaultCanBe) {
    HiddenFaults faults;
    std::string lock;
    const HiddenFaults wrong[] = {
        {{FaultKind::PhaseLost, 4, 0}},
        {{FaultKind::CoilOpen, kMaxComponents + 1, 0}},
        {{FaultKind::RelayTime, 5, -1}},
    };
    // Seal_Faults takes these impossible values as they are; the refusal has to come from
    // Open_Faults.
    for (const HiddenFaults& w : wrong)
        EXPECT_NE(Open_Faults(Seal_Faults(w, ""), faults, lock), std::nullopt);
    ASSERT_EQ(Open_Faults(Seal_Faults(kFaults, kLock), faults, lock), std::nullopt);
    EXPECT_EQ(faults, kFaults);
}

} // namespace
} // namespace veltro
