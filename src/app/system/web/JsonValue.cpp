/*
 * Parses JSON without exceptions and hands out parts that keep the whole document alive. `share`
 * makes the parts and turns null or discarded ones into absent values, for which the readers give
 * empty results.
 */
#include "app/system/web/JsonValue.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"

namespace korvane {

JsonValue JsonValue::parse(std::string_view text) {
    JsonValue document;
    document.value = std::make_shared<nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
    return document.share(*document.value);
}

JsonValue JsonValue::share(const nlohmann::json& part) const {
    JsonValue shared;
    // The aliasing constructor points at the part but shares ownership of the document, so `part`
    // must lie inside what `value` owns.
    if (!part.is_null() && !part.is_discarded()) shared.value = {value, &part};
    return shared;
}

bool JsonValue::isObject() const {
    return value && value->is_object();
}

JsonValue JsonValue::operator[](std::string_view field) const {
    if (!isObject()) return {};
    const auto found = value->find(field);
    return found == value->end() ? JsonValue() : share(*found);
}

std::vector<JsonValue> JsonValue::items() const {
    std::vector<JsonValue> list;
    if (!value || !value->is_array()) return list;
    // A null element stays in the list as an absent value, so positions hold: [1,null,3] gives
    // three items.
    for (const auto& item : *value) list.push_back(share(item));
    return list;
}

std::optional<double> JsonValue::number() const {
    return value && value->is_number() ? std::optional(value->get<double>()) : std::nullopt;
}

std::optional<std::int64_t> JsonValue::integer() const {
    // Goes by way of the text, as a double would round whole numbers beyond 2^53, such as
    // 9007199254740993.
    return engine::parseNumber<std::int64_t>(text());
}

std::string JsonValue::text() const {
    if (!value) return {};
    if (value->is_string()) return value->get<std::string>();
    if (value->is_number_float()) return fmt::to_string(value->get<double>());
    return value->is_number() ? value->dump() : std::string();
}

}  // namespace korvane
