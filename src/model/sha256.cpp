/*
 * Input bytes collect in a 64-byte block; each full block is folded into eight 32-bit words, and a
 * padded last block yields the 32-byte digest. The HMAC runs that hash twice, PBKDF2 repeats the
 * HMAC, and the hex pair turns raw bytes into text and back. Running state lives in a Sha256State
 * local to each call, so calls share only constants.
 */
#include "model/sha256.h"

#include <cstring>

namespace veltro {

namespace {

constexpr std::array<std::uint32_t, 64> kRound{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::size_t kBlock = 64;

// n must lie between 1 and 31: a shift by 32 is undefined for a 32-bit value.
std::uint32_t Rotr(std::uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

// One object serves one message: any number of add() calls, then finish() once. Finishing leaves
// the padding mixed into h_ and does not reset it.
class Sha256State {
  public:
    // Between calls fill_ stays below 64, because a full block is compressed at once. Splitting
    // the data over several calls gives the same digest as one call.
    void add(std::string_view data) {
        for (char ch : data) {
            block_[fill_++] = static_cast<std::uint8_t>(ch);
            if (fill_ == kBlock) {
                compress();
                fill_ = 0;
            }
        }
        bits_ += static_cast<std::uint64_t>(data.size()) * 8;
    }

    Sha256Digest finish() {
        const std::uint64_t bits = bits_;
        block_[fill_++] = 0x80;
        // The length needs the last 8 bytes of a block. A 55-byte tail plus the 0x80 marker fills
        // 56 and still fits; a 56-byte tail makes 57, so this block is zero-filled and compressed,
        // and the length goes into another one.
        if (fill_ > kBlock - 8) {
            std::memset(block_.data() + fill_, 0, kBlock - fill_);
            compress();
            fill_ = 0;
        }
        std::memset(block_.data() + fill_, 0, kBlock - 8 - fill_);
        // The bit count is stored with its highest byte first. For "abc" it is 24, so byte 63 is
        // 24 and bytes 56 to 62 are zero.
        for (int i = 0; i < 8; ++i)
            block_[kBlock - 1 - static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(bits >> (8 * i));
        compress();
        Sha256Digest out{};
        for (std::size_t i = 0; i < 8; ++i)
            for (std::size_t b = 0; b < 4; ++b)
                out[i * 4 + b] = static_cast<std::uint8_t>(h_[i] >> (24 - 8 * b));
        return out;
    }

  private:
    void compress() {
        std::array<std::uint32_t, 64> m{};
        for (std::size_t i = 0; i < 16; ++i)
            m[i] = static_cast<std::uint32_t>(block_[i * 4]) << 24 |
                   static_cast<std::uint32_t>(block_[i * 4 + 1]) << 16 |
                   static_cast<std::uint32_t>(block_[i * 4 + 2]) << 8 | block_[i * 4 + 3];
        // Each later word depends on words 2, 7, 15 and 16 places back, so the schedule must be
        // filled in rising order. Sums wrap modulo 2^32, as the algorithm requires.
        for (std::size_t i = 16; i < 64; ++i) {
            const std::uint32_t s0 = Rotr(m[i - 15], 7) ^ Rotr(m[i - 15], 18) ^ (m[i - 15] >> 3);
            const std::uint32_t s1 = Rotr(m[i - 2], 17) ^ Rotr(m[i - 2], 19) ^ (m[i - 2] >> 10);
            m[i] = m[i - 16] + s0 + m[i - 7] + s1;
        }
        std::array<std::uint32_t, 8> v = h_;
        for (std::size_t i = 0; i < 64; ++i) {
            const std::uint32_t s1 = Rotr(v[4], 6) ^ Rotr(v[4], 11) ^ Rotr(v[4], 25);
            const std::uint32_t ch = (v[4] & v[5]) ^ (~v[4] & v[6]);
            const std::uint32_t t1 = v[7] + s1 + ch + kRound[i] + m[i];
            const std::uint32_t s0 = Rotr(v[0], 2) ^ Rotr(v[0], 13) ^ Rotr(v[0], 22);
            const std::uint32_t maj = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
            const std::uint32_t t2 = s0 + maj;
            // The right side is built completely from the old v before it is assigned, so the
            // shift by one place needs no temporary copies.
            v = {t1 + t2, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
        }
        for (std::size_t i = 0; i < 8; ++i)
            h_[i] += v[i];
    }

    std::array<std::uint32_t, 8> h_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                    0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<std::uint8_t, kBlock> block_{};
    std::size_t fill_ = 0;
    std::uint64_t bits_ = 0;
};

// The view points into d and is valid only while that digest lives. A temporary digest is fine
// within one full expression, as in the calls below.
std::string_view View(const Sha256Digest& d) {
    return {reinterpret_cast<const char*>(d.data()), d.size()};
}

} // namespace

Sha256Digest Sha256(std::string_view data) {
    Sha256State s;
    s.add(data);
    return s.finish();
}

Sha256Digest Hmac_Sha256(std::string_view key, std::string_view message) {
    std::string k(key);
    // A key of exactly 64 bytes is used as it is; a longer one becomes its 32-byte digest. Either
    // way the result is then zero-padded to one block.
    if (k.size() > kBlock) k = std::string(View(Sha256(k)));
    k.resize(kBlock, '\0');
    std::string inner = k, outer = k;
    for (std::size_t i = 0; i < kBlock; ++i) {
        inner[i] = static_cast<char>(inner[i] ^ 0x36);
        outer[i] = static_cast<char>(outer[i] ^ 0x5c);
    }
    Sha256State in;
    in.add(inner);
    in.add(message);
    const Sha256Digest inner_hash = in.finish();
    Sha256State out;
    out.add(outer);
    out.add(View(inner_hash));
    return out.finish();
}

// Each output block supplies 32 bytes: for a length of 40, block 1 gives 32 and block 2 the
// remaining 8. A length of 0 gives an empty string.
std::string Pbkdf2_Sha256(std::string_view password, std::string_view salt, int iterations,
                          std::size_t length) {
    std::string out;
    for (std::uint32_t block = 1; out.size() < length; ++block) {
        std::string first(salt);
        for (int shift = 24; shift >= 0; shift -= 8)
            first.push_back(static_cast<char>((block >> shift) & 0xff));
        Sha256Digest u = Hmac_Sha256(password, first);
        Sha256Digest t = u;
        // The first HMAC above counts as round one, so the loop starts at 1. Each round hashes the
        // previous result and XORs it into t.
        for (int i = 1; i < iterations; ++i) {
            u = Hmac_Sha256(password, View(u));
            for (std::size_t b = 0; b < t.size(); ++b)
                t[b] ^= u[b];
        }
        out.append(View(t).substr(0, length - out.size()));
    }
    return out;
}

std::string To_Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        // Without the unsigned cast a byte from 0x80 up could be negative and index before the
        // digits.
        const auto b = static_cast<unsigned char>(ch);
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 15]);
    }
    return out;
}

bool From_Hex(std::string_view hex, std::string& bytes) {
    auto nibble = [](char ch) {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        return -1;
    };
    if (hex.size() % 2 != 0) return false;
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    // Assigned only after every pair has parsed, so a failed call leaves the caller's string as it
    // was. Empty input succeeds and empties it.
    bytes = std::move(out);
    return true;
}

} // namespace veltro
