/*
 * Finds message types, enumeration constants and fields by names that arrive at run time. The
 * first lookup builds an index of the files listed in `KORVANE_PROTO_FILES`, and later ones share
 * it unchanged. `integer` and `number` read a field through reflection and give nothing when the
 * name or the kind of field does not suit.
 */
#include "app/protobuf/Schema.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace korvane::schema {
namespace {

namespace pb = google::protobuf;

// Holds plain pointers, because the generated pool owns the descriptors and keeps them for the
// life of the program.
struct Index {
    Index() {
        for (const auto name : engine::split(KORVANE_PROTO_FILES, ',')) {
            const auto* file = pb::DescriptorPool::generated_pool()->FindFileByName(std::string(name));
            if (!file) engine::fail("{} is not linked into this program", name);
            add(*file);
        }
    }

    void add(const pb::FileDescriptor& file) {
        files.push_back(&file);
        for (int i = 0; i < file.message_type_count(); ++i) {
            // Keyed by the short name, without the package, and only for messages at the top level
            // of a file. `emplace` keeps the first of two equal names, so the order of the file
            // list decides.
            types.emplace(file.message_type(i)->name(), file.message_type(i));
        }
        for (int i = 0; i < file.enum_type_count(); ++i) {
            const auto& values = *file.enum_type(i);
            for (int k = 0; k < values.value_count(); ++k) {
                // The values of all top-level enumerations share one map; a name that occurs in
                // two of them keeps the number found first.
                constants.emplace(values.value(k)->name(), values.value(k)->number());
            }
        }
    }

    std::vector<const pb::FileDescriptor*> files;
    engine::StringMap<const pb::Descriptor*> types;
    engine::StringMap<int> constants;
};

/// Packages whose module has another name.
constexpr std::pair<std::string_view, std::string_view> kModules[] = {{"client_msg", "ClientMsg_pb"}};

const Index& index() {
    // Built on the first call, once even if several threads arrive together.
    static const Index index;
    return index;
}

}  // namespace

std::span<const pb::FileDescriptor* const> files() {
    // The span stays valid after the call, since the index is static and its list does not change
    // once built.
    return index().files;
}

std::string_view moduleOf(const pb::FileDescriptor& file) {
    const std::string_view package = file.package();
    const auto renamed = std::ranges::find(kModules, package, &std::pair<std::string_view, std::string_view>::first);
    // Package `client_msg` gives `ClientMsg_pb`; a package that is not in the table is its own
    // module name. In that case the view points into the descriptor's text.
    return renamed == std::end(kModules) ? package : renamed->second;
}

std::unique_ptr<pb::Message> newMessage(std::string_view type_name) {
    const auto type = index().types.find(type_name);
    if (type == index().types.end()) return nullptr;
    // The prototype belongs to the factory and is not to be changed; `New` makes an empty message
    // of the same type, which the caller owns.
    return std::unique_ptr<pb::Message>(pb::MessageFactory::generated_factory()->GetPrototype(type->second)->New());
}

std::optional<int> constant(std::string_view name) {
    const auto value = index().constants.find(name);
    if (value == index().constants.end()) return std::nullopt;
    return value->second;
}

const pb::FieldDescriptor* field(const pb::Message& message, std::string_view name) {
    return message.GetDescriptor()->FindFieldByName(std::string(name));
}

std::optional<std::int64_t> integer(const pb::Message& message, std::string_view name) {
    const auto* found = field(message, name);
    // The single-value getters of reflection abort the program on a repeated field, so it has to
    // be turned away first.
    if (!found || found->is_repeated()) return std::nullopt;
    const auto& values = *message.GetReflection();
    switch (found->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32: return values.GetInt32(message, found);
        case pb::FieldDescriptor::CPPTYPE_INT64: return values.GetInt64(message, found);
        // A bool reads as 0 or 1 and an enumeration as its number. A field that is not set gives
        // its default, not an empty result; unsigned, real, text and message fields give nothing.
        case pb::FieldDescriptor::CPPTYPE_BOOL: return values.GetBool(message, found);
        case pb::FieldDescriptor::CPPTYPE_ENUM: return values.GetEnumValue(message, found);
        default: return std::nullopt;
    }
}

std::optional<double> number(const pb::Message& message, std::string_view name) {
    const auto* found = field(message, name);
    if (!found || found->is_repeated()) return std::nullopt;
    switch (found->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_FLOAT: return message.GetReflection()->GetFloat(message, found);
        case pb::FieldDescriptor::CPPTYPE_DOUBLE: return message.GetReflection()->GetDouble(message, found);
        // Whole numbers, bools and enumerations are read as integers and then widened; an empty
        // result stays empty. An `int64` beyond 2^53 may be rounded on the way to double.
        default: return integer(message, name);
    }
}

}  // namespace korvane::schema
