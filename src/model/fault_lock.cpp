/*
 * Turns a password into a lock text and checks a password against one. Make_Fault_Lock joins
 * version, rounds, salt and hash with '$'; Fault_Lock_Opens splits them again, derives a hash from
 * the password with the stored salt and rounds, and compares. The rounds travel in the lock, so
 * locks made with another count, up to kMostRounds, still open.
 */
#include "model/fault_lock.h"

#include <random>
#include <vector>

#include "model/sha256.h"

namespace veltro {

namespace {

constexpr std::string_view kVersion = "v1";
constexpr std::size_t kHashBytes = 32;
// A lock read from a file is refused beyond this, so that a damaged one
// cannot make the check run for minutes.
constexpr int kMostRounds = 1000000;

std::vector<std::string_view> Fields(std::string_view s) {
    std::vector<std::string_view> out;
    for (;;) {
        const auto at = s.find('$');
        out.push_back(s.substr(0, at));
        if (at == std::string_view::npos) return out;
        s.remove_prefix(at + 1);
    }
}

bool Rounds_Of(std::string_view text, int& rounds) {
    // Seven digits are enough for kMostRounds and keep std::stoi from overflowing; a sign or a
    // space is refused as well.
    if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != text.npos)
        return false;
    rounds = std::stoi(std::string(text));
    return rounds >= 1 && rounds <= kMostRounds;
}

bool Same_In_Constant_Time(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

std::string New_Lock_Salt() {
    std::random_device device;
    std::string salt;
    while (salt.size() < kLockSaltBytes) {
        // Each draw gives four bytes, lowest first, so 16 bytes take four draws.
        const unsigned value = device();
        for (int b = 0; b < 4 && salt.size() < kLockSaltBytes; ++b)
            salt.push_back(static_cast<char>((value >> (8 * b)) & 0xff));
    }
    return salt;
}

std::string Make_Fault_Lock(std::string_view password, std::string_view salt, int rounds) {
    return std::string(kVersion) + "$" + std::to_string(rounds) + "$" + To_Hex(salt) + "$" +
           To_Hex(Pbkdf2_Sha256(password, salt, rounds, kHashBytes));
}

bool Fault_Lock_Opens(std::string_view lock, std::string_view password) {
    const auto fields = Fields(lock);
    if (fields.size() != 4 || fields[0] != kVersion) return false;
    int rounds = 0;
    std::string salt, hash;
    // The fields are checked before the slow hash runs, and the stored hash must have the length
    // that is asked of Pbkdf2_Sha256 below.
    if (!Rounds_Of(fields[1], rounds) || !From_Hex(fields[2], salt) || !From_Hex(fields[3], hash) ||
        hash.size() != kHashBytes)
        return false;
    return Same_In_Constant_Time(Pbkdf2_Sha256(password, salt, rounds, kHashBytes), hash);
}

} // namespace veltro
