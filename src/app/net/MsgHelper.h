#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/Prelude.h"
#include "app/net/Reply.h"
#include "app/protobuf/Base.pb.h"

/// Building requests, reading replies and showing their errors.
namespace korvane::helper::msg {

/// How errors reach the player; the UI kit supplies it at start-up. Without one they go to the log.
struct ErrorDisplay {
    /// Shows a floating message.
    std::function<void(const std::string& rich_text)> show;
    /// The text `UNKNOW_ERROR`, for a code that came without a text.
    std::function<std::string(int code)> unknown_error;
};

/// Returns the previous one.
ErrorDisplay setErrorDisplay(ErrorDisplay display);

/// True for a good reply. For a failed one it shows the error.
bool errorCheck(const Reply& reply);
/// What `errorCheck` shows; empty for a good reply.
std::string errorMessage(const Reply& reply);

/// Throws, naming the type, when the bytes do not decode.
void parse(google::protobuf::Message& message, std::string_view body);

/// `PROTO` and `RESP` for a type name that arrives at run time. Null when there is no such type or the reply failed.
std::unique_ptr<google::protobuf::Message> createMsg(std::string_view type_name);
std::unique_ptr<google::protobuf::Message> getResponse(std::string_view type_name, const Reply& reply);

void dump(const google::protobuf::Message& message);

/// A whole number or enumeration value on its way into a field. One that does not fit throws, so that an id is never
/// cut short; a real number does not compile.
template <class Field>
struct Whole {
    template <class Number>
    Whole(Number number) requires std::integral<Number> || std::is_enum_v<Number> : value(static_cast<Field>(number)) {
        if (!std::in_range<Field>(+number)) fail("{} does not fit its field", +number);
    }

    Field value;
};
using Int32 = Whole<std::int32_t>;
using Int64 = Whole<std::int64_t>;

// The bodies that `PROTO` fills from values, in the order of their fields.
void fill(Base_pb::Int32ID& message, Int32 id);
void fill(Base_pb::Int32Value& message, Int32 value);
void fill(Base_pb::Int32IDValue& message, Int32 id, Int32 value);
void fill(Base_pb::Int32IDValue& message, Int32 id, Int32 value, Int32 value2);
void fill(Base_pb::Int32IDString& message, Int32 id, std::string_view str);
void fill(Base_pb::Int32ValueChange& message, Int32 current, Int32 changed);
void fill(Base_pb::Int64ID& message, Int64 id);
void fill(Base_pb::Int64IDValue& message, Int64 id, Int32 value);
void fill(Base_pb::StringKey& message, std::string_view key);
void fill(Base_pb::StringMsg& message, std::string_view msg);
void fill(Base_pb::StringMsg& message, std::string_view msg, Int32 level);
void fill(Base_pb::Int32Array& message, const std::vector<std::int32_t>& array);
void fill(Base_pb::Int64Array& message, const std::vector<std::int64_t>& array);

}  // namespace korvane::helper::msg

namespace korvane {

/// A message: empty, or one of the common bodies with its values, as in `PROTO<Base_pb::Int32IDValue>(id, count)`.
template <class Message, class... Values>
Message PROTO(const Values&... values) {
    Message message;
    if constexpr (sizeof...(values) > 0) helper::msg::fill(message, values...);
    return message;
}

enum class OnError { Show, Ignore };

/// The body of a good reply. A failed reply gives nothing, and its error is shown; a handler of pushes passes
/// `OnError::Ignore`. A body that does not decode throws, which ends the handler before it has changed anything.
template <class Message>
std::optional<Message> RESP(const Reply& reply, OnError on_error = OnError::Show) {
    std::optional<Message> message;
    if (on_error == OnError::Show ? helper::msg::errorCheck(reply) : !reply.failed()) {
        helper::msg::parse(message.emplace(), reply.body);
    }
    return message;
}

/// Bytes that came without an error code, such as those from the battle engine.
template <class Message>
Message RESP(std::string_view body) {
    Message message;
    helper::msg::parse(message, body);
    return message;
}

}  // namespace korvane
