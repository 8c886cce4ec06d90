/*
 * Checks text decoding and digests against fixed values, and the digest of a file against that of
 * the same bytes in memory.
 */
#include <gtest/gtest.h>

#include "engine/base/Digest.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "tests/support/base/TempFolder.h"

namespace engine {
namespace {

TEST(Utf8, RoundTripsAndReplacesEachBadByte) {
    EXPECT_EQ(decodeUtf8("aé猎😀"), U"aé猎😀");
    EXPECT_EQ(encodeUtf8(U"aé猎😀"), "aé猎😀");
    // The first two bytes open a three-byte character that z cuts short. Each of them is replaced
    // on its own, and z itself survives.
    EXPECT_EQ(decodeUtf8("\xE7\x8Cz"), U"\uFFFD\uFFFDz") << "cut short";
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD") << "overlong";
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "surrogate";
}

TEST(Digest, MatchesKnownValues) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(adler32(1, "abc"), 0x024d0127u);
    // With no bytes to add, the starting value comes back unchanged.
    EXPECT_EQ(adler32(77, {}), 77u);
    EXPECT_EQ(base64Encode("abcd"), "YWJjZA==");
    EXPECT_EQ(base64Decode("YWJjZA=="), "abcd");
    EXPECT_EQ(base64Decode("YW*j"), std::nullopt);
}

TEST(Digest, OfAFileIsThatOfItsBytesReadInPieces) {
    const support::TempFolder folder;
    for (const std::size_t size : {0, 3, 65'536, 200'001}) {
        std::string bytes(size, 'k');
        // Changing every seventh byte makes the pieces differ, so one that is skipped, repeated or
        // misplaced would alter the digest.
        for (std::size_t i = 0; i < size; i += 7) bytes[i] = static_cast<char>(i);
        EXPECT_EQ(md5HexOfFile(folder.write("file", bytes)), md5Hex(bytes)) << size;
    }
    EXPECT_THROW(md5HexOfFile(folder.path() / "nowhere"), Error);
}

}  // namespace
}  // namespace engine
