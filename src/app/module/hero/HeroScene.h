#pragma once

#include <cstdint>
#include <optional>

#include "app/face/Request.h"
#include "app/helper/links/HeroArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

class HeroListLayer;
class TopBar;

/// The hero roster under a top bar, entered from the city; laid over a squad screen, the same roster picks a hero
/// for its line-up and lets the player change the guns of the heroes.
class HeroScene : public Layer {
public:
    explicit HeroScene(HeroListArgs args);

protected:
    void onEnter() override;

private:
    bool isPicker() const { return args.pop_type.has_value() || args.pick_list.has_value(); }

    void onHeroOkClick(std::int64_t hero_id);
    void onBack();
    void showGunScene(std::int64_t hero_id, std::optional<std::int64_t> gun_id, bool is_main);
    void onChangeGunBack(std::int64_t gun_id);

    HeroListArgs args;
    Ref<TopBar> top_bar;
    Ref<HeroListLayer> list_layer;
    std::int64_t cur_hero_id = 0;
    // A refusal shows its text; a good reply needs nothing here, for the roster draws its gun panels again from the
    // gun push that comes with it.
    Request<> gun_put;
};

}  // namespace korvane
