/*
 * Compares messages with their exact protobuf bytes, in both directions, so that a changed field
 * number, type or default shows up here. Some values are also read by field name through schema,
 * which has to agree with the generated accessors.
 */
#include <string>

#include <gmock/gmock.h>

#include "app/protobuf/Schema.h"
#include "app/protobuf/config/Shop.pb.h"
#include "app/protobuf/logic/Login.pb.h"
#include "app/protobuf/logic/Mission.pb.h"

namespace korvane {
namespace {

using namespace std::string_literals;

template <class Message>
Message decode(const std::string& bytes) {
    Message message;
    EXPECT_TRUE(message.ParseFromString(bytes));
    return message;
}

TEST(MessageEncoding, ALoginCarriesItsMillisecondsAndItsEmptyToken) {
    LogicMsg_pb::Login login;
    login.set_account("ab");
    login.set_server_id(300);
    login.set_timestamp(1LL << 40);
    login.set_token("");
    login.set_is_reconnect(false);
    // Fields set to an empty or false value are still written, as 32 00 and 40 00. The varint ac
    // 02 is 44 + 2 * 128 = 300, and the literal is split so that \x02 does not swallow the letters
    // "ab". The s suffix keeps the zero bytes.
    EXPECT_EQ(login.SerializeAsString(),
              "\x0a\x02"
              "ab\x18\xac\x02\x28\x80\x80\x80\x80\x80\x20\x32\x00\x40\x00"s);
}

TEST(MessageEncoding, ALoginReplyKeepsAnIdThatADoubleWouldRoundAndTellsZeroFromAbsent) {
    // Field 2 holds 11 bytes: the account id, then 30 00, which is money present with the value 0.
    const auto reply = decode<LogicMsg_pb::LoginResp>("\x12\x0b\x08\x81\x80\x80\x80\x80\x80\x80\x10\x30\x00"s);
    EXPECT_EQ(reply.player().account_id(), (1LL << 53) + 1);
    EXPECT_EQ(schema::integer(reply.player(), "account_id"), (1LL << 53) + 1);
    EXPECT_TRUE(reply.player().has_money());
    EXPECT_FALSE(reply.player().has_point());
}

TEST(MessageEncoding, KindsWithoutANameSurvive) {
    const auto mission = decode<LogicMsg_pb::MissionInfo>("\x20\x07");
    EXPECT_EQ(mission.mission_type(), 7);
    // The status is not in the bytes, so this is the field's declared default.
    EXPECT_EQ(mission.status(), LogicMsg_pb::MISSION_STATUS_NULL);
    EXPECT_EQ(decode<ConfigMsg_pb::MissionRewardList>("\x18\x2e").temp_item_type(), 46);
    EXPECT_EQ(decode<ConfigMsg_pb::ConfigShop>("\x08\x65").shop_type(), 101);
}

TEST(MessageEncoding, PricesAndPositionsKeepTheirFractions) {
    // Tag 29 is field 5 as a little-endian double; tag 15 below is field 2 as a float, and 1.5 is
    // exact in it.
    const auto offer = decode<ConfigMsg_pb::ConfigCalVineShop>("\x29\xae\x47\xe1\x7a\x14\xae\xef\x3f");
    EXPECT_EQ(offer.price(), 0.99);
    EXPECT_EQ(schema::number(offer, "price"), 0.99);
    EXPECT_EQ(schema::number(decode<Base_pb::Position>("\x15\x00\x00\xc0\x3f"s), "y"), 1.5);
}

}  // namespace
}  // namespace korvane
