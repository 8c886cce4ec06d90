#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "app/face/Request.h"
#include "app/module/main/city/life/CityLife.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/animation/Armature.h"

namespace korvane {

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
    void onPointGetResp(const Base_pb::Int32IDValue& claim, int mercenary_id);

    std::deque<Hero> indoors;
    int bubbles_left = 0;
    /// Holds the mercenary whose bubble was tapped.
    Request<Base_pb::Int32IDValue, int> find{this, GameCmd_pb::CITY_POINT_GET, &MainCityHero::onPointGetResp};
};

}  // namespace korvane
