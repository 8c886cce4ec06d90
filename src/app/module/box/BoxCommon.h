#pragma once

#include <set>
#include <string>

#include "app/Prelude.h"
#include "app/helper/links/ShopArgs.h"

namespace ConfigMsg_pb {
class MissionRewardList;
}

namespace korvane {

/// What the premium and the score box share: the merchant, the glow of the featured reward, the clock.
namespace box {

inline constexpr auto kResultName = "TreasureLayer";

/// The box's backdrop, its layout and the top bar whose back leads to the city; gives the layout.
Ref<Node> openOn(Node& scene, const char* layout);
/// The merchant fades in, mirrored, in that placeholder.
void showMerchant(Ref<Node> placeholder);
/// A pulsing additive copy of the picture, with sparkles; gives the copy.
Ref<Node> addGlow(Ref<Node> picture, double sparkle_scale = 1);
/// Bobs the node 5 points down and back, for ever.
void bob(Ref<Node> node);
/// A draw of one or ten as it went out, which its result shows: the price line as it stood, and the kinds of gun
/// owned before it, which tell new guns from pieces.
struct Stake {
    int draws = 0;
    std::string price;
    std::set<int> owned_guns;
};

/// The stake of a draw about to be asked for, with the guns owned now.
Stake stake(int draws, std::string price);
/// Opens the result of a draw above the screen, unless one shows already: the box's own type, title and call-back in
/// `args`, and of the entries drawn those from `first` on.
void showResult(DrawResultArgs args, Stake stake, const ConfigMsg_pb::MissionRewardList& drawn, int first = 0);
/// Asks the server for its time every half second while the owner lives.
void pollServerTime(Ref<Node> owner);

}  // namespace box
}  // namespace korvane
