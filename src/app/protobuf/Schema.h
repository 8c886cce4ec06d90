#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace google::protobuf {
class FieldDescriptor;
class FileDescriptor;
class Message;
}  // namespace google::protobuf

/// Messages, constants and fields by name, for names that arrive at run time or that may not be declared.
/// Type and constant names are given without their package; they are unique across all packages.
namespace korvane::schema {

std::span<const google::protobuf::FileDescriptor* const> files();

/// The module under which a file's messages and constants are named: its package, but for the display records, whose
/// package the peers' schema names otherwise.
std::string_view moduleOf(const google::protobuf::FileDescriptor& file);

/// An empty message of the named type; null when there is no such type.
std::unique_ptr<google::protobuf::Message> newMessage(std::string_view type_name);

/// The number of an enumeration value. An undeclared one is absent, and so equals no number, not even 0.
std::optional<int> constant(std::string_view name);

/// Null when the message declares no such field.
const google::protobuf::FieldDescriptor* field(const google::protobuf::Message& message, std::string_view name);

/// A single integer, flag or enumeration field. One that is unset reads as its default; one that is undeclared, or of
/// another kind, is absent.
std::optional<std::int64_t> integer(const google::protobuf::Message& message, std::string_view name);

/// As `integer`, for fields with a fraction as well.
std::optional<double> number(const google::protobuf::Message& message, std::string_view name);

}  // namespace korvane::schema
