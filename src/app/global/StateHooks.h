#pragma once

#include <functional>
#include <string>

namespace google::protobuf {
class MessageLite;
}
namespace LogicMsg_pb {
class MercenaryInfo;
}

namespace korvane {

enum class Module;

/// The badge rules that the growth hints ask about a hero.
enum class HeroBadge { BodyUp, Potential, SkillUp, MainGunHas, ViceGunHas, MainGunUp, ViceGunUp };

/// What the managers need of the layers above them. The defaults are those of a client without screens or a server.
struct StateHooks {
    /// Tells the server what no screen waits on, as `tell` does: a chapter opened, a step of the tutorial done.
    std::function<void(int cmd, const google::protobuf::MessageLite& body)> tell = [](auto&&...) {};
    /// Shows a floating message.
    std::function<void(const std::string& rich_text)> message = [](auto&&...) {};
    /// Shows a power toast of the current group.
    std::function<void(const std::string& text, double old_power, double new_power)> power = [](auto&&...) {};
    std::function<void()> power_clear_group = [] {};
    /// A feature's level gate, which shows its own hint when it is closed.
    std::function<bool(Module)> is_module_open = [](Module) { return true; };
    /// A badge's gate and rule. Only `BodyUp` has a slot.
    std::function<bool(HeroBadge, const LogicMsg_pb::MercenaryInfo& hero, int slot)> check_red = [](auto&&...) {
        return false;
    };
};

}  // namespace korvane
