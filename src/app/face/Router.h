#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "app/Prelude.h"
#include "app/config/Module.h"
#include "app/face/PopupContract.h"
#include "app/face/ScreenArgs.h"
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "engine/scene/Transition.h"

namespace korvane {

/// Opens the screens of the running application by their arguments: `Router::openPopup(MailArgs{})`. A feature opens
/// another's screens through this header and the other's arguments, never through its classes.
class Router {
public:
    struct NamedScene {
        std::string name;
        Ref<Node> scene;
    };

    /// Replaces the running scene, from the next frame on. False when there is no such screen.
    template <ScreenArgs Args>
    static bool enterScene(Args args, Transition transition = {}) {
        return switchTo(Args::kScreen, createScreen(Args::kScreen, typeid(Args), &args), transition);
    }
    static bool enterScene(std::string_view name, Transition transition = {});
    /// Enters a scene, given by its arguments or its name, through a feature's level gate.
    template <class Scene>
    static bool moduleOpen(std::optional<Module> feature, Scene scene,
                           Transition transition = {Transition::Kind::CrossFade}) {
        return gateOpen(feature) && enterScene(std::move(scene), transition);
    }
    /// The last scene that was entered, other than the login scene.
    static const NamedScene& getCurScene();
    /// Raised as a scene is about to be entered, after `getCurScene` has changed: the application's `entering_scene`.
    static Signal<const NamedScene&>& enteringScene();

    /// Puts a pop-up on the running scene, or on the one just entered, above every pop-up there, and returns it;
    /// empty when there is no such screen. This is the one way onto the screen, so the router alone decides a
    /// pop-up's z-order: the pop-ups' own, or the level that the arguments of a kind that stands above or below the
    /// others name, `static constexpr int kLevelZ`.
    template <ScreenArgs Args>
    static Ref<Node> openPopup(Args args) {
        const auto popup = createScreen(Args::kScreen, typeid(Args), &args);
        if constexpr (requires { Args::kLevelZ; }) {
            return place(popup, Args::kLevelZ);
        } else {
            return place(popup);
        }
    }
    /// The same with default arguments, for a name that arrives at run time.
    static Ref<Node> openPopup(std::string_view name);
    /// The same for a pop-up that a feature keeps to itself, made here from what its constructor takes:
    /// `Router::openPopup<BagSale>(item)`. It takes data, its `Answer` and its `SendThrough` only (`PopupContract`).
    template <std::derived_from<Node> Popup, class... Params>
    requires PopupContract<Popup, Params...>
    static Ref<Popup> openPopup(Params&&... params) {
        const auto popup = make<Popup>(std::forward<Params>(params)...);
        place(popup);
        return popup;
    }

private:
    /// `FeatureGates::isModuleOpen`, out of line, so that the application object's headers need not include the gates.
    static bool gateOpen(std::optional<Module> feature);
    static Ref<Node> place(Ref<Node> popup);
    static Ref<Node> place(Ref<Node> popup, int level);
    static bool switchTo(std::string_view name, Ref<Node> scene, Transition transition);
    /// The registry's `create`, out of line, so that a change to the registry rebuilds only those who register.
    static Ref<Node> createScreen(std::string_view name, const std::type_info& args_type, void* args);
};

}  // namespace korvane
