/*
 * Fills a pop-up with two lists: shortcuts to shops and other screens above, stages that drop the
 * wanted piece below. Whether an item id was given decides the lookup: with one, stages are found
 * by item, without one by equipment slot. Entering tells the campaign state what is wanted, fills
 * both lists and then follows the campaign's changes, which refill the stages alone. The shortcuts
 * are rebuilt after a purchase when the opener gave a callback. A tap leads to another screen, a
 * purchase or a message.
 */
#include "app/module/ways/AccGet.h"

#include "app/comm/PicturePaths.h"
#include "app/comm/Purchases.h"
#include "app/config/Colors.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/ItemManager.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/StageArgs.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/MyString.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kCellWidth = 120;
constexpr int kMostCellsWide = 3;
constexpr int kStageGuide = 115;
constexpr int kLockedTag = -1;
constexpr int kStars = 3;

// The picture number completes the file name of the shortcut's icon; the purchase cell passes 0,
// which goes unread because the item's own icon replaces the picture.
struct ShortcutLook {
    const char* text_key;
    int picture;
};

}  // namespace

AccGet::AccGet(AccGetArgs given)
    : PopupLayer({.opacity = 200, .closable = true}),
      args(std::move(given)),
      purchase(this, GameCmd_pb::ITEM_BUY_USE_POINT, &AccGet::onItemBuyResp) {
    name("AccGet");
    root = Layouts::loadJson(*this, "EquipGet.csb");
    root->child<Widget>("img_bg/bt_close")->onTouch(ClickServices::commClickHandler(this, [this] {
        // The callback is copied first, since removal can end the pop-up's life and its args with
        // it.
        const auto callback = args.call_back;
        removeFromParent();
        if (callback) callback();
    }));
    list_top = root->child<ListView>("img_bg/list_top");
    list_pass = RecordView<ways::Candidate>::inPlaceOf(
        root->child<ListView>("img_bg/list_pass"),
        [this](Widget& row, const ways::Candidate& candidate, int) { fillStage(row, candidate); });
    list_pass->onTap([this](const ways::Candidate&, int place) { onBtnOpen(place); });
}

TouchClaim AccGet::claimTouch(const Touch& touch) {
    if (args.is_potential) return root->child("img_bg")->hitTest(touch.pos) ? TouchClaim::Swallow : TouchClaim::Ignore;
    return PopupLayer::claimTouch(touch);
}

// Tests the same box as claimTouch; the two have to agree on where the pop-up ends.
bool AccGet::blocksTouch(Vec2 world) const {
    if (args.is_potential) return root->child("img_bg")->hitTest(world);
    return PopupLayer::blocksTouch(world);
}

void AccGet::onEnter() {
    auto& pass = state::pass();
    if (args.item_id && args.num > 0) {
        pass.setWipeInfo(*args.item_id, args.num);
    } else {
        // Without an item or a positive count the wipe info is set with no target, so that one
        // from an earlier opening does not linger.
        pass.setWipeInfo();
    }
    root->child<Text>("img_bg/txt_title")->text(LANG("EQUIP_GET_TITLE"));
    if (isMaterial()) {
        initMaterial();
    } else {
        showStages();
    }
    follow(state::pass().changed, this, &AccGet::showStages);
    initTop();
}

// Stages without a row or of an unknown type are dropped here, so the fallback to kind 1 in
// fillStage and onBtnOpen does not decide how a listed stage looks.
std::vector<ways::Candidate> AccGet::story_list() const {
    auto candidates = isMaterial() ? getTeamId_Id() : getTeamId();
    std::erase_if(candidates, [](const ways::Candidate& candidate) {
        const auto stage = csv<EnemyTeamRow>(candidate.id);
        return !stage || !ways::stageKind(stage->type());
    });
    return candidates;
}

void AccGet::initMaterial() {
    list_pass->recordsOneAFrame(story_list());
    showEmpty(list_pass->records().empty());
}

void AccGet::showStages() {
    list_pass->records(story_list());
    showEmpty(list_pass->records().empty());
}

void AccGet::showEmpty(bool empty) {
    root->child("img_bg/txt_empty1")->visible(empty);
    root->child("img_bg/txt_empty2")->visible(empty);
}

std::vector<ways::Candidate> AccGet::getTeamId() const {
    const int pos = args.pos.value_or(0);
    auto& pass = state::pass();
    auto story = ways::storyCandidates(pass.getStoryScores(), [pos](int item_id) {
        const auto equip = csv<EquipRow>(item_id);
        return equip && equip->equip_pos() == pos;
    });
    // The index is built on first need. With true it is keyed by slot, with false, as in
    // getTeamId_Id, by item id.
    if (pass.getDropItems(true).empty()) pass.setDropItems(true);
    std::vector<ways::Candidate> elite;
    if (const auto found = pass.getDropItems(true).find(pos); found != pass.getDropItems(true).end()) {
        for (const int id : found->second) elite.push_back({id, pass.getScore(id), 2});
    }
    return ways::sort_pass_last(std::move(story), std::move(elite), {});
}

