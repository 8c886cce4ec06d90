/*
 * Keeps one entry for a screen's name and builds the screen from it on request. A request looks up
 * the name, checks the type of the arguments and then runs the factory, so registration has to
 * come first.
 */
#include "app/system/Screens.h"

#include <algorithm>

namespace korvane {

void Screens::add(std::string_view name, Entry entry) {
    if (!entries.emplace(name, entry).second) fail("the screen {} is registered twice", name);
}

std::vector<std::string_view> Screens::names() const {
    std::vector<std::string_view> names;
    for (const auto& [name, entry] : entries) names.push_back(name);
    std::ranges::sort(names);
    return names;
}

Ref<Node> Screens::create(std::string_view name, const std::type_info* args_type, void* args) const {
    const auto entry = entries.find(name);
    if (entry == entries.end()) {
        if (misses_expected) {
            log::warning("No screen is registered as {}", name);
        } else {
            // Thrown and caught on the spot, so that the hook has a current exception to report
            // while the caller still gets an empty handle.
            try {
                fail("No screen is registered as {}", name);
            } catch (const Error&) {
                reportCurrentException();
            }
        }
        missed.emit(name);
        return Ref<Node>::absent(fmt::format("the screen {} was not opened", name));
    }
    // The factory casts the bare pointer to its own argument type, so a mismatch must stop here.
    if (args_type && *args_type != *entry->second.args_type) {
        fail("the screen {} does not take {}", name, demangle(args_type->name()));
    }
    const auto screen = entry->second.factory(args);
    if (screen->name().empty()) screen->name(entry->first);
    return screen;
}

}  // namespace korvane
