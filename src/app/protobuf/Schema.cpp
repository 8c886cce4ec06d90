#include "app/protobuf/Schema.h"

#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace korvane::schema {
namespace {

namespace pb = google::protobuf;

constexpr std::string_view kPackages[] = {"Base_pb",         "LogicMsg_pb", "ConfigMsg_pb", "client_msg",
                                          "CommonBattle_pb", "GameCmd_pb",  "GameError_pb"};

template <class Found>
const Found* findInPackages(std::string_view name, const Found* (pb::DescriptorPool::*find)(const std::string&) const) {
    for (const auto package : kPackages) {
        const auto full_name = std::string(package).append(".").append(name);
        if (const auto* found = (pb::DescriptorPool::generated_pool()->*find)(full_name)) return found;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<pb::Message> newMessage(std::string_view type_name) {
    const auto* type = findInPackages(type_name, &pb::DescriptorPool::FindMessageTypeByName);
    if (!type) return nullptr;
    return std::unique_ptr<pb::Message>(pb::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

std::optional<int> constant(std::string_view name) {
    const auto* value = findInPackages(name, &pb::DescriptorPool::FindEnumValueByName);
    return value ? std::optional(value->number()) : std::nullopt;
}

}  // namespace korvane::schema
