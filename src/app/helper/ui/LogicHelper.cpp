/*
 * Turns game values such as qualities, bonuses, elapsed times and item costs into the pictures,
 * texts and nodes that screens show. The functions keep no state of their own; what the player
 * holds is read afresh at the call. Dialogs and floating messages go out through `pop`, the item
 * link through `Router`, and a purchase through the sender that the caller passes in.
 */
#include "app/helper/ui/LogicHelper.h"

#include <algorithm>

#include "app/comm/Purchases.h"
#include "app/config/Config.h"
#include "app/config/GameConfig.h"
#include "app/config/Lang.h"
#include "app/face/Router.h"
#include "app/global/ItemManager.h"
#include "app/helper/links/ItemArgs.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/MyString.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Sprite.h"

namespace korvane::helper::logic {
namespace {

constexpr Size kFrameSize{101, 101};
constexpr double kNarrowestFrame = 10;
constexpr int kBackgroundZ = -999;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

std::string framePath(int quality) {
    // Only the last entry of `QUALITY_INDEX` is compared, so that list must not be empty and must
    // end with its highest number. A quality of -1, or one past the last entry, gets picture 0.
    if (quality < 0 || quality > GameConfig::QUALITY_INDEX.back()) quality = 0;
    return fmt::format("icon/quality/item_quality_bg_{}.png", quality);
}

}  // namespace

void changeQualityBg(Ref<Image> frame, int quality) {
    frame->texture(framePath(quality));
}

Ref<Image> createQualityBg(int quality) {
    const auto frame = make<Image>(framePath(quality));
    // A picture that is not found, or is less than 10 wide, would leave the frame with no useful
    // size, so it is set to 101 by 101.
    if (!findPicture(framePath(quality)) || frame->size().width < kNarrowestFrame) frame->size(kFrameSize);
    return frame;
}

void setQualityName(Ref<Text> label, std::string_view name, int quality, const QualityNameOptions& options) {
    auto text = inQualityColor(quality, name);
    // Level 12 with a step of 4 appends " <g-4>Lv.12"; without a level the name stands alone.
    if (options.level) text += fmt::format(" <g-{}>Lv.{}", options.size_step, *options.level);
    label->setRich(text).cascadeOpacity(true);
}

Ref<Panel> addMapSprite(Ref<Node> parent, std::string_view picture, const MapSpriteOptions& options) {
    const auto sprite = make<Sprite>(fmt::format("ui/asset/{}", picture));
    const auto holder = make<Panel>();
    // The panel carries the name, the depth and the touches, while the picture itself is its child
    // "bg".
    holder->name(options.name).size(sprite->size()).anchor(kCenter).zOrder(kBackgroundZ).touchable(true);
    layout::addChildCenter(holder, sprite->name("bg"));
    layout::addChildCenter(parent, holder);
    if (options.full_screen) layout::fullScreen(holder);
    return holder;
}

std::string bonusText(int flat, int per_ten_thousand) {
    // A flat value above zero wins even if a rate is given too; 0 with 250 shows the rate, 2.5%.
    return flat > 0 ? J("+", flat) : J("+", J(per_ten_thousand / 100.0, "%"));
}

std::string formatLastLogin(bool online, std::int64_t seconds) {
    return online ? LANG("FRIEND_ONLINE") : formatTimeLogin(seconds);
}

std::string formatTimeLogin(std::int64_t seconds, std::string_view key) {
    const auto ago = [key](std::int64_t count, const std::string& unit) {
        return LANG(key, {{"num", count}, {"unit", unit}});
    };
    // Minutes round up: 1 second gives 1, 61 give 2 and 3599 give 60. A negative time counts as 0.
    if (seconds < kHour) return ago((std::max<std::int64_t>(seconds, 0) + kMinute - 1) / kMinute, LANG("FRIEND_MIN"));
    // Hours and days round down: 7199 seconds are 1 hour, 90000 are 1 day.
    return seconds < kDay ? ago(seconds / kHour, LANG("FRIEND_HOUR")) : ago(seconds / kDay, LANG("FRIEND_DAY"));
}

std::vector<RewardPreview> getPassRewards(int team_id, const PassRewardOptions& options) {
    return stageRewards(team_id, options, [](const std::string& fault) {
        if (config().platform == Platform::Desktop) pop::message(fault);
    });
}

SkillCost getSkillCost(const Row& level) {
    return getSkillCost(level, state::item().holdings());
}

Ref<Node> showItemLink(int item_id, ItemLinkOptions options) {
    const auto popup = Router::openPopup(
        AccGetArgs{.item_id = item_id, .call_back = std::move(options.on_close), .num = options.needed});
    // Without a parent the pop-up stays where `openPopup` put it. The result may be empty.
    if (popup && options.parent) popup->addTo(options.parent);
    return popup;
}

void popDiamondAlternate(Owner owner, int item_id, int count, SendThrough<Base_pb::Int32IDValueArray> buy,
                         Ref<Widget> button) {
    const auto item = csv<ItemRow>(item_id);
    // The price is worked out now, for the text only; the request is built when the player agrees
    // and carries no price. The last `{}` selects the alert with a second button, which merely
    // closes the box.
    pop::alert(LANG("DIAMOND_ALTERNATE", {{"num", pointBuyPrice(item_id, count)}, {"name", item->name()}}),
               {owned(std::move(owner), [item_id, count, buy = std::move(buy),
                                         button] { buy.send(diamondPurchase(item_id, count), {}, button); })},
               {});
}

Base_pb::Int32IDValueArray diamondPurchase(int item_id, int count) {
    Base_pb::Int32IDValueArray request;
    *request.add_array() = PROTO<Base_pb::Int32IDValue>(item_id, count);
    return request;
}

}  // namespace korvane::helper::logic
