#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "app/Prelude.h"
#include "app/hints/red/RedTypes.h"
#include "engine/scene/Node.h"

namespace korvane {

class GlobalObj;

struct RedLook {
    std::string_view image = "#ui/public/red_point.png";
    double rotation = 0;
    double scale = 1;
    /// Only the kinds that stand for growth move.
    bool animate = false;
};

/// For the buttons that enhance something.
inline constexpr RedLook kGrowthArrow{.image = "#ui/public/next_small.png", .rotation = -90, .animate = true};

/// A node that wants to hear each answer: `button->state<RedListener>().onRed = ...`.
struct RedListener {
    std::function<void(bool lit)> onRed;
};

/// Marks the buttons behind which there is something to do. It remembers nothing: a screen asks again after a change.
///
///     state::red().checkRed(btn_mail, RedTypes::Mail, {-10, -20});
///     state::red().checkRed(btn_up, RedTypes::GunUp(gun_id), {-10, -10}, kGrowthArrow);
class RedManager {
public:
    /// Answers the registry's `check_red` hook from now on.
    explicit RedManager(GlobalObj& state);

    /// Whether the kind's gate is open and its rule holds.
    bool checkRed(const RedQuery& query) const;
    /// The same, and gives the node, if there is one, its badge or takes it away.
    bool checkRed(Ref<Node> node, const RedQuery& query, Vec2 offset = {}, const RedLook& look = {}) const;
    /// Whether the tutorial has introduced the kind with that code.
    bool checkRedGuide(int kind) const;
    /// The rule alone.
    static bool _checkRed(const RedQuery& query);

    /// The badge is the child "RedPoint", centred `offset` away from the node's top right corner.
    static void addRed(Ref<Node> node, bool show, Vec2 offset = {}, const RedLook& look = {},
                       int kind = RedTypes::Custom.code);

private:
    GlobalObj& state;
};

/// `state::red().checkRed(query)`.
bool isLit(const RedQuery& query);

namespace state {

/// The session's badges. Throws before the first login.
RedManager& red();

}  // namespace state

}  // namespace korvane
