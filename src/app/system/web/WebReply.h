#pragma once

#include <optional>
#include <string>

#include "app/system/web/JsonValue.h"

namespace korvane {

/// What came of a web request. The service answers with an object of `code`, `msg` and further fields.
class WebReply {
public:
    /// Of a request that failed.
    WebReply() = default;
    explicit WebReply(std::string body) : json(JsonValue::parse(body)), body(std::move(body)) {}

    /// Absent when the request failed, which the player has then been told.
    const std::optional<std::string>& text() const { return body; }
    bool isJson() const { return json.present(); }
    /// Absent also when the text is no reply of the service.
    std::optional<int> code() const;
    bool ok() const { return code() == 0; }
    std::string msg() const { return json["msg"].text(); }
    JsonValue operator[](std::string_view field) const { return json[field]; }

private:
    JsonValue json;
    std::optional<std::string> body;
};

}  // namespace korvane
