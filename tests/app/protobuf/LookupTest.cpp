// Names no generated class, so that it sees what a program that only looks things up by name would see.

#include <gmock/gmock.h>
#include <google/protobuf/message.h>

#include "app/protobuf/Schema.h"

namespace korvane {
namespace {

TEST(SchemaLookup, FindsMessagesOfEveryModuleByTheirPlainName) {
    EXPECT_EQ(schema::newMessage("Int32ID")->GetTypeName(), "Base_pb.Int32ID");
    EXPECT_EQ(schema::constant("LOGIN"), 10001);
}

}  // namespace
}  // namespace korvane
