/*
 * Answers from two fixed tables in which scenes a tutorial step stays current and which modules
 * must be open before it starts. Both lookups scan from the top and take the first entry that
 * lists the step, so a step entered twice would get the earlier entry alone.
 */
#include "app/hints/guide/GuideSteps.h"

#include <algorithm>

#include "app/protobuf/logic/LogicEnums.pb.h"

namespace korvane::guide {
namespace {

using namespace LogicMsg_pb;

struct Route {
    std::vector<std::string_view> scenes;
    std::vector<int> steps;
};

// The order within a route matters: step 103 goes from the city through PassScene to MissionScene,
// step 104 the other way round. Steps 165, 166, 168 and 202 leave the city out.
const Route GuideScenes[] = {
    {{kCity, "PassScene"}, {102, 113, 130, 156, 160, 177, 201}},
    {{kCity, "PassScene", "MissionScene"}, {103, 150, 151, 153, 155}},
    {{kCity, "MissionScene", "PassScene"}, {104}},
    {{kCity, "TreasureScene"}, {105, 108, 167}},
    {{kCity, "EquipScene"}, {106, 109, 128, 135, 136, 141, 142, 145, 152, 154, 170, 173}},
    {{kCity, "HeroScene", "PotentialScene"}, {107, 131, 132}},
    {{kCity, "WelfareScene"}, {110, 175}},
    {{kCity, "HeroScene"}, {111, 115, 133, 162, 163, 164, 169, 179}},
    {{kCity, "SevenScene"}, {112}},
    {{kCity, "ShopScene"}, {114, 118, 138}},
    {{kCity, "SportScene"}, {116}},
    {{kCity, "HeroScene", "MedalScene", "AuctionScene"}, {117}},
    {{kCity, "SportScene", "HonorBattleScene"}, {120}},
    {{kCity, "ChallengeScene", "ExerciseScene"}, {122}},
    {{kCity, "FactoryScene"}, {124, 126, 161}},
    {{kCity, "GunScene"}, {125}},
    {{kCity, "GunStoreScene"}, {134, 147, 172}},
    {{kCity, "ChallengeScene"}, {137, 143, 180}},
    {{kCity, "ChallengeScene", "RichmanScene"}, {139}},
    {{kCity, "LeagueScene"}, {140}},
    {{kCity, "TowerScene"}, {144}},
    {{kCity, "CarrierScene"}, {146, 148}},
    {{kCity, "MissionScene"}, {157}},
    {{kCity, "FactoryScene", "BoxScene"}, {158}},
    {{kCity, "TeamPassScene"}, {159}},
    {{kCity, "LeagueScene", "LeagueActivityScene", "LeagueBossScene"}, {171}},
    {{kCity, "MeltShopScene"}, {174}},
    {{kCity, "AuctionScene"}, {176}},
    {{kCity}, {178}},
    {{"TreasureScene"}, {165, 166, 168}},
    {{"MissionScene"}, {202}},
};

// A gate's modules must all be open: step 110 waits for two, step 175 for one of the same two.
const struct {
    std::vector<int> modules;
    std::vector<int> steps;
} GuideModuleGates[] = {
    {{GAME_MODULE_TREASURE}, {105, 108, 165, 166, 167, 168}},
    {{GAME_MODULE_REWRDS_SIGN, GAME_MODULE_REWRDS}, {110}},
    {{GAME_MODULE_REWRDS}, {175}},
};

}  // namespace

std::span<const std::string_view> scenesOf(int step) {
    if (isDialogOnly(step)) return {&kCity, 1};
    // The returned span views the table itself, so the route must be bound by reference; a copy
    // would leave the span dangling.
    for (const auto& route : GuideScenes) {
        if (std::ranges::count(route.steps, step) > 0) return route.scenes;
    }
    return {};
}

std::vector<int> modulesOf(int step) {
    for (const auto& gate : GuideModuleGates) {
        if (std::ranges::count(gate.steps, step) > 0) return gate.modules;
    }
    // An empty list means that the step waits for no module.
    return {};
}

}  // namespace korvane::guide
