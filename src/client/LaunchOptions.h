#pragma once

#include "app/config/Settings.h"
#include "engine/base/Geometry.h"

namespace CLI {
class App;
}

namespace korvane {

/// The command line that all programs which run the client share.
struct LaunchOptions {
    /// Has the parser fill in this object.
    void declare(CLI::App& program);
    Path dataFolder() const;

    /// Empty for the user's own data folder.
    Path data;
    SettingSources settings;
    /// Of the window, in pixels.
    Size size{1136, 640};
    bool test_scene = false;
};

}  // namespace korvane
