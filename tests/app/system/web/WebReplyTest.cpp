/*
 * Feeds texts straight into the reply parser and checks that whatever is malformed or of the wrong
 * kind reads as absent instead of as a plausible value.
 */
#include <gmock/gmock.h>

#include "app/system/web/WebReply.h"

namespace korvane {
namespace {

TEST(WebReplyTest, OnlyAWholeNumberInAnObjectIsACode) {
    EXPECT_EQ(WebReply(R"({"code": 201})").code(), 201);
    EXPECT_EQ(WebReply(R"({"code": 1.0})").code(), 1);
    // A parser that recurses without a limit would run out of stack on this many open brackets.
    const std::string deep(100'000, '[');
    // Among these, 4294967296 is 2^32, one more than 32 bits hold, and the \xff byte is not valid
    // UTF-8, which spoils the whole reply although its code is fine.
    for (const std::string text : {"", "<html>", "0", "[0]", "null", "{}", R"({"code": 0)", R"({"code": "0"})",
                                   R"({"code": 0.5})", R"({"code": false})", R"({"code": 4294967296})",
                                   R"({"code": 1e999})", "{\"code\": 0, \"msg\": \"\xff\"}", deep.c_str()}) {
        EXPECT_EQ(WebReply(text).code(), std::nullopt) << text.substr(0, 40);
    }
}

TEST(WebReplyTest, FieldsOfAnotherKindAreAbsentAndIdsStayExact) {
    // The reply is a temporary that ends with this statement, so the value taken from it has to
    // keep its data alive.
    const auto zone =
        WebReply(R"({"zone": {"id": 9007199254740993, "port": "80", "name": null, "list": [1, {}]}})")["zone"];
    EXPECT_EQ(zone["id"].integer(), 9007199254740993);
    EXPECT_EQ(zone["id"].text(), "9007199254740993");
    // Digits in quotes are accepted as an integer, but not as a number.
    EXPECT_EQ(zone["port"].integer(), 80);
    EXPECT_EQ(zone["port"].number(), std::nullopt);
    EXPECT_FALSE(zone["name"].present());
    EXPECT_FALSE(zone["id"]["deeper"]["still"].present());
    EXPECT_EQ(zone["list"].text(), "");
    EXPECT_EQ(zone["list"].items().size(), 2U);
    EXPECT_TRUE(zone.items().empty());
}

}  // namespace
}  // namespace korvane
