#include <gtest/gtest.h>

#include "app/component/ChatText.h"

namespace korvane::chat {
namespace {

TEST(ChatText, FaceCodesTakeNoMoreDigitsThanAFaceHas) {
    const std::pair<std::string_view, std::vector<Piece>> cases[] = {
        {"hi/12you", {"hi", 12, "you"}},
        {"/33/34", {33, 3, "4"}},
        {"/1234", {12, "34"}},
        {"/007/0001", {7, 0, "1"}},
        {"/99999999999999999999", {9, "9999999999999999999"}},
        {"either/or//5/", {"either/or/", 5, "/"}},
        {"", {""}},
    };
    for (const auto& [text, pieces] : cases) EXPECT_EQ(parseMsg(text), pieces) << text;
}

}  // namespace
}  // namespace korvane::chat
