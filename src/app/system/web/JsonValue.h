#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace korvane {

/// A piece of JSON from outside. No reading fails: whatever is missing, null or of another kind is absent, and so is
/// everything inside it. `reply["zone"]["port"].integer().value_or(0)`.
class JsonValue {
public:
    JsonValue() = default;
    /// Absent when the text is not JSON.
    static JsonValue parse(std::string_view text);

    bool present() const { return value != nullptr; }
    bool isObject() const;

    JsonValue operator[](std::string_view field) const;
    /// The elements of a list; none for anything else.
    std::vector<JsonValue> items() const;

    /// A number, and never a text that spells one.
    std::optional<double> number() const;
    /// A whole number that fits, or a text that spells one: services write ids and ports either way.
    std::optional<std::int64_t> integer() const;
    /// A text, or a number as it is written; empty for anything else.
    std::string text() const;

private:
    JsonValue share(const nlohmann::json& part) const;

    std::shared_ptr<const nlohmann::json> value;
};

}  // namespace korvane
