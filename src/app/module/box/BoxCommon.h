#pragma once

#include <string>

#include "app/Prelude.h"

namespace korvane {

/// What the premium and the score box share: the merchant, the glow of the featured reward, the clock.
namespace box {

inline constexpr auto kResultName = "TreasureLayer";

/// The merchant fades in, mirrored, in that placeholder.
void showMerchant(Ref<Node> placeholder);
/// A pulsing additive copy of the picture, with sparkles; gives the copy.
Ref<Node> addGlow(Ref<Node> picture, double sparkle_scale = 1);
/// Bobs the node 5 points down and back, for ever.
void bob(Ref<Node> node);
/// Asks the server for its time every half second while the owner lives.
void pollServerTime(Ref<Node> owner);

}  // namespace box
}  // namespace korvane
