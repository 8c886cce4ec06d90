#include "app/face/Router.h"
#include "app/helper/links/AuctionArgs.h"
#include "bench/screens/Samples.h"
#include "tests/support/journey/Game.h"

namespace bench {

/// The auction's list once the player has bid on a lot: his own bids stand on top, a divider under them.
void addAuctionSamples(ScreenSamples& samples) {
    samples.state({.screen = korvane::AuctionArgs::kScreen, .name = "bid", .play = [](support::Game& game) {
                       korvane::Router::enterScene(korvane::AuctionArgs{});
                       game.player.wait(1.5).tap("list/#0").wait(0.5).tap("btn_auction");
                       game.player.expectShown("AuctionLayer").wait(1).tap("AuctionLayer/img_bg/btn_auction").wait(1);
                       game.player.tap("AuctionLayer/img_bg/btn_close").expectGone("AuctionLayer").wait(1);
                   }});
}

}  // namespace bench
