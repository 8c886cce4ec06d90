/*
 * Draws the tower from the player's records and sends the player's choices as requests. refresh
 * works out the current floor and the hero's figure first, and the column and the panel are then
 * built from them. Boxes run in a cycle: a treasure_list reply opens the offer, and leaving it
 * sends leave_box and asks for the list again, until an empty list comes. A sweep's reply redraws
 * the tower, opens the results and hands them a callback that starts the same cycle.
 */
#include "app/module/tower/TowerMainLayer.h"

#include <algorithm>

#include "app/comm/TowerRules.h"
#include "app/config/Lang.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/csv/rows/StatusRow.h"
#include "app/csv/rows/TowerBuffRow.h"
#include "app/csv/rows/TowerRewardsRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/HeroArgs.h"
#include "app/helper/links/ItemArgs.h"
#include "app/helper/links/ShopArgs.h"
#include "app/helper/links/SportArgs.h"
#include "app/helper/links/SquadArgs.h"
#include "app/helper/links/StageArgs.h"
#include "app/helper/links/TowerArgs.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/animation/Armature.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace tower;

// Two floors share a tile, rounded up: fifteen floors need 8 tiles, and the last one holds floor
// 15 alone.
constexpr int kTiles = (kFloors + 1) / 2;
constexpr double kTileHeight = 242;
constexpr Vec2 kFirstTile{150, 95};
constexpr int kTutorialStep = 144;
constexpr double kSpotDelay = 0.5;
constexpr double kBoxDelay = 1;
constexpr double kBoxAgain = 0.5;
constexpr double kFade = 0.3;
constexpr double kPanelMargin = 40;
constexpr double kColumnShift = 110;
constexpr double kHeroScale = 0.5;
constexpr double kRewardScale = 0.7;
constexpr auto kStand = "stand_090_01";
// The name by which fillBuff finds the grey copy of an earlier call and removes it.
constexpr auto kGreyCopy = "Tag";

const PlayerManager& player() {
    return state::player();
}

const LogicMsg_pb::PlayerFlag& flags() {
    return state::player().getPlayerFlag();
}

std::string floorLabel(int floor) {
    return LANG("TOWER_TITLE_CENG", {{"index", floor}});
}

// Replaces the floor's earlier marker, if there is one. When the armature cannot be made, the
// floor stays without a marker.
void addMarker(Ref<Node> floor_node, int floor, int next, bool mirrored) {
    if (const auto old = floor_node->child("mark")) old->removeFromParent();
    const auto marker = helper::armature::createByName("jiqiang");
    if (!marker) return;
    const auto [animation, plays] = markerOf(floor, next);
    marker->name("mark");
    // The animation is started even for a marker that stands still, because the pause then holds
    // it in the pose of that animation.
    marker->play(animation, true);
    if (!plays) marker->pause();
    if (mirrored) marker->scale(-1, 1);
    marker->pos(floor_node->size().width / 2, floor_node->size().height * 0.4);
    floor_node->addChild(marker);
}

}  // namespace

