#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "app/Prelude.h"
#include "app/config/Module.h"
#include "app/system/FeatureGates.h"
#include "app/system/ScreenArgs.h"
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
        return FeatureGates::isModuleOpen(feature) && enterScene(std::move(scene), transition);
    }
    /// The last scene that was entered, other than the login scene.
    static const NamedScene& getCurScene();

    /// Puts a pop-up on the running scene and returns it; empty when there is no such screen.
    template <ScreenArgs Args>
    static Ref<Node> openPopup(Args args) {
        return showPopup(createScreen(Args::kScreen, typeid(Args), &args));
    }
    /// The same for a pop-up that is built already.
    static Ref<Node> showPopup(Ref<Node> popup);

private:
    static bool switchTo(std::string_view name, Ref<Node> scene, Transition transition);
    /// The registry's `create`, out of line, so that a change to the registry rebuilds only those who register.
    static Ref<Node> createScreen(std::string_view name, const std::type_info& args_type, void* args);
};

/// Adds the node to the running scene, if there is one.
void ADD_TO_SCENE(Ref<Node> node);

}  // namespace korvane
