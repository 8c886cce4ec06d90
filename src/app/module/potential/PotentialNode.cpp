/*
 * Runs the paying pop-up for one normal node, from a touch on its button to the board's redraw.
 * The long toucher calls sendStep, which picks the activating or the raising request by the
 * current level and sends that level along; onReply then raises args.level, redraws and tells the
 * board through on_level. Much hangs on args.level: once it reaches max_up, draw turns to drawFull
 * and sendStep sends nothing more. A repeating timer keeps the price's colours current, and
 * checkGuide moves the tutorial's spotlight after each counted reply.
 */
#include "app/module/potential/PotentialNode.h"

#include <algorithm>

#include "app/comm/PotentialUtil.h"
#include "app/config/Colors.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/PotentialNodeRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/Bubble.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/potential/PotentialNodeOpen.h"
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
constexpr double kPriceInset = 20;
constexpr double kFullTextDrop = 120;
constexpr double kPriceEvery = 1;
constexpr double kFirstWays = 0.1;
constexpr double kHintSeconds = 2;
constexpr double kHintFollow = 0.02;
constexpr double kGuideDelay = 0.2;
constexpr int kGuideFirstNode = 107;
constexpr int kGuideSecondNode = 131;
constexpr int kGuideBreak = 132;
/// The rows whose highest levels the tutorial's two node steps lead to.
constexpr int kGuideBoard = 1001;

// Gives 0 where the row is missing, a top that a level of 0 already reaches.
int guideTop(int node) {
    const auto row = csv<PotentialNodeRow>(kGuideBoard, node);
    return row ? row->max_up() : 0;
}

}  // namespace

PotentialNode::PotentialNode(Args given)
    : PotentialPayLayer({.opacity = kMaskOpacity, .closable = true}),
      args(std::move(given)),
      activate(this, GameCmd_pb::HERO_POTENTIAL_NODE_ACTIVE, &PotentialNode::onReply),
      level_up(this, GameCmd_pb::HERO_POTENTIAL_NODE_UP, &PotentialNode::onReply),
      toucher([this](Ref<Widget>, double) { return sendStep(); }, {.long_delay = kFirstDelay, .interval = kRepeat}) {
    name("PotentialNode");
    root = Layouts::loadJson(*this, "PotentialNode.csb");
    background = root->child("img_bg");
    btn_up = root->child<Button>("img_bg/btn_up");
    btn_up->onTouch([this](const TouchEvent& event) {
        ClickServices::tintClickEffect(event);
        toucher.listen(event);
    });
    root->child<Widget>("img_bg/btn_close")->onTouch(ClickServices::commClickHandler(this, [this] { close(); }));
    // Both requests react to a refusal alone; other failed ends leave the price and the ways as
    // they are.
    activate.onFailure([this](RequestEnd end, const int&) {
        if (end == RequestEnd::Refused) onRefused();
    });
    level_up.onFailure([this](RequestEnd end, const int&) {
        if (end == RequestEnd::Refused) onRefused();
    });
    // Has to come before draw, which compares the level with max_up. With no row max_up stays 0,
    // so even level 0 counts as full and sendStep sends nothing.
    if (const auto row = csv<PotentialNodeRow>(args.potential_id, args.node)) max_up = row->max_up();
    draw(false);
}

