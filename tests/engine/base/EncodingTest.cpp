#include <gtest/gtest.h>

#include "engine/base/Digest.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

TEST(Utf8, RoundTripsAndReplacesEachBadByte) {
    EXPECT_EQ(decodeUtf8("aé猎😀"), U"aé猎😀");
    EXPECT_EQ(encodeUtf8(U"aé猎😀"), "aé猎😀");
    EXPECT_EQ(decodeUtf8("\xE7\x8Cz"), U"\uFFFD\uFFFDz") << "cut short";
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD") << "overlong";
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "surrogate";
}

TEST(Digest, MatchesKnownValues) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(adler32(1, "abc"), 0x024d0127u);
    EXPECT_EQ(adler32(77, {}), 77u);
    EXPECT_EQ(base64Encode("abcd"), "YWJjZA==");
    EXPECT_EQ(base64Decode("YWJjZA=="), "abcd");
    EXPECT_EQ(base64Decode("YW*j"), std::nullopt);
}

}  // namespace
}  // namespace engine
