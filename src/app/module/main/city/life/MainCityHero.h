#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "app/module/main/city/life/CityLife.h"
#include "engine/animation/Armature.h"

namespace korvane {

struct Reply;

/// The player's heroes, who stroll through the city or stand at their posts, some with a diamond to claim.
class MainCityHero : public CityLife {
public:
    explicit MainCityHero(const Ref<Node>& main_node);

    /// Lets the heroes come out one by one, after a while.
    void heroCreate();

    std::vector<Ref<Node>> heros;

private:
    struct Hero {
        std::int64_t id;
        int mercenary_id;
    };

    static std::deque<Hero> getHeroList();
    void createNext();
    void standAtPost(Node& figure, Vec2 post, bool mirrored) const;
    void giveBubble(Ref<Widget> figure);
    void heroArmatureEvent(Armature& body, MovementEvent event, const std::string& movement);
    void walk(Ref<Armature> body) const;
    void onPointGetResp(const Reply& reply);

    std::deque<Hero> indoors;
    int bubbles_left = 0;
};

}  // namespace korvane
