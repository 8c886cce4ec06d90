/*
 * Pins the bytes that helper::msg writes and reads, and the text it shows when a reply fails. The
 * fixture swaps in an error display that collects texts in shown, so a test can compare what would
 * have reached the screen.
 */
#include "app/net/MsgHelper.h"
#include "tests/support/base/RuntimeTest.h"

namespace korvane {
namespace {

using namespace Base_pb;
using testing::ElementsAre;

class MsgHelperTest : public support::RuntimeTest {
protected:
    // The display installed below captures this, so the earlier one must be back before the
    // fixture is gone.
    ~MsgHelperTest() override { helper::msg::setErrorDisplay(previous); }

    std::vector<std::string> shown;
    helper::msg::ErrorDisplay previous = helper::msg::setErrorDisplay({
        .show = [this](const std::string& text) { shown.push_back(text); },
        .unknown_error = [](int code) { return fmt::format("unknown {}", code); },
    });
};

TEST_F(MsgHelperTest, ALongIdSurvivesAndIsNeverCutShort) {
    constexpr std::int64_t kId = (1LL << 53) + 1;
    const Reply reply{.body = PROTO<Int64IDValue>(kId, ATTR_CRIT).SerializeAsString()};
    // Field 1 is the id as a varint, 1 + (0x10 << 49) = 2^53 + 1, which a double would round.
    // Field 2 is 6.
    EXPECT_EQ(reply.body, "\x08\x81\x80\x80\x80\x80\x80\x80\x10\x10\x06");
    EXPECT_EQ(RESP<Int64IDValue>(reply).value().id(), kId);
    EXPECT_EQ(helper::msg::getResponse("Int64IDValue", reply)->SerializeAsString(), reply.body);
    EXPECT_FALSE(helper::msg::getResponse("NoSuchType", reply));
    EXPECT_THAT([&] { PROTO<Int32ID>(kId); }, support::failsWith("does not fit"));
    EXPECT_THAT(shown, ElementsAre());
}

TEST_F(MsgHelperTest, EveryCodeButZeroIsAFailure) {
    const auto text = PROTO<StringMsg>("Too poor").SerializeAsString();
    for (const auto& reply : {Reply{1, text, 7}, Reply{1, text, -1}, Reply{1, "", 9}}) {
        EXPECT_FALSE(RESP<StringKey>(reply));
        EXPECT_FALSE(RESP<StringKey>(reply, OnError::Ignore));
    }
    // A text in the body wins over the code, and the Ignore calls add nothing: six failures, three
    // texts.
    EXPECT_THAT(shown, ElementsAre("<R>Too poor", "<R>Too poor", "unknown 9"));
}

TEST_F(MsgHelperTest, ABodyThatDoesNotDecodeIsReported) {
    EXPECT_THAT([] { RESP<Int32IDValue>(Reply{1, "\x08\x01\x10"}); }, support::failsWith("Base_pb.Int32IDValue"));

    // The text claims 127 bytes and has none, so the code is shown instead.
    EXPECT_FALSE(helper::msg::errorCheck({1, "\x0a\x7f", 4}));
    EXPECT_THAT(shown, ElementsAre("unknown 4"));
    EXPECT_THAT(errors.take(), ElementsAre(testing::HasSubstr("StringMsg")));
}

}  // namespace
}  // namespace korvane
