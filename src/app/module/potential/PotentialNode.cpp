#include "app/module/potential/PotentialNode.h"

#include "app/MyApp.h"
#include "app/comm/PotentialUtil.h"
#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/csv/rows/PotentialNodeRow.h"
#include "app/global/CommManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/Bubble.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 100;
constexpr double kFirstDelay = 1;
constexpr double kRepeat = 0.4;
constexpr double kFullDrop = 120;
constexpr double kFullTextDrop = 120;
constexpr double kPriceEvery = 1;
constexpr double kFirstWays = 0.1;
constexpr double kHintSeconds = 2;
const char* const kAttrs[] = {"phy_atk", "phy_def", "eng_atk", "eng_def", "max_hp", "crit", "anti_crit"};

/// The line of a node's bonus: its attribute's word and the amount.
void showBonus(Ref<Node> panel, const PotentialNodeRow& row, int level) {
    const int type = row->attr_type();
    const auto word = panel->child<Image>("img_name");
    if (type >= 1 && type <= 7) word->texture(fmt::format("#ui/font/{}.png", kAttrs[type - 1]));
    const auto amount = panel->child<Text>("atlas_power");
    amount->text(fmt::format("+{}", PotentialUtil::caclValueGrow(row->attr_value(), row->attr_value_grow(), level)));
    helper::layout::link(helper::layout::LinkMode::Center, 0, 2, {word, amount});
}

}  // namespace

PotentialNode::PotentialNode(Args given)
    : PotentialPayLayer({.opacity = kMaskOpacity, .closable = true}),
      args(std::move(given)),
      activate(this, GameCmd_pb::HERO_POTENTIAL_NODE_ACTIVE, &PotentialNode::onReply),
      level_up(this, GameCmd_pb::HERO_POTENTIAL_NODE_UP, &PotentialNode::onReply),
      toucher([this](Ref<Widget>, double) { return sendStep(); }, {.long_delay = kFirstDelay, .interval = kRepeat}) {
    name("PotentialNode");
    root = app().loadJson(*this, "PotentialNode.csb");
    background = root->child("img_bg");
    btn_up = root->child<Button>("img_bg/btn_up");
    btn_up->onTouch([this](const TouchEvent& event) {
        ClickServices::tintClickEffect(event);
        toucher.listen(event);
    });
    root->child<Widget>("img_bg/btn_close")->onTouch(app().commClickHandler(this, [this] { close(); }));
    activate.onFailure([this](RequestEnd end, const int&) {
        if (end == RequestEnd::Refused) onRefused();
    });
    level_up.onFailure([this](RequestEnd end, const int&) {
        if (end == RequestEnd::Refused) onRefused();
    });
    if (const auto row = csv<PotentialNodeRow>(args.potential_id, args.node)) max_up = row->max_up();
    draw(false);
}

void PotentialNode::onEnter() {
    PotentialPayLayer::onEnter();
    perform([this] { refreshPrice(); }, kPriceEvery, {.count = -1, .call_first = true});
    perform(
        [this] {
            if (const auto first = refreshItems()) openWays(*first, false);
        },
        kFirstWays);
    if (args.level >= max_up) return;
    auto& hints = global().comm().memory<PotentialMemory>().potential_up_hints;
    if (++hints <= kHints) {
        const Vec2 above = btn_up->toWorld({btn_up->size().width / 2, btn_up->size().height + 4});
        helper::tip::showBubble(btn_up, above, LANG("PUSH_CONTINUE_UP"));
        perform([this] { helper::tip::hideBubble(btn_up); }, kHintSeconds);
    }
}

void PotentialNode::onExit() {
    toucher.stop();
    helper::tip::hideBubble(btn_up);
    PotentialPayLayer::onExit();
}

void PotentialNode::draw(bool levelled) {
    const auto row = csv<PotentialNodeRow>(args.potential_id, args.node);
    const auto bg = root->child("img_bg");
    if (!row) {
        root->child<Text>("img_bg/label_name")->text("");
        return drawFull();
    }
    root->child<Text>("img_bg/label_name")->text(row->name());
    showBonus(bg->child("panel_now"), row, args.level);
    if (args.level >= max_up) return drawFull();

    showBonus(bg->child("panel_next"), row, args.level + 1);
    const auto cost = PotentialUtil::calcNormalCost(row, args.level + 1, global().item().holdings());
    const auto coin = bg->child<Text>("img_cost/label_coin");
    coin->text(std::to_string(cost.money)).color(cost.money_enough ? COLOR_GREEN : COLOR_RED);
    helper::layout::link(helper::layout::LinkMode::Left, 20, 5,
                         {bg->child("img_cost/label_const_pre"), bg->child("img_cost/coin_small"), coin});
    drawItems(bg->child("img_cost/panel_items"), cost.items, levelled);
    const auto level = bg->child<Text>("label_level");
    level->text(fmt::format("{}/{}", args.level, max_up));
    level->visible(args.level > 0);
    btn_up->title(LANG(args.level > 0 ? "LEVEL_UP" : "ACTIVATE"));
}

void PotentialNode::drawFull() {
    toucher.stop();
    const auto bg = root->child("img_bg");
    for (const auto* part : {"panel_next", "img_cost", "label_level", "sprite_arrow", "btn_up"})
        bg->child(part)->hide();
    // The close button takes the place of the level-up button, in the middle.
    bg->child("btn_close")->pos(bg->size().width / 2, btn_up->py());
    if (!bg->child("label_full")) {
        const auto full = bg->add<Text>(LANG("NODE_FULL_LEVEL"));
        full->fontSize(22);
        full->name("label_full").color({0, 255, 0}).pos(bg->size().width / 2, bg->size().height - kFullTextDrop);
        const auto now = bg->child("panel_now");
        now->pos(bg->size().width / 2, now->py() - kFullDrop);
    }
    closeWays();
}

void PotentialNode::refreshPrice() {
    if (args.level >= max_up) return;
    const auto row = csv<PotentialNodeRow>(args.potential_id, args.node);
    if (!row) return;
    const auto cost = PotentialUtil::calcNormalCost(row, args.level + 1, global().item().holdings());
    root->child<Text>("img_bg/img_cost/label_coin")->color(cost.money_enough ? COLOR_GREEN : COLOR_RED);
    refreshItems();
}

bool PotentialNode::sendStep() {
    if (args.level >= max_up) return false;
    auto& request = args.level == 0 ? activate : level_up;
    LogicMsg_pb::PotentialRequest body;
    body.set_id_mercenary(args.hero_id);
    body.set_potential_id(args.potential_id);
    body.set_node(args.node);
    // A request of its kind that still waits keeps its place; the level counts replies, not taps.
    request.send(body, args.level);
    return true;
}

void PotentialNode::onReply(const int& asked_at) {
    if (asked_at != args.level) return;
    ++args.level;
    draw(true);
    if (args.on_level) args.on_level(args.node_id, args.level);
    if (args.level >= max_up) return toucher.stop();
    refreshPrice();
    if (const auto first = refreshItems()) openWays(*first, false);
}

void PotentialNode::onRefused() {
    toucher.stop();
    refreshPrice();
    waysAfterRefusal();
}

void PotentialNode::close() {
    toucher.stop();
    const auto on_close = args.on_close;
    removeFromParent();
    if (on_close) on_close();
}

}  // namespace korvane