// The reply to a reset redraws everything, the one to a buff only the panel, and the one to the
// opening of the upper floors only the cloud. leave_box needs no handler, as the list of boxes is
// asked for again after it.
TowerMainLayer::TowerMainLayer(std::optional<std::int64_t> hero)
    : hero_id(hero),
      reset(this, TOWER_RESET, [this] { refresh(); }),
      buff_use(this, TOWER_BUFF_USE, [this] { buildPanel(); }),
      vip_open(this, TOWER_VIP_OPEN, [this] { cloud->visible(isCloudShown(current_floor, flags().tower_vip_open())); }),
      treasure_list(this, TOWER_TREASURE_LIST,
                    [this](const ConfigMsg_pb::MissionRewardList& list) { onTreasureList(list); },
                    {.silent = "the tower asks for its boxes by itself"}),
      sweep(this, TOWER_SAODANG, [this](const LogicMsg_pb::BattleResult& result) { onSweep(result); }),
      leave_box(this, TOWER_TREASURE_SELECT) {
    name("TowerMainLayer");
    root = Layouts::loadJson(*this, "TowerMain.csb");
    column = root->child("panel_left/slide/column");
    tile_model = root->child("panel_left/tile");
    // The model stays hidden and serves only for cloning; buildColumn shows each clone.
    tile_model->hide();
    cloud = root->child("panel_left/yun");

    const auto tint = [this](auto method) { return ClickServices::tintClickHandler(this, method); };
    root->child<Widget>("bt_close")->onTouch(tint(&TowerMainLayer::onBtnClose));
    root->child<Widget>("img_bg/bt_tule")->onTouch(ClickServices::commClickHandler(this, &TowerMainLayer::onBtnRule));
    root->child<Widget>("img_bg/bt_reset")->onTouch(tint(&TowerMainLayer::onBtnReset));
    root->child<Widget>("img_bg/bt_need")->onTouch(tint(&TowerMainLayer::onBtnNeed));
    root->child<Widget>("img_bg/bt_battle")->onTouch(tint(&TowerMainLayer::onBtnShop));
    root->child<Widget>("img_bg/bt_sou")->onTouch(ClickServices::commClickHandler(this, &TowerMainLayer::onBtnSweep));
    root->child<Widget>("panel_left/yun/lock")->onTouch(ClickServices::tintClickHandler(this, [this] { vipGate(); }));
    // The handlers are attached once, here. Later calls of fillBuff only switch whether a slot
    // takes touches, so redrawing the panel adds no handlers.
    for (int slot = 1; slot <= kBuffSlots; ++slot) {
        const auto buff = root->child<Widget>(fmt::format("img_bg/img_buff{}", slot));
        buff->tag(slot);
        buff->child("bg")->hide();
        buff->onTouch(ClickServices::tintClickHandler(this, [this, slot] { onBuff(slot); }));
    }
    refresh();
}

void TowerMainLayer::onEnter() {
    Layer::onEnter();
    auto& guide = state::guide();
    if (guide.checkGuide(kTutorialStep) == kTutorialStep) {
        guide.makeMask(*this, root->child("img_bg/bt_need"), {.delay = kSpotDelay, .is_last = true});
    }
    // Asked at each entry rather than in the constructor, so the boxes are looked up again
    // whenever the layer comes back on stage.
    treasure_list.send();
}

// current_floor and hero_figure must be set before the building starts: the column's position, the
// cloud, the hero and the panel all read them. A hero without a row leaves the figure empty, and
// placeHero then adds nothing.
void TowerMainLayer::refresh() {
    current_floor = currentFloor(flags().tower_finish());
    const auto hero_row = csv<MercenaryRow>(player().hero_id());
    hero_figure = hero_row ? hero_row->resource_name() : "";
    prepare();
    buildColumn();
    buildPanel();
}

void TowerMainLayer::prepare() {
    const auto screen = screenSize();
    // The strip at each side of the root when it stands in the middle of the screen, so that
    // subtracting it turns a screen position into one within the root. A screen of 1280 and a root
    // of 960 give 160.
    const double offset = (screen.width - root->size().width) / 2;
    const auto panel = root->child("img_bg");
    const double panel_width = panel->size().width;
    // With that strip and a panel 400 wide, the centre is 1280 - 160 - 200 - 40 = 880 in the root,
    // which is 1040 on the screen and leaves 40 free at the right.
    panel->pos(screen.width - offset - panel_width / 2 - kPanelMargin, root->size().height / 2);
    const auto left = root->child("panel_left");
    // The space beside the panel has its middle at (1280 - 400 - 40) / 2 = 420 on the screen. Less
    // the strip of 160 and the shift of 110, the column's left side comes to 150 in the root.
    left->pos((screen.width - panel_width - kPanelMargin) / 2 - offset - kColumnShift + left->size().width / 2,
              left->pos().y);
    root->child("bt_close")
        ->pos(-offset + 5 + root->child("bt_close")->size().width / 2,
              root->size().height - 5 - root->child("bt_close")->size().height / 2);
}

