/*
 * Adds three states of the board's scene that depend on what the server holds for the veteran.
 * Each edits the role inside `play` and only then opens the board, so that the scene starts from
 * the edited data. As the role is changed while the client runs, each state has an `undo` that
 * clears the card pick, and the first also puts the old position back.
 */
#include <memory>

#include "app/helper/links/LinkHelper.h"
#include "bench/screens/Samples.h"
#include "sandbox/core/Role.h"
#include "sandbox/features/richman/Richman.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Game.h"

namespace bench {
namespace {

constexpr auto kBoardScreen = "RichmanScene";

/// The board over the city, as the events' link opens it.
void openBoard(support::Game& game) {
    korvane::helper::links::toRichman();
    game.player.expectScene(kBoardScreen).wait(3);
}

/// A card pick that the server kept from an earlier visit: nine cards, the fifth of them luck coins.
void keepAPick(support::Game& game) {
    game.sandbox.edit(sandbox::kVeteran, [](sandbox::Role& role) {
        auto& pick = *role.get(sandbox::kBoard).mutable_pick();
        pick.Clear();
        for (int card = 0; card < 9; ++card) {
            auto& entry = *pick.add_list();
            // Card 0 gets 1000 of type 1, card 3 gets 4000, card 4 gets 2 of type 30, and card 8
            // gets 9000 of type 1.
            entry.set_type_id(card == 4 ? 30 : 1);
            entry.set_num(card == 4 ? 2 : 1000 * (card + 1));
        }
    });
}

void dropThePick(support::Game& game) {
    game.sandbox.edit(sandbox::kVeteran, [](sandbox::Role& role) { role.get(sandbox::kBoard).clear_pick(); });
}

}  // namespace

/// The board's pop-ups: the rewards of a throw past the start, the card pick that the board restores, and its log.
void addRichmanSamples(ScreenSamples& samples) {
    // Carries the old position from `play` to `undo`: they are separate closures that run after
    // this function has returned, so a local captured by reference would be gone.
    auto place = std::make_shared<int>();
    samples.state({.screen = kBoardScreen,
                   .name = "start",
                   .play =
                       [place](support::Game& game) {
                           game.sandbox.edit(sandbox::kVeteran, [&](sandbox::Role& role) {
                               *place = role.player().monopoly_position();
                               role.player().set_monopoly_position(25);
                               role.player().set_monopoly_remain_times(1);
                           });
                           openBoard(game);
                           // 1.5 + 1.8 + 1 gives the throw 4.3 seconds to play out before the
                           // dialog is looked for.
                           game.player.tap("dice").wait(1.5 + 6 * 0.3 + 1).expectShown("RichmanDialog");
                       },
                   .part = "RichmanDialog",
                   .undo =
                       [place](support::Game& game) {
                           // A pick left on the role would come up over the next board, so it is
                           // cleared here too.
                           dropThePick(game);
                           game.sandbox.edit(sandbox::kVeteran,
                                             [&](sandbox::Role& role) { role.player().set_monopoly_position(*place); });
                       }});
    samples.state({.screen = kBoardScreen,
                   .name = "cards",
                   .play =
                       [](support::Game& game) {
                           keepAPick(game);
                           openBoard(game);
                           game.player.expectShown("RichmanCard/card1");
                       },
                   .part = "RichmanCard",
                   .undo = dropThePick});
    samples.state({.screen = kBoardScreen,
                   .name = "log",
                   .play =
                       [](support::Game& game) {
                           keepAPick(game);
                           openBoard(game);
                           // The log's button lies on the card pop-up, which is why this state
                           // keeps a pick as well.
                           game.player.tap("RichmanCard/img_log").wait(0.5).expectShown("RichmanLog");
                       },
                   .part = "RichmanLog",
                   .undo = dropThePick});
}

}  // namespace bench
