#pragma once

namespace korvane {

/// Which screens are at work that show changes of power in their own way, so that the managers show none:
/// `state::comm().memory<SceneMemory>()`.
struct SceneMemory {
    bool isBusy() const {
        return hero.is_skill_updating || carrier.is_enhancing || carrier.is_skill_updating || gun.is_enhancing ||
               gun.is_remodeling || equip.is_enhancing || treasure.is_open;
    }

    struct {
        bool is_skill_updating = false;
    } hero;

    struct {
        bool is_enhancing = false;
        bool is_skill_updating = false;
    } carrier;

    struct {
        bool is_enhancing = false;
        bool is_remodeling = false;
    } gun;

    struct {
        bool is_enhancing = false;
    } equip;

    struct {
        bool is_open = false;
    } treasure;
};

}  // namespace korvane
