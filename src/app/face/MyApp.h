#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/Prelude.h"
#include "app/face/Router.h"
#include "engine/base/Error.h"

namespace korvane {

class GameProfile;
class MsgCenter;
class Screens;
struct Channel;

/// The application object: what every screen shares. One exists at a time, within the life of the director
/// and the configuration, and `app()` finds it. Only the session and the wiring include this header; the rest include
/// the narrow header of each part that they use, in `app/face/`: `Click.h`, `ExitServices.h`, `FeatureGates.h`,
/// `Layouts.h`, `LoginAccount.h`, `Net.h`, `Profile.h`, `PublisherChannel.h`, `Router.h`, `StartServices.h`, ...
class MyApp : public Object {
public:
    MyApp();
    ~MyApp() override;

    MsgCenter& net() const;
    GameProfile& profile() const;
    /// Include "app/system/Screens.h" to register or build one.
    Screens& screens() const;

    /// Starts the client, which then makes its own way to the first scene. It needs a host and a native part.
    void run();
    /// For the publisher kit's adapter, when its kit is ready.
    void startLogo();
    /// Raised once during start-up, when the tables have been loaded: the moment to start a service.
    Signal<> initialised;
    /// Raised from `run` on with every error that escapes a handler, after it has been logged.
    Signal<const ErrorReport&> error_raised;

    /// Loads the design tables, for `csv`. A second call reads them again.
    void loadCSV();
    bool hasCSV() const;
    /// Drops the tables that only the battle engine reads, except in the translators' build.
    void cleanCSV();
    /// On the desktop, reads the tables again for the client and the battle engine.
    void reloadCSV();
    void loadCommonResources();
    /// Measures `font_dynamic_scale`.
    void caclFontScale();

    /// The publisher's channel, or the default one when the kit names none that is known.
    const Channel& getChannel() const;
    /// Times the stretches between calls, for developers; see `ClockLog`.
    void clock(std::string_view tag = {}, bool flush = false);

    /// Raised as a scene is about to be entered, after `getCurScene` has changed; `Router::enteringScene()` reaches it.
    Signal<const Router::NamedScene&> entering_scene;

    /// The overlay layer lies above every scene and outlives them.
    void createNotifyLayer();
    void removeNotifyLayer();
    void addNotifyChild(Ref<Node> node);
    Ref<Node> getNotifyChild(std::string_view name) const;
    void removeNotifyChild(std::string_view name);

    /// What the right-to-left edition scales its Arabic texts by.
    double font_dynamic_scale = 1;
    bool is_guest = false;
    /// The account as the publisher's kit knows it.
    std::string original_account;
    std::string zone_name;

private:
    friend class Router;

    struct Parts;
    std::unique_ptr<Parts> parts;
    Router::NamedScene cur_scene;
};

MyApp& app();

}  // namespace korvane
