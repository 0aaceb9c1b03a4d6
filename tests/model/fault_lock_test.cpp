/*
 * Checks SHA-256, HMAC and PBKDF2 against fixed digests, then the password lock made by
 * Make_Fault_Lock and tested by Fault_Lock_Opens. A lock is one text that carries its own version,
 * round count and salt beside the hash, so opening it needs nothing but the password. The last
 * tests change one part of the password or of the lock at a time and expect a plain false.
 */
#include <gtest/gtest.h>

#include "model/fault_lock.h"
#include "model/sha256.h"

namespace veltro {
namespace {

// The view borrows the digest's bytes just for the call. Its explicit size matters, since a digest
// may hold zero bytes, where a C string would end.
std::string Hex(const Sha256Digest& d) {
    return To_Hex(std::string_view(reinterpret_cast<const char*>(d.data()), d.size()));
}

// FIPS 180-2 examples and the lengths around the padding's block boundary.
TEST(Sha256, PublishedDigests) {
    // Padding takes one marker byte and an eight-byte length: 55 + 1 + 8 = 64 fills a single block
    // exactly, 56 spills into a second, and 64 is followed by a block of padding alone.
    const struct {
        std::string data, hex;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    // A failure prints the size, not the data, because one case is a million bytes long.
    for (const auto& c : cases)
        EXPECT_EQ(Hex(Sha256(c.data)), c.hex) << c.data.size() << " bytes";
}

// RFC 4231 test cases 1, 2 and 6 (a key longer than a block is hashed first).
TEST(Sha256, HmacPublishedVectors) {
    EXPECT_EQ(Hex(Hmac_Sha256(std::string(20, '\x0b'), "Hi There")),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(Hex(Hmac_Sha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(Hex(Hmac_Sha256(std::string(131, '\xaa'),
                              "Test Using Larger Than Block-Size Key - Hash Key First")),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

// RFC 7914's vector, and the widely published ones for "password"/"salt",
// including a key longer than one block of the hash.
TEST(Sha256, Pbkdf2PublishedVectors) {
    // A digest gives 32 bytes, so the lengths 40 and 64 need a second derived block: 40 is the
    // first block and 8 bytes of the second, 64 is both in full.
    const struct {
        std::string password, salt;
        int rounds;
        std::size_t length;
        std::string hex;
    } cases[] = {
        {"password", "salt", 1, 32,
         "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {"password", "salt", 2, 32,
         "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
        {"password", "salt", 4096, 32,
         "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
        {"passwd", "salt", 1, 64,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(To_Hex(Pbkdf2_Sha256(c.password, c.salt, c.rounds, c.length)), c.hex)
            << c.password << " " << c.rounds;
}

TEST(FaultLock, OpensForItsPasswordOnly) {
    const std::string salt = New_Lock_Salt();
    ASSERT_EQ(salt.size(), kLockSaltBytes);
    const std::string lock = Make_Fault_Lock("Öğretmen 42", salt, 50);
    EXPECT_TRUE(Fault_Lock_Opens(lock, "Öğretmen 42"));
    // Each wrong password is a near miss: empty, another case of the first letter, one character
    // less, one space more. Trimming or folding case before hashing would let some of them in.
    for (const char* wrong : {"", "öğretmen 42", "Öğretmen 4", "Öğretmen 42 "})
        EXPECT_FALSE(Fault_Lock_Opens(lock, wrong)) << wrong;
    // The layout the file keeps: version, rounds, salt and hash, all in hex.
    EXPECT_EQ(lock.rfind("v1$50$" + To_Hex(salt) + "$", 0), 0u) << lock;
    // 6 for "v1$50$", 32 for a 16-byte salt in hex, 1 for the "$" and 64 for a 32-byte hash.
    EXPECT_EQ(lock.size(), 6 + 32 + 1 + 64u);
}

TEST(FaultLock, SaltsDifferSoTheSamePasswordLocksDifferently) {
    const std::string a = Make_Fault_Lock("secret", New_Lock_Salt(), 10);
    const std::string b = Make_Fault_Lock("secret", New_Lock_Salt(), 10);
    EXPECT_NE(a, b);
    EXPECT_TRUE(Fault_Lock_Opens(a, "secret"));
    EXPECT_TRUE(Fault_Lock_Opens(b, "secret"));
}

// A damaged lock opens for nobody, not for everybody, and never runs away.
TEST(FaultLock, DamagedLocksOpenForNoPassword) {
    // "salt" is 73616c74 in hex, which is why the damaged locks below spell out that field.
    const std::string good = Make_Fault_Lock("pw", "salt", 3);
    ASSERT_TRUE(Fault_Lock_Opens(good, "pw"));
    std::string short_hash = good;
    // Two hex digits make one byte, so the hash stays well-formed hex but is 31 bytes long; a
    // comparison over the shorter length would accept it.
    short_hash.pop_back();
    short_hash.pop_back();
    // The text after the last "$" is the good lock's own hash.
    for (const std::string& lock :
         {std::string(), std::string("pw"), std::string("v2") + good.substr(2),
          std::string("v1$0$73616c74$") + good.substr(good.rfind('$') + 1),
          std::string("v1$99999999$73616c74$") + good.substr(good.rfind('$') + 1),
          std::string("v1$3$7361zz74$") + good.substr(good.rfind('$') + 1), short_hash, good + "$"})
        EXPECT_FALSE(Fault_Lock_Opens(lock, "pw")) << lock;
}

} // namespace
} // namespace veltro
