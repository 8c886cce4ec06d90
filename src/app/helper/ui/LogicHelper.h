#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "app/comm/PicturePaths.h"
#include "app/comm/Quality.h"
#include "app/comm/Rewards.h"
#include "app/comm/SkillCost.h"
#include "app/config/Lang.h"
#include "app/face/Request.h"
#include "app/helper/ui/GameTip.h"
#include "app/protobuf/Base.pb.h"
#include "engine/widget/Image.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

/// The small display rules that many screens share. Those that need no node come with the headers of "app/comm/",
/// and the effects are in "LogicEffects.h".
namespace korvane::helper::logic {

/// Shows the frame of a quality; that of white for a number that is none.
void changeQualityBg(Ref<Image> frame, int quality = 0);
Ref<Image> createQualityBg(int quality = 0);

struct QualityNameOptions {
    /// Shown in green behind the name.
    std::optional<int> level;
    /// How much smaller the level is.
    int size_step = 4;
};

/// The name is markup, so one that a player has chosen goes through `literal`.
void setQualityName(Ref<Text> label, std::string_view name, int quality = 0, const QualityNameOptions& options = {});

struct MapSpriteOptions {
    /// Stretches it over the screen.
    bool full_screen = false;
    std::string name = "img_full_bg";
};

/// Lays a picture of "ui/asset/" behind all else in the parent, where it keeps touches from what lies beneath.
Ref<Panel> addMapSprite(Ref<Node> parent, std::string_view picture, const MapSpriteOptions& options = {});

/// The name of a basic attribute; empty for any other type.
using korvane::attributeName;
/// A bonus that a table gives either flat or in hundredths of a percent: "+30", "+2.5%".
std::string bonusText(int flat, int per_ten_thousand);

/// "Online", or how long ago.
std::string formatLastLogin(bool online, std::int64_t seconds);
/// Fills the `$num` and `$unit` of a text with minutes, hours or days.
std::string formatTimeLogin(std::int64_t seconds, std::string_view key = "FRIEND_OUT_TIME");

/// What a stage may drop, in the order in which it is shown. On the desktop, where the tables are made, an entry
/// that names no item is told in a floating message.
std::vector<RewardPreview> getPassRewards(int team_id, const PassRewardOptions& options = {});

/// Against what the player has.
SkillCost getSkillCost(const Row& level);

struct ItemLinkOptions {
    int needed = 0;
    /// The running scene unless given.
    Ref<Node> parent;
    Answer<void()> on_close;
};

/// Opens the ways to obtain an item.
Ref<Node> showItemLink(int item_id, ItemLinkOptions options = {});
/// Offers `owner` to buy missing items for diamonds: the purchase goes through the owner's request, which greys
/// `button` while it waits and shows a refusal.
void popDiamondAlternate(Owner owner, int item_id, int count, SendThrough<Base_pb::Int32IDValueArray> buy,
                         Ref<Widget> button = {});
/// The purchase's body.
Base_pb::Int32IDValueArray diamondPurchase(int item_id, int count);

}  // namespace korvane::helper::logic