void TowerMainLayer::buildColumn() {
    // This also drops the hero's figure, which hangs on a tile, so placeHero never has to remove
    // an old one.
    column->removeAllChildren();
    for (int k = 1; k <= kTiles; ++k) {
        const auto tile = clone(tile_model);
        tile->show().name(fmt::format("tile{}", k));
        // Tiles stack upwards from the first: tile 1 lies at a height of 95, tile 2 at 337.
        tile->pos(kFirstTile + Vec2{0, kTileHeight * (k - 1)});
        column->addChild(tile);
        fillTile(tile, k);
    }
    // The hero comes after the tiles, because placeHero looks its tile up by name and expects to
    // find it.
    placeHero();
    column->pos(column->pos().x, columnY(current_floor));
    cloud->visible(isCloudShown(current_floor, flags().tower_vip_open()));
}

void TowerMainLayer::fillTile(Ref<Node> tile, int k) {
    const int next = nextFloor(flags().tower_finish());
    const auto& rewards = player().tower_rewards();
    for (const bool right : {false, true}) {
        // Tile k holds floor 2k - 1 at the left and 2k at the right, so tile 3 has floors 5 and 6.
        const int floor = 2 * k - 1 + (right ? 1 : 0);
        const auto floor_node = tile->child<Widget>(right ? "right_bg" : "left_bg");
        const auto label = tile->child<Text>(right ? "label_right" : "label_left");
        // Only the last tile of an odd count gets here: the right side of tile 8 would be floor
        // 16.
        if (floor > kFloors) {
            floor_node->hide();
            label->hide();
            continue;
        }
        label->text(floorLabel(floor));
        addMarker(floor_node, floor, next, right);
        // A floor without its reward row takes no touches.
        const auto reward_id = floorEntry(rewards, floor);
        const bool tappable = reward_id && isFloorTappable(floor, current_floor);
        floor_node->touchable(tappable);
        if (tappable) {
            floor_node->onTouch(
                ClickServices::tintClickHandler(this, [this, floor, id = *reward_id] { onFloor(floor, id); }));
        }
    }
    // line1 leads from the tile's left floor to its right one, line2 on to the left floor of the
    // tile above. On tile 2, with floor 4 next, line1 has lost its lock (4 < 4 fails) and line2
    // keeps it (4 < 5).
    tile->child("line1/lock")->visible(next < 2 * k);
    tile->child("line2/lock")->visible(next < 2 * k + 1);
    // The topmost tile has no floor to lead on to. With fifteen floors that is tile 8, while tile
    // 7 keeps its lines, as line2 leads to floor 15.
    if (2 * k >= kFloors) {
        tile->child("line1")->hide();
        tile->child("line2")->hide();
    }
}

void TowerMainLayer::placeHero() {
    const int next = nextFloor(flags().tower_finish());
    // Before the first floor is cleared there is no line to stand on, and after the last one no
    // floor is ahead.
    if (next <= 1 || next > kFloors || hero_figure.empty()) return;
    const auto body = helper::armature::createByName(hero_figure);
    if (!body) return;
    body->name("figure").scale(kHeroScale);
    body->play(kStand, true);
    // The hero stands on the line that leads to the next floor. Floor 6 gives tile 3 and its
    // line1, from 5 to 6; floor 7 gives tile 3 again, but line2, from 6 to 7.
    const int k = next / 2;
    const auto tile = column->child(fmt::format("tile{}", k));
    if (next % 2 == 0) {
        tile->child("line1")->addChild(body->pos(tile->child("line1")->size().width / 2, 0));
    } else {
        // The way to an odd floor runs back from right to left, so the figure is mirrored.
        body->scale(-kHeroScale, kHeroScale);
        tile->child("line2/hero")->addChild(body->pos(0, 0));
    }
}

// Runs again after each buff reply without the column being rebuilt, so the fill methods must
// first undo what an earlier call left in the same nodes.
void TowerMainLayer::buildPanel() {
    root->child<Text>("img_bg/title")->text(LANG("TOWER_TITLE", {{"index", current_floor}}));
    root->child<Text>("img_bg/img_last/count_num")->text(std::to_string(resetsLeft(flags())));
    root->child<Text>("img_bg/img_last/count_power_num")->text(std::to_string(flags().tower_energy()));
    for (int slot = 1; slot <= kBuffSlots; ++slot) fillBuff(slot);
    fillRewards();
}