void PotentialNode::onEnter() {
    PotentialPayLayer::onEnter();
    // Reads the bag at once and then each second, so that coins or materials gained meanwhile
    // recolour the price without a reply.
    perform([this] { refreshPrice(); }, kPriceEvery, {.count = -1, .call_first = true});
    perform(
        [this] {
            if (const auto first = refreshItems()) openWays(*first, false);
        },
        kFirstWays);
    checkGuide();
    if (args.level >= max_up) return;
    auto& hints = state::comm().memory<PotentialMemory>().potential_up_hints;
    // The counter goes up on each opening below the top level, so the first five openings show the
    // bubble and the sixth, which makes it 6, does not.
    if (++hints <= kHints) {
        const auto above = [this] { return btn_up->toWorld({btn_up->size().width / 2, btn_up->size().height + 4}); };
        helper::tip::showBubble(btn_up, above(), LANG("PUSH_CONTINUE_UP"))->name("_potential_bubble_");
        // The pop-up pops in and makes way for the ways to obtain an item: the bubble keeps pointing at the button.
        hint_follow =
            runtime().scheduler.every(this, kHintFollow, [this, above] { helper::tip::moveBubble(btn_up, above()); });
        perform(
            [this] {
                hint_follow.cancel();
                helper::tip::hideBubble(btn_up);
            },
            kHintSeconds);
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
    PotentialNodeOpen::drawBonus(bg->child("panel_now"), row, args.level);
    if (args.level >= max_up) return drawFull();

    PotentialNodeOpen::drawBonus(bg->child("panel_next"), row, args.level + 1);
    // Prices the next step: at level 3 the cost and panel_next are those of level 4, while
    // panel_now shows level 3.
    const auto cost = PotentialUtil::calcNormalCost(row, args.level + 1, state::item().holdings());
    const auto coin = bg->child<Text>("img_cost/label_coin");
    coin->text(std::to_string(cost.money)).color(cost.money_enough ? COLOR_GREEN : COLOR_RED);
    std::vector<Ref<Node>> price{bg->child("img_cost/label_const_pre"), bg->child("img_cost/coin_small"), coin};
    if (!ISLEFT()) std::ranges::reverse(price);
    helper::layout::link(helper::layout::LinkMode::Left, kPriceInset, 5, price);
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
    // The label doubles as the sign that this has run before. Without the test a second call would
    // add another label and move panel_now down by kFullDrop again.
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
    const auto cost = PotentialUtil::calcNormalCost(row, args.level + 1, state::item().holdings());
    root->child<Text>("img_bg/img_cost/label_coin")->color(cost.money_enough ? COLOR_GREEN : COLOR_RED);
    refreshItems();
}

bool PotentialNode::sendStep() {
    if (args.level >= max_up) return false;
    // Level 0 is a node not yet activated, so the first step goes out as an activation and each
    // later one as a level-up.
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
    // The level sent with the request comes back as asked_at. If two replies carry 3, the first
    // makes the level 4 and the second no longer matches, so one step is not counted twice.
    if (asked_at != args.level) return;
    ++args.level;
    draw(true);
    if (args.on_level) args.on_level(args.node_id, args.level);
    if (args.level >= max_up) {
        toucher.stop();
    } else {
        refreshPrice();
        // Opens the ways once the next level is short of a material, or turns open ones to the
        // first short item.
        if (const auto first = refreshItems()) openWays(*first, false);
    }
    checkGuide();
}

bool PotentialNode::showsFirstLayer() const {
    const auto hero = state::hero().getHero(args.hero_id);
    return hero && hero->potentials().list_size() > 0 && hero->potentials().list(0).potential_id() == args.potential_id;
}

int PotentialNode::firstLayerLevel(int node_id) const {
    const auto hero = state::hero().getHero(args.hero_id);
    if (!hero || hero->potentials().list_size() == 0) return 0;
    const auto& nodes = hero->potentials().list(0).nodes();
    // Node ids count from 1 and list places from 0; a node beyond the list counts as level 0.
    const int recorded = node_id <= nodes.list_size() ? nodes.list(node_id - 1).level() : 0;
    // The push that carries a level may come after the reply that this pop-up counted.
    return showsFirstLayer() && node_id == args.node_id ? std::max(recorded, args.level) : recorded;
}

// Runs on entry and after each counted reply. While the node is below its top, its step lights the
// button and is kept in guide_step; once the node is full those tests fail, and the remembered
// step lights the close button instead. The first spotlight waits kGuideDelay, later ones follow
// at once.
void PotentialNode::checkGuide() {
    auto& guide = state::guide();
    const auto step = guide.checkGuide({kGuideFirstNode, kGuideSecondNode, kGuideBreak});
    const bool first_layer = showsFirstLayer();
    const auto spotlight = [&](Ref<Node> target, bool is_last) {
        guide.makeMask(*this, target, {.delay = guided ? 0 : kGuideDelay, .is_last = is_last});
        guided = true;
    };
    const auto close_button = root->child("img_bg/btn_close");
    if (step == kGuideFirstNode && first_layer && args.node_id == 1 && firstLayerLevel(1) < guideTop(1)) {
        guide_step = 1;
        spotlight(btn_up, false);
    } else if (step == kGuideSecondNode && first_layer && args.node_id == 2 && guide_step != 1 &&
               firstLayerLevel(2) < guideTop(2)) {
        guide_step = 2;
        spotlight(btn_up, false);
    } else if (guide_step == 1 && firstLayerLevel(1) >= guideTop(1)) {
        spotlight(close_button, true);
    } else if (guide_step == 2 && firstLayerLevel(2) >= guideTop(2)) {
        spotlight(close_button, false);
    }
}

// Ends the repeats first, so that a held button does not go on sending the refused step, and reads
// the bag again before the ways are chosen.
void PotentialNode::onRefused() {
    toucher.stop();
    refreshPrice();
    waysAfterRefusal();
}

// What is needed after the removal is read before it, because removeFromParent may end this
// object: args are copied and the tutorial's state is asked beforehand. A full second node skips
// check_guide and, while its step still runs, leads back out of the board. on_close comes last.
void PotentialNode::close() {
    toucher.stop();
    const auto args_left = args;
    const bool second_full = firstLayerLevel(2) >= guideTop(2);
    const bool back_out = second_full && state::guide().checkGuide(kGuideSecondNode) == kGuideSecondNode;
    removeFromParent();
    if (!second_full && args_left.check_guide) args_left.check_guide(args_left.node_id);
    if (back_out && args_left.on_guide_back) args_left.on_guide_back();
    if (args_left.on_close) args_left.on_close();
}

}  // namespace korvane
