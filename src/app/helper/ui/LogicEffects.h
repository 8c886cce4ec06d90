#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "engine/widget/Text.h"

/// The canned effects that tell of a gain or an event.
namespace korvane::helper::logic {

/// A burst somewhere on the screen every 0.3 s; without end for a negative count.
void playWinFireworks(Ref<Node> node, int count = 1);

/// The glint on a currency's icon, which stays away for `pause` seconds between its runs.
inline constexpr double kLightPause = 2.5;
void addCoinLight(Ref<Node> icon, double pause = kLightPause);
void addDiamondLight(Ref<Node> icon, double pause = kLightPause);
void addEnergyLight(Ref<Node> icon, double pause = kLightPause);
void addHonorLight(Ref<Node> icon, double pause = kLightPause);

enum class StarOwner { Hero, Gun, Carrier, Pet };

/// Flies star number `star` (from 1) into its place among `stars`, sprites or images listed from the left. The scene
/// takes no touches meanwhile, and `shaken` shakes as the star lands.
void starUpEffect(std::vector<Ref<Node>> stars, int star, StarOwner owner, Ref<Node> shaken = {});

/// Floats the parts of the text, which "|" divides, up from the node one after another.
void popSkillUp(Ref<Node> node, std::string_view text);

struct MultiDropTip {
    enum class Side { After, Before };

    /// The node beside which the tip stands. Without one the caller places it.
    Ref<Node> anchor;
    Side side = Side::After;
    std::string_view text_key = "MULTIPLE_DROP";
    double font_size = 20;
    /// Wraps the text.
    std::optional<double> width;
};

/// Shows a swaying tip while an `ActivityType` multiplies a drop or a purchase, and removes it once that has ended.
/// Empty when there is no tip.
Ref<Node> addMultiDropTip(int activity, const MultiDropTip& options = {});

}  // namespace korvane::helper::logic