void TowerMainLayer::fillBuff(int slot) {
    const auto node = root->child<Widget>(fmt::format("img_bg/img_buff{}", slot));
    const auto icon = node->child<Image>("icon");
    const auto name = node->child<Text>("name");
    const auto price = node->child<Text>("price");
    // Without this, each redraw would add another grey copy, and a slot would stay covered after
    // the choice is gone.
    if (const auto grey = node->child(kGreyCopy)) grey->removeFromParent();
    const auto chosen = chosenBuffSlot(flags());
    node->child("bg")->visible(chosen == slot);
    const auto buff = csv<TowerBuffRow>(buffOffer(flags(), slot));
    const auto status = buff ? csv<StatusRow>(buff->status_id()) : StatusRow{};
    // Kept for onBuff, which names this price in its question. Slots count from 1 and the array
    // from 0; an unknown buff stores 0.
    checkedAt(buff_prices, slot - 1) = buff ? buff->money() : 0;
    // An offer that the tables do not know is an empty slot.
    if (!buff || !status) {
        icon->hide();
        name->text("");
        price->text("");
        node->touchable(false);
        return;
    }
    icon->show();
    icon->texture(fmt::format("icon/towerbuff/{}.png", status->icon()));
    price->text(LANG("TOWER_TITLE_NEED_POWER") + std::to_string(buff->money()));
    name->setRich((chosen == slot ? "<j>" : "<w>") + status->name());
    // Once one slot is chosen, none of them takes touches any more.
    node->touchable(!chosen);
    // The other slots get a grey copy laid over the icon. The icon itself keeps its colours, so
    // removing the copy is enough to restore it.
    if (chosen && chosen != slot) {
        const auto copy = clone(icon);
        copy->name(kGreyCopy);
        gray(copy);
        node->addChild(copy, 1);
    }
}

void TowerMainLayer::fillRewards() {
    const auto list = root->child<ListView>("img_bg/img_reward/list");
    // Cleared before the row is looked up, so a floor without a reward row shows an empty list.
    list->removeAllItems();
    const auto reward_id = floorEntry(player().tower_rewards(), current_floor);
    const auto row = reward_id ? csv<TowerRewardsRow>(*reward_id) : TowerRewardsRow{};
    if (!row) return;
    for (const int item : previewItems(*reward_id)) {
        const auto icon = helper::component::createItemIcon(item, {.count = std::string("?"), .tip = true});
        const auto cell = make<Widget>();
        // Scaling leaves the icon's own size as it was, so the cell carries the reduced one: an
        // icon 100 wide gets a cell of 70 and sits at 35.
        cell->size(icon->size() * kRewardScale);
        icon->scale(kRewardScale).pos(cell->size().width / 2, cell->size().height / 2);
        cell->addChild(icon);
        list->pushItem(cell);
    }
    helper::component::rightListView(list);
    std::string line;
    // A part that is zero is left out, so 20 points without money give just "<*1>20".
    if (row->point() > 0) line += fmt::format("<*1>{}", row->point());
    if (row->money() > 0) line += fmt::format("       <*2>{}", row->money());
    root->child<Text>("img_bg/img_reward/reward_num")->setRich(line);
}

void TowerMainLayer::onBtnClose() {
    const Transition fade{Transition::Kind::CrossFade, kFade};
    // A tower that was opened with a hero goes back to the hero list at that hero, any other to
    // the main scene.
    if (hero_id) {
        Router::enterScene(HeroListArgs{.start_hero = hero_id}, fade);
        return;
    }
    Router::enterScene(MainSceneArgs{}, fade);
}

void TowerMainLayer::onBtnRule() {
    Router::openPopup(SportRuleArgs{LANG("TOWER_TITLE_HEPLER")});
}

void TowerMainLayer::onBtnReset() {
    // The reset is sent only from the confirming button, and the tower is redrawn when its reply
    // comes, not before.
    helper::pop::alert(LANG("TOWER_RESET_NAME"), {owned(this, [this] { reset.send(); }), LANG("LEAGUE_SURE")},
                       {{}, LANG("LEAGUE_CANCEL")});
}

