// Fingerprints decide what the screen repaints: a change that leaves the
// fingerprint as it was would leave a stale picture.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/look_hash.h"

namespace veltro {
namespace {

TEST(LookHash, EveryFieldThatShowsChangesTheLook) {
    // The four coordinates all differ, so swapping two of them is a real change and shows that the
    // order of fields counts, not just their values.
    const LineCtl line{1, 2, 3, 4, colors::kBlack, 1, LineStyle::Solid, true};
    const std::vector<std::function<void(LineCtl&)>> line_edits = {
        [](LineCtl& l) { l.X1 += 0.5f; },
        [](LineCtl& l) { l.Y2 = -l.Y2; },
        [](LineCtl& l) { l.BorderColor = colors::kWhite; },
        [](LineCtl& l) { l.BorderWidth = 2; },
        [](LineCtl& l) { l.BorderStyle = LineStyle::Dot; },
        [](LineCtl& l) { l.Visible = false; },
        [](LineCtl& l) { std::swap(l.X1, l.Y1); },
    };
    for (std::size_t n = 0; n < line_edits.size(); ++n) {
        // Each edit starts from a fresh copy, so edits cannot add up or hide one another.
        LineCtl changed = line;
        line_edits[n](changed);
        EXPECT_NE(Look_Of(changed), Look_Of(line)) << "line edit " << n;
    }
    LabelCtl label;
    label.Caption = "K1";
    // Appending a zero byte changes nothing but the length if short text is padded with zeros. The
    // last two edits count on the defaults: BackTransparent must start true and Width non-zero.
    const std::vector<std::function<void(LabelCtl&)>> label_edits = {
        [](LabelCtl& l) { l.Caption = "K2"; },
        [](LabelCtl& l) { l.Caption += '\0'; },
        [](LabelCtl& l) { l.Caption.clear(); },
        [](LabelCtl& l) { l.Caption = "K1234567890"; }, // past one word
        [](LabelCtl& l) { l.BackTransparent = false; },
        [](LabelCtl& l) { l.Width *= 2; },
    };
    for (std::size_t n = 0; n < label_edits.size(); ++n) {
        LabelCtl changed = label;
        label_edits[n](changed);
        EXPECT_NE(Look_Of(changed), Look_Of(label)) << "label edit " << n;
    }
    EXPECT_EQ(Look_Of(line), Look_Of(LineCtl(line))) << "the same look, the same fingerprint";
}

TEST(LookHash, TextsAreTakenWithTheirBounds) {
    const auto two = [](const std::string& a, const std::string& b) {
        return LookHash().add(a).add(b).value();
    };
    // Both pairs join to "abc"; without the lengths or bounds mixed in, they would look alike.
    EXPECT_NE(two("ab", "c"), two("a", "bc"));
    EXPECT_NE(two("abcdefgh", ""), two("", "abcdefgh"));
    EXPECT_NE(two("abcdefghi", "j"), two("abcdefgh", "ij"));
}

// Two top bits flipped in neighbouring words must not cancel each other.
TEST(LookHash, ChangesInTwoWordsDoNotCancel) {
    const std::uint64_t top = std::uint64_t{1} << 63;
    for (std::uint64_t bit : {top, std::uint64_t{1}, std::uint64_t{1} << 31}) {
        const auto look = [](std::uint64_t a, std::uint64_t b) {
            return LookHash().add(a).add(b).value();
        };
        // Plain XOR would give bit ^ bit = 0, the same as two zero words. Multiplying by an odd
        // number does not help the top bit, since 2^63 times any odd number is still 2^63 modulo
        // 2^64.
        EXPECT_NE(look(0, 0), look(bit, bit)) << bit;
    }
}

} // namespace
} // namespace veltro
