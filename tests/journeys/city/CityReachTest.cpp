// Every building of the city and every gated button: open for a player who has everything, and behind their gates
// for a new one, who is told the level and sees no screen.

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/FunctionGuideRow.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "sandbox/Feature.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

struct Building {
    std::string_view node;
    std::string_view screen;
    /// The feature whose level opens it.
    Module gate;
};

const Building kBuildings[] = {
    {"img_league", "LeagueScene", Module::LEAGUE},
    {"img_shop", "ShopScene", Module::SHOP},
    {"img_factory", "FactoryScene", Module::FACTORY},
    {"img_challenge", "ChallengeScene", Module::CHALLENGE},
    {"img_tower", "TowerScene", Module::TRIAL_TOWER},
    {"img_workshop", "MeltShopScene", Module::MELTSHOP},
    {"img_auction", "AuctionScene", Module::AUCTION},
    {"img_intelligence", "IntelligenceScene", Module::INTELLIGENCE},
    {"img_gunstore", "GunStoreScene", Module::GUN_STORE},
    {"img_rank", "RankScene", Module::RANK},
    {"img_nightmare", "TeamPassScene", Module::PASS_NIGHTMARE},
    // The black market is a pop-up over the city, there while it is open.
    {"img_blackshop", "ShopLayer", Module::SHOP_BLACK},
};

/// The city's buttons that a level opens.
const Building kGatedButtons[] = {
    {"img_carrier", "CarrierScene", Module::CARRIER},
    {"img_medal", "NewMetalScene", Module::MEDAL},
    {"img_pet", "PetScene", Module::PET},
};

std::string hintOf(Module gate) {
    const auto row = csv<FunctionGuideRow>(static_cast<int>(gate));
    return LANG("MODULE_OPEN_HINT", {{"name", row->name()}, {"level", row->open_lv()}});
}

class CityReach : public Journey {
protected:
    CityReach() : Journey({.check_layouts = true}) {}

    void enter(std::string_view account) {
        config().game.IS_SKIP_GUIDE = true;
        sandbox.edit(std::string(account), [](Role& role) { role.flags().set_last_black_shop(role.world.now()); });
        player.logIn(account).expectScene("MainScene").wait(1);
    }

    /// A shut one tells its level and leaves the player in the city; an open one leads to its screen.
    void expectReach(std::string_view node, std::string_view screen, std::optional<Module> gate) {
        player.tap(node);
        if (gate && csv<FunctionGuideRow>(static_cast<int>(*gate))->open_lv() > state::player().level()) {
            player.expectText(hintOf(*gate)).wait(1);
            EXPECT_EQ(Router::getCurScene().name, "MainScene");
            return;
        }
        if (screen.ends_with("Layer")) {
            player.expectShown(screen);
        } else {
            player.expectScene(screen);
        }
        comeBack();
    }

    void comeBack() {
        Router::enterScene("MainScene");
        player.expectScene("MainScene").wait(1);
    }
};

TEST_F(CityReach, EveryBuildingOpensItsScreenForAPlayerWhoHasEverything) {
    enter(kVeteran);
    for (const auto& [node, screen, gate] : kBuildings) {
        SCOPED_TRACE(node);
        expectReach(node, screen, gate);
    }
}

TEST_F(CityReach, ANewPlayerIsToldTheLevelOfEachShutBuildingAndButton) {
    sandbox.createRole("ann");
    sandbox.edit("ann", [](Role& role) {
        role.player().set_guide_battle_status(1);
        role.player().set_name("Ann");
    });
    enter("ann");
    for (const auto& [node, screen, gate] : kBuildings) {
        SCOPED_TRACE(node);
        // The co-op stages come into the city only at their level.
        if (node == "img_nightmare") {
            EXPECT_FALSE(player.sees(node));
            continue;
        }
        expectReach(node, screen, gate);
    }
    for (const auto& [node, screen, gate] : kGatedButtons) {
        SCOPED_TRACE(node);
        expectReach(node, screen, gate);
    }
}

}  // namespace
}  // namespace korvane
