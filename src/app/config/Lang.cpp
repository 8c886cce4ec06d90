/*
 * Looks up interface texts in the running configuration's table and fills in their `$name`
 * placeholders, so `LANG` and `hasText` need a live `Config`.
 */
#include "app/config/Lang.h"

#include "app/config/Config.h"
#include "app/config/GameConfig.h"

namespace korvane {

std::string LANG(std::string_view key, Placeholders values) {
    return fillPlaceholders(config().texts.text(key), values);
}

bool hasText(std::string_view key) {
    return config().texts.has(key);
}

std::string fillPlaceholders(std::string_view text, Placeholders values) {
    std::string filled;
    for (auto dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        filled += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        const Placeholder* match = nullptr;
        for (const auto& value : values) {
            // The longest matching name wins, whatever the order of `values`: "$number" takes
            // `number` over `num`, but with only `num` = 5 it becomes "5ber".
            if (text.starts_with(value.name) && (!match || value.name.size() > match->name.size())) match = &value;
        }
        // Without a match only the "$" is copied here; the name after it follows as ordinary text.
        filled += match ? match->value : "$";
        if (match) text.remove_prefix(match->name.size());
    }
    return filled += text;
}

std::string attributeName(int type) {
    const auto& keys = GameConfig::ATTR_NAME;
    return type >= 1 && type <= std::ssize(keys) ? LANG(keys[type - 1]) : "";
}

}  // namespace korvane
