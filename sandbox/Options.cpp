/*
 * Reads the web payment's merchant account from a JSON file, by default the one in the `sandbox`
 * folder beside the resource folder. Loading is all or nothing: the first unfit setting ends it
 * with an error.
 */
#include "sandbox/Options.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"

namespace sandbox {

engine::Path WebPaymentMerchant::shippedFile() {
    return engine::resourceFolder().parent_path() / "sandbox" / "merchant.json";
}

WebPaymentMerchant WebPaymentMerchant::load(const engine::Path& file) {
    // With exceptions off, broken JSON yields a discarded value, which is no object either, so one
    // check covers both.
    const auto settings = nlohmann::json::parse(engine::readFile(file), nullptr, false);
    if (!settings.is_object()) engine::fail("{}: this is no object of JSON", file.string());
    const auto field = [&]<class Value>(const char* name, Value& value) {
        const auto entry = settings.find(name);
        // The wanted kind follows from the member's type: a string, or a whole number, so that 1.5
        // or "12" is refused for an id.
        const bool fits = entry != settings.end() &&
                          (std::is_same_v<Value, std::string> ? entry->is_string() : entry->is_number_integer());
        if (!fits) engine::fail("{}: the setting {} is missing or of the wrong kind", file.string(), name);
        value = entry->template get<Value>();
    };
    WebPaymentMerchant merchant;
    field("merchant_id", merchant.merchant_id);
    field("project_id", merchant.project_id);
    field("api_key", merchant.api_key);
    field("notice_key", merchant.notice_key);
    field("mode", merchant.mode);
    return merchant;
}

}  // namespace sandbox
