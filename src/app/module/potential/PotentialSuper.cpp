/*
 * Builds the pop-up that pays for a potential layer's break: a before-and-after pair of quality
 * frames, the passive skill gained, the price and the items. The constructor settles the currency
 * once, and a repeating timer then recolours the price and refreshes the items against current
 * holdings. The button notes the hero's power and sends the request. A good answer reports the
 * level, opens the result pop-up with that earlier power and removes this one, while a refusal for
 * lack of items leads to the ways of getting them.
 */
#include "app/module/potential/PotentialSuper.h"

#include <algorithm>

#include "app/comm/PicturePaths.h"
#include "app/comm/PotentialUtil.h"
#include "app/comm/Quality.h"
#include "app/config/Colors.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/csv/rows/PassiveRow.h"
#include "app/csv/rows/PotentialRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/potential/PotentialBreak.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/GameError.pb.h"
#include "engine/widget/Image.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 100;
constexpr double kFirstWays = 0.1;
constexpr double kPriceEvery = 1;
constexpr double kGuideDelay = 0.2;
constexpr int kGuideBreak = 132;
constexpr double kArrowScale = 0.7;
constexpr double kArrowShift = 3;
constexpr double kPriceInset = 20;

}  // namespace

// The head is scaled to 0.9 of the frame and placed at its middle: a frame 100 wide holds a head
// 90 wide at x 50. An unknown hero or a missing row passes an empty picture name on, so the frame
// is still returned.
Ref<Image> PotentialSuper::heroFrame(std::int64_t hero_id, int quality) {
    const auto frame = helper::logic::createQualityBg(quality);
    const auto hero = state::hero().getHero(hero_id);
    const auto row = hero ? csv<MercenaryRow>(hero->mercenary_id()) : MercenaryRow();
    frame->add<Image>(helper::logic::getHeroPath(row ? row->pic() : std::string()))
        ->pos(frame->size().width / 2, frame->size().height / 2)
        .size(frame->size() * 0.9);
    return frame;
}

// The body must read `args`, since `given` has been moved from by then.
PotentialSuper::PotentialSuper(Args given)
    : PotentialPayLayer({.opacity = kMaskOpacity, .closable = true}),
      args(std::move(given)),
      request(this, GameCmd_pb::HERO_POTENTIAL_BREAK, &PotentialSuper::onBreakResp) {
    name("PotentialSuper");
    root = Layouts::loadJson(*this, "PotentialSuper.csb");
    background = root->child("img_bg");
    const auto bg = background;
    root->child<Widget>("img_bg/btn_close")->onTouch(ClickServices::commClickHandler(this, [this] { onPopClose(); }));
    root->child<Widget>("img_bg/btn_up")->onTouch(ClickServices::commClickHandler(this, &PotentialSuper::onBtnUp));
    // Only a refusal for missing items is handled here. The price and items are refreshed first,
    // so the entry whose ways open comes from current holdings.
    request.onFailure([this](RequestEnd end) {
        if (end == RequestEnd::Refused && request.error() == GameError_pb::ERROR_ITEM_NOT_ENOUGH) {
            refreshPrice();
            if (const auto first = refreshItems()) openWays(*first, true);
        }
    });

    const auto layer = csv<PotentialRow>(args.potential_id);
    root->child<Text>("img_bg/label_name")->text(layer ? layer->name() : std::string());
    const auto add = root->child<Text>("img_bg/label_layer_add");
    // The passive is looked up at level 1. A layer without one, or without its row, hides the line
    // instead.
    const auto passive = layer && layer->passive_id() > 0 ? csv<PassiveRow>(layer->passive_id(), 1) : PassiveRow();
    if (passive) {
        add->setRich(LANG("POTENTIAL_BREAK_DESC", {{"name", passive->name()}}));
    } else {
        add->hide();
    }
    // The left frame shows the quality before this layer's, the right one the layer's own. A
    // missing row counts as quality 0.
    const int quality = layer ? layer->quality() : 0;
    const auto panel = bg->child("panel_quality");
    const auto arrow = helper::component::addCommonArrow(panel->child("level_up_arrow"));
    arrow->scale(kArrowScale).px(arrow->px() - kArrowShift);
    bg->child("panel_skill")->removeFromParent();
    helper::layout::addChildCenter(panel->child("left_bg"),
                                   heroFrame(args.hero_id, helper::logic::getPreQuality(quality)));
    helper::layout::addChildCenter(panel->child("right_bg"), heroFrame(args.hero_id, quality));

    const auto cost = layer ? PotentialUtil::calcSuperCost(layer, state::item().holdings()) : PotentialUtil::Cost();
    // Any money in the cost makes it a coin price, otherwise it is a point price: money 500 shows
    // a coin and 500, money 0 with point 20 shows a diamond and 20. It stays fixed from here on,
    // as refreshPrice tests only the currency shown.
    price_in_money = cost.money > 0;
    const auto amount = bg->child<Text>("img_cost/label_diamond");
    const auto icon = bg->child<Image>("img_cost/diamond_small");
    icon->texture(price_in_money ? "#ui/public/coin_small.png" : "#ui/public/diamond_small.png");
    amount->text(std::to_string(price_in_money ? cost.money : cost.point));
    std::vector<Ref<Node>> price{bg->child("img_cost/label_const_pre"), icon, amount};
    // The three parts are linked in list order, so reversing them puts the amount first and the
    // label last.
    if (!ISLEFT()) std::ranges::reverse(price);
    helper::layout::link(helper::layout::LinkMode::Left, kPriceInset, 5, price);
    drawItems(bg->child("img_cost/panel_items"), cost.items, false);
    refreshPrice();
}

