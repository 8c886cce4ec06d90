/*
 * Mirrors a JSON object file in a map: the constructor loads it once, and set() and erase() change
 * the map first and then rewrite the whole file. Reads are answered from the map alone.
 */
#include "engine/base/Storage.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

Storage::Value toValue(const nlohmann::json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // Integers also pass is_number(), so they are tested first: 3 stays an integer and 3.5 becomes
    // a double.
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_number()) return json.get<double>();
    // Throws for null, arrays and objects, which makes the constructor treat the whole file as
    // damaged.
    return json.get<std::string>();
}

}  // namespace

Storage::Storage(Path file) : file(std::move(file)) {
    if (!std::filesystem::exists(this->file)) return;
    try {
        load();
    } catch (const std::exception&) {
        // The parser's message quotes the content, which may hold a token.
        values.clear();
        log::warning("{} is damaged; it is kept as {}", this->file.string(), setAside(this->file).string());
    }
}

void Storage::set(std::string_view key, Value value, Durability durability) {
    values.insert_or_assign(std::string(key), std::move(value));
    save(durability);
}

void Storage::erase(std::string_view key) {
    if (values.erase(std::string(key)) > 0) save();
}

void Storage::load() {
    const auto json = nlohmann::json::parse(readFile(file));
    for (const auto& [key, value] : json.get_ref<const nlohmann::json::object_t&>()) values[key] = toValue(value);
}

void Storage::save(Durability durability) const {
    auto json = nlohmann::json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    // Invalid UTF-8 in a string is replaced instead of making dump() throw.
    writeFileAtomically(file, json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace), FileAccess::OwnerOnly,
                        durability);
}

}  // namespace engine
