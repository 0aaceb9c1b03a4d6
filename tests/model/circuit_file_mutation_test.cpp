// Seeded mutations of the golden files: byte changes, truncations, number
// swaps and line edits. The reader must never crash or hang; what it refuses
// leaves the open document alone, and what it accepts can be saved, read
// back to the same bytes, and compiled. Runs under the sanitizers in CI.

#include <gtest/gtest.h>

#include <random>

#include "app/document_commands.h"
#include "app/run_stop.h"
#include "circuit_fixtures.h"
#include "model/circuit_file_writer.h"
#include "support/bench_fixture.h"

namespace veltro {
namespace {

using Rng = std::mt19937;

// An empty range gives 0 without drawing a number, which avoids a division by zero. The caller
// must not use that 0 as an index into something empty.
std::size_t pick(Rng& rng, std::size_t n) {
    return n == 0 ? 0 : rng() % n;
}

// Replaces one run of digits, found as a start and a length. Signs and points are not part of a
// run: "12.5" holds the runs "12" and "5", so a swap can yield "-1.5" or "12.x". Digits inside
// quoted text count too.
std::string Swap_Number(std::string text, Rng& rng) {
    static const char* const kNumbers[] = {"0",      "1",     "-1",  "2",   "3",   "5",     "6",
                                           "7",      "10",    "99",  "100", "101", "32767", "32768",
                                           "-32768", "40000", "2.5", ".5",  "",    "x"};
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            ++j;
        runs.emplace_back(i, j - i);
        i = j;
    }
    if (runs.empty()) return text;
    auto [pos, len] = runs[pick(rng, runs.size())];
    return text.replace(pos, len, kNumbers[pick(rng, std::size(kNumbers))]);
}

std::string Edit_Lines(const std::string& text, Rng& rng) {
    auto lines = test::Split_Lines(text);
    if (lines.size() < 2) return text;
    // Both picks may name the same line, in which case the swap changes nothing.
    std::size_t a = pick(rng, lines.size()), b = pick(rng, lines.size());
    switch (rng() % 3) {
    case 0:
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(a));
        break;
    case 1:
        // Inserting an element of the same vector is allowed; the library copes with the reference
        // moving.
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(a), lines[b]);
        break;
    default:
        std::swap(lines[a], lines[b]);
        break;
    }
    return test::Join_Lines(lines);
}

std::string Mutate(std::string text, Rng& rng) {
    static const char kBytes[] = ",\"\r\n-. 0123456789\xFE\x81";
    switch (rng() % 4) {
    case 0:
        for (int n = 1 + static_cast<int>(rng() % 4); n > 0 && !text.empty(); --n) {
            // Half of the new bytes are arbitrary, the other half come from the list above. The
            // size is reduced by one to leave out the terminating zero.
            char b =
                rng() % 2 ? static_cast<char>(rng() & 0xFF) : kBytes[pick(rng, sizeof kBytes - 1)];
            text[pick(rng, text.size())] = b;
        }
        return text;
    case 1:
        // The length picked is below the full size, so at least one byte is cut from any text that
        // has one.
        return text.substr(0, pick(rng, text.size()));
    case 2:
        // The second swap searches the already changed text and may hit the number just put in.
        return Swap_Number(Swap_Number(std::move(text), rng), rng);
    default:
        return Edit_Lines(text, rng);
    }
}

TEST(CircuitFileMutation, NoMutantCrashesAndEveryAcceptedOneSavesAndCompiles) {
    std::vector<std::string> seeds;
    for (const auto& name : test::Fixture_Names())
        seeds.push_back(test::Read_Bytes(test::Golden_Path(name)));
    // One document takes all mutants in turn, so a refusal is checked against whatever was
    // accepted last. It starts with a real circuit to give the first refusal something to damage.
    test::Started doc, copy;
    ASSERT_EQ(Load_Circuit_File(doc.w, test::Golden_Path("jog_timer")), std::nullopt);

    // The fixed seed and the plain remainders make a mutant's number name the same text on each
    // run with the same golden files.
    Rng rng(20261218);
    int accepted = 0, refused = 0;
    for (int n = 0; n < 4000; ++n) {
        std::string mutant = Mutate(seeds[pick(rng, seeds.size())], rng);
        SCOPED_TRACE("mutant " + std::to_string(n) + ":\n" + mutant);
        const std::string before = Write_Circuit_Text(doc.w);
        // A returned value is the reason for refusal.
        if (Load_Circuit_Bytes(doc.w, mutant, "m.trv")) {
            ++refused;
            ASSERT_EQ(Write_Circuit_Text(doc.w), before);
            continue;
        }
        ++accepted;
        const std::string saved = Write_Circuit_Text(doc.w);
        ASSERT_EQ(Load_Circuit_Bytes(copy.w, saved, "m.trv"), std::nullopt) << saved;
        // The saved text is compared with its own second save, not with the mutant, which may
        // spell the same circuit differently.
        ASSERT_EQ(Write_Circuit_Text(copy.w), saved);
        // The first press may start a run or be turned down. The second is made only if a run is
        // on, to stop it before the next mutant.
        Button_Run(doc.w);
        if (doc.w.running != 0) Button_Run(doc.w);
    }
    // Both outcomes must be exercised for the test to mean anything.
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 100);
}

} // namespace
} // namespace veltro
