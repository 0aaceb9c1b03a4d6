/*
 * Writes hidden faults and the password lock as one hex string and reads them back. Seal_Faults
 * builds plain lines, a header, the lock if there is one, then one line per fault, and combines
 * each byte with the next one of a Scrambler; Open_Faults undoes this with a new Scrambler and
 * hands the text to Read_Plain, which checks it. Both start the keystream afresh, so byte n meets
 * the same key byte each way. Errors come back as text, nullopt meaning success.
 */
#include "model/fault_section.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "model/circuit_file_number.h"
#include "model/circuit_records.h"

namespace veltro {

namespace {

constexpr std::string_view kHeader = "VF1";
constexpr char kHex[] = "0123456789abcdef";

// A fixed keystream: the same file always scrambles to the same bytes.
class Scrambler {
  public:
    unsigned char next() {
        // Each step can be undone, so a state that starts nonzero never becomes 0, where it would
        // stick and leave the text unscrambled.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<unsigned char>(state_ >> 11);
    }

  private:
    std::uint32_t state_ = 0x5eed7a11u;
};

int Hex_Digit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return -1;
}

bool Part_Fits(FaultKind kind, int part) {
    switch (kind) {
    case FaultKind::WireBroken:
        return part >= 1 && part < kTablePositions;
    case FaultKind::PhaseLost:
        return part >= 1 && part <= 3;
    default:
        return part >= 1 && part <= kMaxComponents;
    }
}

std::optional<std::string> Read_Plain(const std::string& plain, HiddenFaults& faults,
                                      std::string& lock) {
    std::istringstream in(plain);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return "its first line is no known layout";
    // Gathered apart and moved out only at the end, so a refused text leaves the caller's faults
    // and lock untouched.
    HiddenFaults read;
    std::string read_lock;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "lock") {
            words >> read_lock;
            continue;
        }
        const auto kind = Fault_Kind_Of(word);
        HiddenFault f;
        std::string rest;
        // Exactly three words are allowed: a missing number or a fourth word refuses the whole
        // section.
        if (!kind || !(words >> f.part >> f.seconds) || (words >> rest))
            return "a fault is unreadable";
        f.kind = *kind;
        if (!Part_Fits(f.kind, f.part) || !std::isfinite(f.seconds) || f.seconds < 0 ||
            f.seconds > 32767)
            return std::string("a fault of kind ") + Fault_Kind_Word(f.kind) +
                   " names a part or time out of range";
        read.push_back(f);
    }
    faults = std::move(read);
    lock = std::move(read_lock);
    return std::nullopt;
}

} // namespace

std::string Seal_Faults(const HiddenFaults& faults, const std::string& lock) {
    std::string plain(kHeader);
    plain += "\n";
    if (!lock.empty()) plain += "lock " + lock + "\n";
    for (const HiddenFault& f : faults)
        plain += std::string(Fault_Kind_Word(f.kind)) + " " + std::to_string(f.part) + " " +
                 Format_Real(f.seconds) + "\n";
    Scrambler key;
    std::string sealed;
    sealed.reserve(plain.size() * 2);
    for (char ch : plain) {
        const auto b = static_cast<unsigned char>(static_cast<unsigned char>(ch) ^ key.next());
        sealed += kHex[b >> 4];
        sealed += kHex[b & 15];
    }
    return sealed;
}

std::optional<std::string> Open_Faults(std::string_view sealed, HiddenFaults& faults,
                                       std::string& lock) {
    // Two digits make one byte, and the loop reads sealed[i + 1], which an odd length would put
    // past the end.
    if (sealed.size() % 2 != 0) return "the hidden faults are cut short";
    Scrambler key;
    std::string plain;
    plain.reserve(sealed.size() / 2);
    for (std::size_t i = 0; i < sealed.size(); i += 2) {
        const int hi = Hex_Digit(sealed[i]), lo = Hex_Digit(sealed[i + 1]);
        if (hi < 0 || lo < 0) return "the hidden faults hold a character that does not belong";
        // Digits a and 3 give 10 * 16 + 3 = 163 before the key byte is taken off.
        plain += static_cast<char>(static_cast<unsigned char>(hi * 16 + lo) ^ key.next());
    }
    if (auto why = Read_Plain(plain, faults, lock)) return "the hidden faults: " + *why;
    return std::nullopt;
}

} // namespace veltro