bool TowerMainLayer::vipGate() {
    if (!needsVipOpening(current_floor, flags().tower_vip_open())) return false;
    // Both texts lead to the same request. When the energy falls short, the text names the missing
    // part and its price in diamonds: a price of 50 with 30 in hand would show 20 energy missing.
    const int energy = flags().tower_energy();
    const auto text = energy >= kVipPrice ? LANG("TOWER_VIP")
                                          : LANG("TOWER_VIP_NEED", {{"diamonds", shortfallDiamonds(kVipPrice, energy)},
                                                                    {"energy", kVipPrice - energy}});
    helper::pop::alert(text, {owned(this, [this] { vip_open.send(); })}, {});
    // True means that the question was put, not that the floors are open. The caller stops here,
    // and the player has to press again after the opening.
    return true;
}

void TowerMainLayer::onBtnNeed() {
    // Checked first, because with all floors cleared there is neither a gate to offer nor a team
    // to fight.
    if (flags().tower_finish() >= kFloors) return helper::pop::message(LANG("TOWER_MAX"));
    if (vipGate()) return;
    // A floor without its team opens nothing.
    const auto team = floorEntry(player().tower_enemy_teams(), current_floor);
    if (!team || !csv<EnemyTeamRow>(*team)) return;
    Router::openPopup(PassSelectArgs{*team, owned(this, [] {}), "TowerScene"});
}

void TowerMainLayer::onBtnShop() {
    Router::enterScene(ShopHubArgs{.back_scene = "TowerScene", .shop_type = ConfigMsg_pb::SHOP_TYPE_TOWER},
                       {Transition::Kind::CrossFade, kFade});
}

void TowerMainLayer::onBtnSweep() {
    // The popup gets the sending as a callback, so opening it alone sweeps nothing; the result
    // arrives in onSweep.
    Router::openPopup(TowerSpeedArgs{owned(this, [this] { sweep.send(); })});
}

void TowerMainLayer::onBuff(int slot) {
    const int price = checkedAt(buff_prices, slot - 1);
    const int energy = flags().tower_energy();
    const auto text = energy >= price ? LANG("TOWER_PRICE", {{"num", price}})
                                      : LANG("TOWER_VIP_NEED_BUFF", {{"num", shortfallDiamonds(price, energy)}});
    // The request carries the slot's number, not the buff's id.
    helper::pop::alert(text, {owned(this, [this, slot] { buff_use.send(PROTO<Base_pb::Int32ID>(slot)); })}, {});
}

void TowerMainLayer::onFloor(int floor, int reward_id) {
    Router::openPopup(TowerRewardsArgs{reward_id, floor});
}

void TowerMainLayer::onCheakBox() {
    // It is called right after leave_box has sent, so the half second keeps the new question apart
    // from that message.
    runtime().scheduler.after(this, kBoxAgain, [this] { treasure_list.send(); });
}

void TowerMainLayer::onTreasureList(const ConfigMsg_pb::MissionRewardList& list) {
    // An empty list ends the cycle of offers.
    if (list.list_size() == 0) return;
    // The list is captured by value, because the callback runs a second later, when the reply it
    // refers to may be gone.
    runtime().scheduler.after(this, kBoxDelay, [this, list] {
        const auto leave = owned(this, [this] {
            // 0 declines the box, where TowerBoxLayer sends 1 to open it.
            leave_box.send(PROTO<Base_pb::Int32ID>(0));
            onCheakBox();
        });
        Router::openPopup(TowerBoxArgs{list, leave});
    });
}

void TowerMainLayer::onSweep(const LogicMsg_pb::BattleResult& result) {
    std::vector<LogicMsg_pb::BattleResultRow> rows(result.result_rows().begin(), result.result_rows().end());
    // Rows go by rising level, and those of the same level keep the order of the reply.
    std::ranges::stable_sort(rows, {}, &LogicMsg_pb::BattleResultRow::level);
    // The tower is redrawn before the popup opens, so the floors behind it already show the state
    // after the sweep.
    refresh();
    Router::openPopup(TowerSouArgs{std::move(rows), owned(this, [this] { treasure_list.send(); })});
}

}  // namespace korvane
