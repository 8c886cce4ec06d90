#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Current.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// Shows and performs the extraction of the packed resources in an Android release build.
class ResourceReleaser : public engine::Layer {
public:
    virtual bool isNeedRelease() const = 0;
};

/// The native part's services around start-up. It asks back through `DataCallbacks`. Battles are `BattleEngine`'s,
/// and voice messages are the host's `VoiceKit`'s.
class NativePart : public engine::Current<NativePart> {
public:
    virtual ~NativePart() = default;

    /// Begins to load the battle data, and gives the number of steps if it knows it.
    virtual std::optional<int> cpp_InitBattleEnv() = 0;
    /// One step. 0 when nothing is left.
    virtual int cpp_LoadCSVStep() = 0;

    virtual void cpp_setDefaultFont(std::string_view file, engine::Color stroke) = 0;
    virtual void cpp_setIsLeft(bool left_to_right) = 0;
    virtual void cpp_setObbFilePath(std::string_view path) = 0;
    /// The gamepad assistant of iOS.
    virtual void cpp_XJZS_isOn(bool on) = 0;

    /// Puts the figure of a packed archive into the stage's store, so that it can be made by name.
    virtual void cpp_AddArmatureFromPZip(std::string_view path, std::string_view name, std::string_view password) = 0;
    virtual engine::Ref<ResourceReleaser> createReleaser() = 0;
    /// Starts the client again, after a resource update.
    virtual void cpp_cleanUpRes() = 0;
};

inline NativePart& native() {
    return NativePart::current();
}

}  // namespace korvane