// Needs an item id, which story_list makes sure of through isMaterial. For an equip price the
// story stages are left out, and only elite and nightmare ones remain.
std::vector<ways::Candidate> AccGet::getTeamId_Id() const {
    const int item_id = *args.item_id;
    auto& pass = state::pass();
    std::vector<ways::Candidate> story;
    if (!args.is_equip_price) {
        story = ways::storyCandidates(pass.getStoryScores(), [item_id](int dropped) { return dropped == item_id; });
    }
    const auto collect = [&](const PassManager::DropIndex& index, int type) {
        std::vector<ways::Candidate> found;
        if (const auto entry = index.find(item_id); entry != index.end()) {
            for (const int id : entry->second) found.push_back({id, pass.getScore(id), type});
        }
        return found;
    };
    // Both indexes have to be filled before collect searches them; an item found in neither gives
    // empty lists.
    if (pass.getDropItems(false).empty()) pass.setDropItems(false);
    if (pass.getDropTeamItems().empty()) pass.setDropTeamItems();
    return ways::sort_pass_last(std::move(story), collect(pass.getDropItems(false), 2),
                                collect(pass.getDropTeamItems(), 3));
}

void AccGet::fillStage(Widget& row, const ways::Candidate& candidate) const {
    const auto stage = csv<EnemyTeamRow>(candidate.id);
    if (!stage) return;
    const int kind = ways::stageKind(stage->type()).value_or(1);
    row.child<Text>("txt_name")->setRich(stage->name());
    const auto key = LANG(fmt::format("EQUIP_PASS_{}", kind));
    if (kind == 3) {
        row.child<Text>("txt_label")->text(key);
    } else {
        // The chapter is the last two digits of the map id: map 204 with place 5 gives a label
        // ending in 4-5. The place comes from the campaign's index where it knows the stage,
        // otherwise from the row.
        const int chapter = stage->map_id() % 100;
        int place = stage->index();
        const auto& index = state::pass().getDataIndex();
        if (const auto found = index.find(stage->map_id()); found != index.end()) {
            if (const auto at = found->second.places.find(candidate.id); at != found->second.places.end())
                place = at->second;
        }
        row.child<Text>("txt_label")->text(J(key, " ", chapter, "-", place));
    }
    // Nightmare stages open by player level, the others by their score. onBtnOpen repeats this
    // test, so a change here belongs there too.
    const bool open = kind == 3 ? state::player().level() >= stage->player_lv() : candidate.open();
    // An open stage may have a score of -1, which is raised to 0 and lights no star; a score of 2
    // lights the first two. Nightmare rows hide their stars altogether.
    const int stars = kind != 3 && open && candidate.score ? std::max(candidate.score->score(), 0) : 0;
    for (int i = 1; i <= kStars; ++i) {
        const auto star = row.child<Image>(fmt::format("star_{}", i));
        star->visible(kind != 3 && open);
        star->texture(i <= stars ? "ui/public/green_star.png" : "ui/public/equip_star_bg_2.png");
    }
    row.child("img_go")->visible(open);
    row.child("img_lock")->visible(!open);
}

