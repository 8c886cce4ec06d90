#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "app/system/Click.h"
#include "app/system/ExitServices.h"
#include "app/system/FeatureGates.h"
#include "app/system/ScreenArgs.h"
#include "engine/scene/Transition.h"
#include "engine/widget/Panel.h"

namespace korvane {

class GameProfile;
class MsgCenter;
class Screens;
struct Channel;

/// How a layout made for 960 × 640 points meets a wider screen. By default it is only centred.
struct LayoutFit {
    /// The root takes the screen's size and its children spread over it.
    bool spread = false;
    /// The paths of single nodes that move as if the layout were spread.
    std::vector<std::string_view> children;
};

/// The application object: what every screen shares. One exists at a time, within the life of the director
/// and the configuration, and `app()` finds it.
class MyApp : public Object, public ClickServices, public FeatureGates, public ExitServices {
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

    /// Loads and translates a layout, and adds it to the middle of `parent`, a node as large as the screen.
    Ref<Panel> loadJson(Node& parent, std::string_view file, const LayoutFit& fit = {}) const;
    /// Loads and translates a layout that the caller will place.
    Ref<Panel> loadJson(std::string_view file) const;

    /// Replaces the running scene, from the next frame on. False when there is no such screen.
    template <ScreenArgs Args>
    bool enterScene(Args args, Transition transition = {}) {
        return switchTo(Args::kScreen, createScreen(Args::kScreen, typeid(Args), &args), transition);
    }
    bool enterScene(std::string_view name, Transition transition = {});
    /// Enters a scene, given by its arguments or its name, through a feature's level gate.
    template <class Scene>
    bool moduleOpen(std::optional<Module> feature, Scene scene, Transition transition = {Transition::Kind::CrossFade}) {
        return isModuleOpen(feature) && enterScene(std::move(scene), transition);
    }

    struct NamedScene {
        std::string name;
        Ref<Node> scene;
    };
    /// The last scene that was entered, other than the login scene.
    const NamedScene& getCurScene() const { return cur_scene; }
    /// Raised as a scene is about to be entered, after `getCurScene` has changed.
    Signal<const NamedScene&> entering_scene;

    /// Puts a pop-up on the running scene and returns it; empty when there is no such screen.
    template <ScreenArgs Args>
    Ref<Node> openPopup(Args args) {
        return showPopup(createScreen(Args::kScreen, typeid(Args), &args));
    }
    /// The same for a pop-up that is built already.
    Ref<Node> showPopup(Ref<Node> popup);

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
    bool switchTo(std::string_view name, Ref<Node> scene, Transition transition);
    /// `Screens::create`, out of line, so that a change to the registry rebuilds only those who register.
    Ref<Node> createScreen(std::string_view name, const std::type_info& args_type, void* args) const;

    struct Parts;
    std::unique_ptr<Parts> parts;
    NamedScene cur_scene;
};

MyApp& app();

/// Adds the node to the running scene, if there is one.
void ADD_TO_SCENE(Ref<Node> node);

}  // namespace korvane
