/*
 * Turns values into message bodies and replies into messages, and reports failed replies on the
 * way. The templates `PROTO` and `RESP` rest on `fill`, `errorCheck` and `parse`, while
 * `getResponse` takes the same path for a type known by name. Errors go through one display shared
 * by the whole program, which `setErrorDisplay` replaces.
 */
#include "app/net/MsgHelper.h"

#include "app/protobuf/Schema.h"

namespace korvane::helper::msg {
namespace {

constexpr int kDumpRuleWidth = 67;

// Made on first use, so it exists however early a caller sets or needs it.
ErrorDisplay& errorDisplay() {
    static ErrorDisplay display;
    return display;
}

}  // namespace

ErrorDisplay setErrorDisplay(ErrorDisplay display) {
    // Hands back the display that was in force, so that a caller can put it back later.
    return std::exchange(errorDisplay(), std::move(display));
}

bool errorCheck(const Reply& reply) {
    if (!reply.failed()) return true;
    // An empty `show` counts as no display, even when `unknown_error` is set; that function still
    // supplies the logged text.
    if (const auto& show = errorDisplay().show) {
        show(errorMessage(reply));
    } else {
        log::warning("command {} failed: {}", reply.cmd, errorMessage(reply));
    }
    return false;
}

std::string errorMessage(const Reply& reply) {
    if (!reply.failed()) return {};
    // An unreadable text is reported, but the player and the handler still learn that the request failed.
    std::string text;
    // Decodes the bytes, not the reply: `RESP` on a failed `Reply` would call `errorCheck`, which
    // calls this function again without end.
    guarded([&] { text = RESP<Base_pb::StringMsg>(reply.body).msg(); });
    if (!text.empty()) return "<R>" + text;
    const auto& unknown_error = errorDisplay().unknown_error;
    // Only the server's own text gets the prefix above. Error 7 without a text gives what
    // `unknown_error` makes of 7, or plain "7" when there is no such function.
    return unknown_error ? unknown_error(reply.error) : std::to_string(reply.error);
}

void parse(google::protobuf::Message& message, std::string_view body) {
    if (!message.ParseFromArray(body.data(), static_cast<int>(body.size()))) {
        fail("a body of {} bytes does not decode as {}", body.size(), message.GetTypeName());
    }
}

std::unique_ptr<google::protobuf::Message> createMsg(std::string_view type_name) {
    return schema::newMessage(type_name);
}

std::unique_ptr<google::protobuf::Message> getResponse(std::string_view type_name, const Reply& reply) {
    // The error check comes first, so a failed reply shows its error even when the type name is
    // unknown. Null covers both cases; a body that does not decode throws instead.
    auto message = errorCheck(reply) ? createMsg(type_name) : nullptr;
    if (message) parse(*message, reply.body);
    return message;
}

void dump(const google::protobuf::Message& message) {
    log::info("----------------------- protobuf dump -----------------------------");
    log::info("full name:{}", message.GetTypeName());
    log::info("{}", std::string(kDumpRuleWidth, '-'));
}

// In all these overloads the range check happens as the caller's number becomes an `Int32` or
// `Int64`, before the body runs. An id of 3'000'000'000 throws there, since an `Int32` ends at
// 2'147'483'647, and no field has been set yet.
void fill(Base_pb::Int32ID& message, Int32 id) {
    message.set_id(id.value);
}

void fill(Base_pb::Int32Value& message, Int32 value) {
    message.set_value(value.value);
}

void fill(Base_pb::Int32IDValue& message, Int32 id, Int32 value) {
    message.set_id(id.value);
    message.set_value(value.value);
}

void fill(Base_pb::Int32IDValue& message, Int32 id, Int32 value, Int32 value2) {
    fill(message, id, value);
    message.set_value2(value2.value);
}

void fill(Base_pb::Int32IDString& message, Int32 id, std::string_view str) {
    message.set_id(id.value);
    message.set_str(std::string(str));
}

void fill(Base_pb::Int32ValueChange& message, Int32 current, Int32 changed) {
    message.set_current(current.value);
    message.set_changed(changed.value);
}

void fill(Base_pb::Int64ID& message, Int64 id) {
    message.set_id(id.value);
}

void fill(Base_pb::Int64IDValue& message, Int64 id, Int32 value) {
    message.set_id(id.value);
    message.set_value(value.value);
}

void fill(Base_pb::StringKey& message, std::string_view key) {
    message.set_key(std::string(key));
}

void fill(Base_pb::StringMsg& message, std::string_view msg) {
    message.set_msg(std::string(msg));
}

void fill(Base_pb::StringMsg& message, std::string_view msg, Int32 level) {
    fill(message, msg);
    message.set_level(level.value);
}

void fill(Base_pb::Int32Array& message, const std::vector<std::int32_t>& array) {
    // `Assign` replaces what the field held, so filling a message twice does not join the two
    // lists.
    message.mutable_array()->Assign(array.begin(), array.end());
}

void fill(Base_pb::Int64Array& message, const std::vector<std::int64_t>& array) {
    message.mutable_array()->Assign(array.begin(), array.end());
}

}  // namespace korvane::helper::msg
