/*
 * Walks the descriptors of all files that schema::files() lists and checks the rules that lookup
 * by bare name depends on. The first test counts what each module declares and shows that names do
 * not collide; the next ones check field numbers, pinned constants and the order of commands and
 * errors. The last one separates a name that is not declared from a value that is zero. A change
 * to the schema that adds or drops a message, field or constant has to be matched by the counts
 * here.
 */
#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "app/protobuf/Schema.h"

// Most files of messages are named nowhere in this program, so finding them shows that the linker kept them.

namespace korvane {
namespace {

// Totals for one module, which may be spread over several files. Comparing them as one tuple makes
// a mismatch print all four numbers together.
struct Census {
    int messages = 0;
    int fields = 0;
    int enumerations = 0;
    int values = 0;

    auto tied() const { return std::tuple(messages, fields, enumerations, values); }
};

TEST(SchemaLookup, EveryMessageAndConstantIsFoundUnderANameOfItsOwn) {
    std::map<std::string, Census> census;
    std::set<std::string> constants;
    for (const auto* file : schema::files()) {
        auto& count = census[std::string(schema::moduleOf(*file))];
        // Goes through top-level messages; a type nested in another is not counted.
        for (int i = 0; i < file->message_type_count(); ++i, ++count.messages) {
            const auto* type = file->message_type(i);
            // The lookup gets the bare name without its package. If two packages declared the same
            // name, one of the two would get the other's descriptor back and fail here.
            EXPECT_EQ(schema::newMessage(type->name())->GetDescriptor(), type) << type->name();
            count.fields += type->field_count();
        }
        for (int i = 0; i < file->enum_type_count(); ++i, ++count.enumerations) {
            for (int k = 0; k < file->enum_type(i)->value_count(); ++k, ++count.values) {
                const auto& name = file->enum_type(i)->value(k)->name();
                // The set spans all modules, because schema::constant() takes no enumeration name.
                // A second constant of the same name makes insert() return false.
                EXPECT_TRUE(constants.insert(name).second) << name;
            }
        }
    }
    // Has to come before the lines below, since census[...] would add an empty entry for a module
    // that is missing.
    EXPECT_EQ(census.size(), 7u);
    EXPECT_EQ(census["Base_pb"].tied(), std::tuple(22, 35, 1, 29));
    EXPECT_EQ(census["GameCmd_pb"].tied(), std::tuple(0, 0, 1, 650));
    EXPECT_EQ(census["GameError_pb"].tied(), std::tuple(0, 0, 1, 380));
    EXPECT_EQ(census["LogicMsg_pb"].tied(), std::tuple(315, 2015, 28, 221));
    EXPECT_EQ(census["ConfigMsg_pb"].tied(), std::tuple(230, 2162, 31, 312));
    EXPECT_EQ(census["CommonBattle_pb"].tied(), std::tuple(55, 467, 48, 471));
    EXPECT_EQ(census["ClientMsg_pb"].tied(), std::tuple(13, 82, 2, 9));
    // The display records keep the package that the peers' schema gives them, under the module's own name.
    const auto* armature =
        google::protobuf::DescriptorPool::generated_pool()->FindEnumTypeByName("client_msg.ArmatureClassify");
    // Stops the test, as the pointer is dereferenced next.
    ASSERT_TRUE(armature);
    EXPECT_EQ(schema::moduleOf(*armature->file()), "ClientMsg_pb");
}

TEST(SchemaLookup, FieldsAreNumberedByPositionAndNoneIsRequiredOrTooNarrowForAnAccount) {
    for (const auto* file : schema::files()) {
        for (int i = 0; i < file->message_type_count(); ++i) {
            for (int k = 0; k < file->message_type(i)->field_count(); ++k) {
                const auto& field = *file->message_type(i)->field(k);
                // Field k of a message carries the number k + 1, so a new field belongs at the
                // end: one put in the middle would renumber those after it and change what
                // existing bytes mean.
                EXPECT_EQ(field.number(), k + 1) << field.full_name();
                // A message that lacks a required field fails to parse, so one such field would
                // turn a partial record into an error.
                EXPECT_FALSE(field.is_required()) << field.full_name();
                // The suffix also catches longer names that end in account_id. Account ids can
                // exceed 32 bits.
                const bool is_wide = field.type() == field.TYPE_INT64;
                EXPECT_TRUE(is_wide || !field.name().ends_with("account_id")) << field.full_name();
            }
        }
    }
}

TEST(SchemaLookup, NumbersThatPeersAndTablesRelyOnStayPinned) {
    const std::map<std::string, int> pinned = {{"TO_LOGIC_CMD_MIN", 9999},
                                               {"LOGIN", 10001},
                                               {"LOGIN_RESP", 10002},
                                               {"CREATE_PLAYER_RESP", 10006},
                                               {"OFF_LINE", 10008},
                                               {"CHECK_HAS_PLAYER", 10013},
                                               {"WORLD_BOSS_SINGLE_RESULT", 15063},
                                               {"ERROR_NO_FREE_SERVER", 1},
                                               {"ERROR_NAME_EXISTS", 5},
                                               {"ERROR_PLAYER_NOT_EXIST", 13},
                                               {"ERROR_POINT_NOT_ENOUGH", 18},
                                               {"ERROR_VIP_NOT_ENOUGH", 31},
                                               {"ATTR_NATURE1", 11},
                                               {"ATTR_DEFINITION", 18},
                                               {"ATTR_P_DMG_PER_UP", 23},
                                               {"ATTR_E_DMG_PER_DOWN", 26},
                                               {"MISSION_STATUS_NULL", -2},
                                               {"Activity_MultiFactory", 17},
                                               {"GAME_MODULE_VOICE", 25},
                                               {"PASS_TYPE_NIGHTMARE", 35},
                                               {"SHOP_TYPE_BUY_BACK", 20},
                                               {"REWARD_TYPE_SUPER_REWARD", 667},
                                               {"TRIGGER_SKILL_INTERVAL", 3000},
                                               {"LONG_TIME_MOVE", 3000},
                                               {"CBE_RESTORE", 98},
                                               {"CBE_GAME_OVER", 100},
                                               {"MAP_PARTICLE", 4}};
    // The lookup gives an optional, and an empty one equals no number, so a constant that is no
    // longer declared fails as well as one that has moved.
    for (const auto& [name, number] : pinned) EXPECT_EQ(schema::constant(name), number) << name;
}

TEST(SchemaLookup, CommandsAndErrorsRiseInDeclaredOrder) {
    for (const auto* name : {"GameCmd_pb.GameCmd", "GameError_pb.ErrorCode"}) {
        const auto* values = google::protobuf::DescriptorPool::generated_pool()->FindEnumTypeByName(name);
        ASSERT_TRUE(values);
        for (int i = 1; i < values->value_count(); ++i) {
            // Strictly greater, so two names cannot share a number either. LOGIN at 10001 followed
            // by LOGIN_RESP at 10002 passes; a repeated 10001 would not.
            EXPECT_GT(values->value(i)->number(), values->value(i - 1)->number()) << values->value(i)->name();
        }
    }
}

TEST(SchemaLookup, WhatIsNotDeclaredIsAbsentAndNotZero) {
    EXPECT_EQ(schema::newMessage("ConfigGunStarLinkage"), nullptr);
    // LOGIN exists as a constant, which must not make it a message.
    EXPECT_EQ(schema::newMessage("LOGIN"), nullptr);
    // Declared with the number 0, unlike the names below, which give no value at all. A caller has
    // to test the optional itself and not compare it with zero.
    EXPECT_EQ(schema::constant("GAME_MODULE_CHARGE"), 0);
    for (const auto* name : {"GAME_MODULE_SHOP", "PASS_TYPE_CHARIOT", "REWARD_TYPE_FACTORY_GOLD"}) {
        EXPECT_EQ(schema::constant(name), std::nullopt) << name;
    }
    const auto bundle = schema::newMessage("BarrageBundle");
    // A declared field that is not set reads as 0, while an undeclared one reads as nothing.
    EXPECT_EQ(schema::integer(*bundle, "angle"), 0);
    EXPECT_EQ(schema::field(*bundle, "style"), nullptr);
    EXPECT_EQ(schema::integer(*bundle, "style"), std::nullopt);
    EXPECT_EQ(schema::number(*bundle, "curve"), std::nullopt);
}

}  // namespace
}  // namespace korvane
