#pragma once

// How the bench and the gallery open every registered screen over the veteran's city, and close it again.

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "app/face/Router.h"
#include "app/helper/links/CityArgs.h"
#include "app/system/Screens.h"
#include "bench/City.h"
#include "bench/screens/Samples.h"

namespace bench {

inline std::vector<engine::Ref<engine::Node>> popups() {
    std::vector<engine::Ref<engine::Node>> found;
    for (const auto& node : support::screen::nodes()) {
        if (node.as<korvane::PopupLayer>()) found.push_back(node);
    }
    return found;
}

/// Back to the city as it was: the pop-ups that have opened since go, and a scene that has replaced it leaves.
inline void close(Launch& city, const std::vector<engine::Ref<engine::Node>>& beneath,
                  const engine::Ref<engine::Node>& scene) {
    if (engine::director().scene() != scene) {
        korvane::Router::enterScene(korvane::MainSceneArgs{});
    } else {
        for (const auto& popup : popups()) {
            if (std::ranges::count(beneath, popup) == 0) popup->removeFromParent();
        }
    }
    city.player.wait(1);
    city.errors.take();
}

/// Pop-ups are put on the city; anything else is entered as a scene.
inline std::function<void()> openerOf(std::string_view screen, bool popup) {
    if (popup) return [name = std::string(screen)] { korvane::Router::openPopup(name); };
    return [name = std::string(screen)] { korvane::Router::enterScene(name); };
}

/// How a screen that has no sample is opened, found by building it once on a city of its own.
struct Probe {
    std::string screen;
    bool popup = false;
    /// Why it cannot be built from its default arguments.
    std::string fault;
};

/// Whether that screen is measured: all, unless KORVANE_SCREENS names some, separated by commas.
inline bool chosen(std::string_view screen) {
    const char* names = std::getenv("KORVANE_SCREENS");
    if (names == nullptr || *names == 0) return true;
    for (std::string_view rest = names; !rest.empty();) {
        const auto comma = rest.find(',');
        if (rest.substr(0, comma) == screen) return true;
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    return false;
}

/// Every chosen registered screen, in the registry's order.
inline std::vector<Probe> probe(const ScreenSamples& samples) {
    City city;
    city.stop_at_error = false;
    std::vector<Probe> probes;
    for (const auto name : korvane::screens().names()) {
        if (!chosen(name)) continue;
        auto& found = probes.emplace_back(Probe{.screen = std::string(name)});
        if (samples.find(name)) continue;
        try {
            found.popup = static_cast<bool>(korvane::screens().create(name).as<korvane::PopupLayer>());
        } catch (const std::exception& error) {
            found.fault = error.what();
        }
        city.step();
        city.errors.take();
    }
    return probes;
}

/// Screens that write files to the working folder, such as the word list's, write them into a new folder of their own
/// rather than into the checkout that the bench runs from.
inline void workInScratchFolder() {
    auto folder = std::filesystem::temp_directory_path() / fmt::format("korvane-screens-{}", ::getpid());
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
}

/// What every chosen screen's sample asks of the sandbox, for a city on which they all open.
inline Preparation preparationOfAll(const ScreenSamples& samples, const std::vector<Probe>& probes) {
    return [&samples, probes](sandbox::Sandbox& server) {
        for (const auto& found : probes) {
            const auto* sample = samples.find(found.screen);
            if (sample && sample->prepare) sample->prepare(server);
        }
    };
}

}  // namespace bench