void PotentialSuper::onEnter() {
    PotentialPayLayer::onEnter();
    // Repeats for as long as the pop-up is open, so holdings that change meanwhile show in the
    // price colour and the items.
    perform([this] { refreshPrice(); }, kPriceEvery, {.count = -1});
    perform(
        [this] {
            if (const auto first = refreshItems()) openWays(*first, false);
        },
        kFirstWays);
    const auto hero = state::hero().getHero(args.hero_id);
    // Only the first entry of the hero's potentials counts, so the guide mask appears on no later
    // layer.
    const bool first_layer =
        hero && hero->potentials().list_size() > 0 && hero->potentials().list(0).potential_id() == args.potential_id;
    if (first_layer && state::guide().checkGuide(kGuideBreak) == kGuideBreak) {
        state::guide().makeMask(*this, root->child("img_bg/btn_up"), {.delay = kGuideDelay});
    }
}

void PotentialSuper::refreshPrice() {
    const auto layer = csv<PotentialRow>(args.potential_id);
    // Without a row there is no cost to compare, so the colour and the items stay as they are.
    if (!layer) return;
    const auto cost = PotentialUtil::calcSuperCost(layer, state::item().holdings());
    const bool enough = price_in_money ? cost.money_enough : cost.point_enough;
    root->child<Text>("img_bg/img_cost/label_diamond")->color(enough ? COLOR_GREEN : COLOR_RED);
    refreshItems();
}

void PotentialSuper::onBtnUp(Ref<Widget> button) {
    const auto hero = state::hero().getHero(args.hero_id);
    // Taken before sending, because the result pop-up needs the power from before the break; 0
    // when the hero isn't found.
    power_before = hero ? hero->attrs().power() : 0;
    request.send(PROTO<Base_pb::Int64ID>(args.hero_id), {}, button);
}

void PotentialSuper::onBreakResp() {
    // A break always reports level 1 for its node. Removal comes last, as the lines before it
    // still read `args`.
    if (args.on_level) args.on_level(args.node_id, 1);
    Router::openPopup<PotentialBreak>(PotentialBreak::Args{.on_break = args.on_break,
                                                           .hero_id = args.hero_id,
                                                           .potential_id = args.potential_id,
                                                           .power_before = power_before});
    removeFromParent();
}

void PotentialSuper::onPopClose() {
    // Copied out first, because removal may destroy this pop-up and its `args` before the callback
    // runs.
    const auto on_close = args.on_close;
    removeFromParent();
    if (on_close) on_close();
}

}  // namespace korvane
