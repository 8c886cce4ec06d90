#include <tuple>

#include <gmock/gmock.h>

#include "app/module/arena/ArenaSelect.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

using ArenaSelectTest = support::KitTest;

// The tournament fills its line-up by the rule of every other line-up: any hero that is not locked goes in, the
// greater unlock first.
TEST_F(ArenaSelectTest, TheAutomaticLineUpTakesEveryHeroThatIsNotLocked) {
    logIn({.heroes = "list { id: 11 unlock: 2 attrs { power: 50 } } list { id: 12 unlock: 1 attrs { power: 90 } } "
                     "list { id: 13 unlock: 0 attrs { power: 999 } }"});
    const auto request = ArenaSelect::autoLineUp();
    EXPECT_EQ(request.battle_list_type(), LogicMsg_pb::BATTLE_LIST_TYPE_TOURNAMENT);
    EXPECT_EQ(std::tuple(request.id_hero_1(), request.id_hero_2(), request.id_hero_3()), std::tuple(11, 12, 0));
}

}  // namespace
}  // namespace korvane
