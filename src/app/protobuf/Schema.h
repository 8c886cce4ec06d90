#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace google::protobuf {
class Message;
}

/// The messages and constants by name, for names that arrive at run time or that may not be declared.
namespace korvane::schema {

/// An empty message of the type with this unqualified name; null when no module declares it.
std::unique_ptr<google::protobuf::Message> newMessage(std::string_view type_name);

/// The number of the enumeration value with this unqualified name. An undeclared one is absent, and so equals nothing.
std::optional<int> constant(std::string_view name);

}  // namespace korvane::schema