// Starts from an empty list, because it runs again after a purchase.
void AccGet::initTop() {
    list_top->removeAllItems();
    std::vector<std::pair<Shortcut, ShortcutLook>> cells;
    const auto item = args.item_id ? csv<ItemRow>(*args.item_id) : ItemRow{};
    // Buying is offered only for an item that has a row and a diamond price, and while some are
    // still needed; onItemBuyResp sets the count to 0 to withdraw the offer.
    const bool buyable = item && args.num > 0 && item->buy_point() > 0;
    const int pos = args.pos.value_or(0);
    if (isMaterial() && !args.is_equip_price) {
        if (buyable) cells.push_back({Shortcut::Buy, {"BUY_METAL", 0}});
        if (args.is_potential) {
            cells.push_back({Shortcut::Nice, {"SHOP_TYPE_NICE", 6}});
            cells.push_back({Shortcut::Black, {"SHOP_TYPE_BLACK", 7}});
            cells.push_back({Shortcut::League, {"SHOP_TYPE_LEAGUE", 11}});
        } else {
            cells.push_back({Shortcut::Treasure, {"SHOP_TYPE_MONEY", 1}});
            cells.push_back({Shortcut::Money, {"EQUIP_GET_TITLE_2", 10}});
            cells.push_back({Shortcut::Richman, {"MONOPOLY_NAME", 3}});
        }
    } else if (pos == 5) {
        cells.push_back({Shortcut::Honor, {"SPORT_NAME", 2}});
    } else if (pos == 6) {
        cells.push_back({Shortcut::Nightmare, {"SHOP_TYPE_TONG", 8}});
    } else {
        // Reached by the remaining slots, and by a material wanted as an equip price unless its
        // slot is 5 or 6. That is the one case in which isMaterial holds below.
        cells.push_back({Shortcut::EquipShop, {"SHOP_TYPE_EQUIP", 5}});
        cells.push_back({Shortcut::Treasure, {"SHOP_TYPE_MONEY", 1}});
        if (isMaterial()) {
            cells.push_back({Shortcut::Nightmare, {"SHOP_TYPE_TONG", 8}});
        } else {
            cells.push_back({Shortcut::Richman, {"MONOPOLY_NAME", 3}});
        }
    }
    // The list is as wide as its cells up to three: two cells make 240, four still 360.
    const auto shown = std::min<int>(static_cast<int>(cells.size()), kMostCellsWide);
    list_top->size(kCellWidth * std::max(shown, 1), list_top->size().height);
    for (const auto& [shortcut, look] : cells) {
        const auto cell = list_top->pushItem<Widget>();
        // The shortcut is copied into the handler, as the cells vector is gone by the time of a
        // tap.
        cell->onTouch(ClickServices::tintClickHandler(this, [this, which = shortcut] { onBtnScene(which); }));
        const auto name = cell->child<Text>("txt_name");
        if (shortcut == Shortcut::Buy) {
            const int owned = state::item().getItemNum(item->item_id());
            cell->child("img_icon")->hide();
            // Shows what is held against what is needed: with 3 owned and 5 missing the label
            // reads 3/8, in red.
            const auto icon = helper::component::createItemIcon(
                item->item_id(), {.count = fmt::format("{}/{}", owned, owned + args.num)});
            if (const auto count = icon->child<Text>("label_num")) count->color(COLOR_RED);
            helper::layout::addChildCenter(cell->child("img_frame"), icon->scale(0.8));
            name->setRich(LANG("BUY_METAL", {{"num", pointBuyPrice(item->item_id(), args.num)}}));
        } else {
            cell->child<Image>("img_icon")->texture(fmt::format("icon/state/get_{}.png", look.picture));
            name->setRich(LANG(look.text_key));
        }
    }
}

// The pop-up does not remove itself on any of these ways. The treasure draw and the dice board are
// also told the hero it was opened for.
void AccGet::onBtnScene(Shortcut shortcut) {
    using namespace helper::links;
    switch (shortcut) {
        case Shortcut::Buy: return buy();
        case Shortcut::EquipShop: return toShopEquip();
        case Shortcut::Treasure: return toTreasure(args.hero_id);
        case Shortcut::Money: return toShop();
        case Shortcut::Richman: return toRichman(args.hero_id);
        case Shortcut::Honor: return toShopHonor();
        case Shortcut::Nightmare: return toNightmare();
        case Shortcut::Nice: return toShopNice();
        case Shortcut::Black: return toShopBlackMarket();
        case Shortcut::League: return toShopLeague();
    }
}

// Reads the item id unchecked, which holds because the purchase cell is made only for a material.
// The body is built before the question, so what is confirmed is the amount that was current at
// the tap.
void AccGet::buy() {
    const auto body = helper::logic::diamondPurchase(*args.item_id, args.num);
    // With this flag set the purchase goes out without asking.
    if (config().game.ONCE_SURE.DIAMOND_ONCE) {
        purchase.send(body);
        return;
    }
    helper::pop::once(LANG("EQUIP_HECHEN_5"), LANG("EQUIP_HECHEN_6"), OnceKey::DIAMOND_ONCE,
                      owned(this, [this, body] { purchase.send(body); }));
}

// The opener hears of the purchase first. The count is then zeroed before initTop, which thereby
// leaves out the purchase cell; beside the potential tree the pop-up stays open with the rebuilt
// shortcuts, elsewhere it closes.
void AccGet::onItemBuyResp() {
    if (!args.call_back) return;
    args.call_back();
    args.num = 0;
    initTop();
    if (!args.is_potential) removeFromParent();
}

// Locked rows can be tapped too, so the guide, the index and the lock are checked here in turn,
// and a refusal by guide or lock gives a message.
void AccGet::onBtnOpen(int index) {
    if (!state::guide().isGuideEndById(kStageGuide)) return helper::pop::message(LANG("EQUIP_GET_GUAN"));
    if (index < 0 || index >= std::ssize(list_pass->records())) return;
    const auto& candidate = list_pass->record(index);
    const auto stage = csv<EnemyTeamRow>(candidate.id);
    const int kind = stage ? ways::stageKind(stage->type()).value_or(1) : 1;
    const bool open = kind == 3 ? stage && state::player().level() >= stage->player_lv() : candidate.open();
    if (!open) return helper::pop::message(LANG("EQUIP_BASE_PROPERTY_5"));
    if (kind == 3) return helper::links::toNightmare(candidate.id);
    // The stage screen is given a callable on_close in either case; without a callback from the
    // opener it is one that does nothing.
    Router::openPopup(PassArgs{.stage = candidate.id,
                               .on_close = args.call_back ? args.call_back : Answer<void()>(owned(this, [] {}))});
    if (!args.is_potential) removeFromParent();
}

}  // namespace korvane
