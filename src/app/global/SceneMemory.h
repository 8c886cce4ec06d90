#pragma once

#include <map>
#include <optional>

#include "app/comm/PassKind.h"
#include "engine/base/Geometry.h"

namespace korvane {

/// What screens remember from one visit to the next, until the next login.
struct SceneMemory {
    /// Whether a screen is at work that shows changes of power in its own way.
    bool isBusy() const {
        return hero.is_skill_updating || carrier.is_enhancing || carrier.is_skill_updating || gun.is_enhancing ||
               gun.is_remodeling || equip.is_enhancing || treasure.is_open;
    }

    struct {
        bool is_first_in = true;
        bool is_switcher_open = true;
        /// The city's scroll position; absent until the city has been left once.
        std::optional<engine::Vec2> map_pos;
        /// The bits of `client_flag` that the city has asked for and not been refused.
        int requested_buildings = 0;
    } main;

    struct {
        bool is_skill_updating = false;
        int potential_up_hints = 0;
        std::optional<int> last_list_index;
        std::optional<int> last_red_index;
    } hero;

    struct {
        bool is_enhancing = false;
        bool is_skill_updating = false;
    } carrier;

    struct {
        bool is_enhancing = false;
        bool is_remodeling = false;
        int segment_hints = 0;
    } gun;

    struct ChosenPass {
        int team_id = 0;
        /// It was the furthest stage when it was chosen.
        bool is_last = false;
    };
    struct {
        PassKind last_pass_type = PassKind::Story;
        std::map<PassKind, ChosenPass> last_pass;
    } pass;

    struct {
        bool is_enhancing = false;
    } equip;

    struct {
        bool is_open = false;
    } treasure;

    struct {
        bool is_talent = false;
    } pet;
};

}  // namespace korvane
