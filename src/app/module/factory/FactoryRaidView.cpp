/*
 * Runs a raid on another player's base from search to return, painting the opponent onto the same
 * nodes that show the player's own base. A match request brings a list of account ids; askOther
 * fetches one opponent's record at a time, onBtnCheakBack keeps it in other_infor, and a delayed
 * step paints it behind two shut clouds, then parts them. Moving on walks the list and asks for a
 * new match past its end. The flag touch_btn_home, cleared by search and set on the way home,
 * keeps a late answer from painting over the player's own base.
 */
#include "app/module/factory/FactoryRaidView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/comm/FactorySlots.h"
#include "app/comm/PicturePaths.h"
#include "app/config/Lang.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/helper/links/SportArgs.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/factory/FactoryMainLayer.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/Markup.h"
#include "app/text/Time.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kBaseSlot = FactoryMainLayer::kMainSlot;
constexpr int kLootShown = 4;
constexpr double kCloudTime = 0.5;
constexpr double kHomeSlide = 0.2;
constexpr double kHomeMargin = 20;
// Seconds from an opponent's record to its painting, and from leaving an opponent to the clouds
// parting. It must stay longer than kCloudTime, so that the clouds have met before they open
// again.
constexpr double kOpponentDelay = 3;
constexpr double kCardSlide = 273;
constexpr double kCardTime = 0.3;
constexpr double kCircleRadius = 20;
constexpr double kCircleShift = 50;
// At 60 frames a second, 6 degrees a frame takes the search icon round its circle once a second.
constexpr double kDegreesAFrame = 6;
constexpr double kFrame = 1.0 / 60;
constexpr double kHeroIconScale = 0.6;
constexpr int kIconZ = 6;
// A carrier's config row is looked up by id, star and quality. The icon needs just a picture, so
// this fixed pair stands in for the opponent's real star and quality.
constexpr int kFirstStar = 1;
constexpr int kFirstQuality = 10;

std::string buildingName(int slot) {
    return LANG(fmt::format("FACTORY_BUILD_NAME_{}", slot));
}

}  // namespace

// root and cover are read from the member home, since given has been moved from by then. Members
// are initialised in the order the class declares them, so home has to be declared before both.
FactoryRaidView::FactoryRaidView(Home given)
    : home(std::move(given)),
      root(home.root),
      cover(home.cover),
      match(this, GameCmd_pb::FACTORY_BATTLE_MATCH, &FactoryRaidView::onBtnBattleBack),
      other(this, GameCmd_pb::GET_PLAYER_AND_FACTORY_INFO, &FactoryRaidView::onBtnCheakBack) {
    const auto button = [this](std::string_view path, std::function<void()> action) {
        root->child<Widget>(path)->onTouch(ClickServices::commClickHandler(this, std::move(action)));
    };
    cover->child<Widget>("back_home")->onTouch(ClickServices::commClickHandler(this, [this] { onBtnBackHome(true); }));
    button("panel_next/bt_home", [this] { onBtnBackHome(false); });
    button("panel_next/bt_next", [this] { onBtnBattleNext(); });
    button("panel_next/bt_battle", [this] { onBtnBattleGet(); });
    button("panel_next/panel_hero/panel_touch", [this] { onBtnBattleInfor(); });
    // Either request can fail with the clouds shut and the home view hidden, so both failures lead
    // to the button that goes home.
    match.onFailure([this](RequestEnd) { onSearchFailed(); });
    other.onFailure([this](RequestEnd) { onSearchFailed(); });
}

// Clearing touch_btn_home lets answers paint again after an earlier return home; left set,
// initOtherData would refuse each opponent.
void FactoryRaidView::search() {
    raiding = true;
    touch_btn_home = false;
    match.send();
    onBtnBattleAnimation();
}

Ref<Node> FactoryRaidView::slotNode(int slot) const {
    return root->child(fmt::format("panel_res_{}", slot));
}

// Shuts the clouds over the base. With no_home the button home does not slide in; the search icon
// is then left out too, unless keep_icon asks for it. Moving to the next opponent uses both, as a
// search goes on but its button home appears just on failure.
void FactoryRaidView::onBtnBattleAnimation(bool no_home, bool keep_icon) {
    home.close_menus();
    // A return home may still be waiting to part the clouds; left running, it would open them in
    // the middle of the new search.
    parting.cancel();
    const auto size = root->size();
    cover->show();
    root->show();
    cover->child("back")->size(size);
    const auto left = cover->child("yun_1");
    const auto right = cover->child("yun_2");
    // From here on, home names the button on the cover and hides the member of the same name,
    // whose callbacks are therefore used above.
    const auto home = cover->child("back_home");
    const auto icon = cover->child("search");
    const auto words = cover->child("searching");
    home->hide();
    icon->hide();
    words->hide();
    for (const auto& cloud : {left, right}) cloud->stop();
    left->pos(0, size.height / 2);
    right->pos(size.width, size.height / 2);
    const bool with_icon = !no_home || keep_icon;
    // Each cloud goes 40 past the middle so that the two overlap: on a width of 1000 the left one
    // ends at 540 and the right one at 460.
    left->run(act::sequence({act::moveTo(kCloudTime, {size.width / 2 + 40, size.height / 2}), act::call([=, this] {
                                 if (no_home) return;
                                 home->stop();
                                 home->show();
                                 home->pos(size.width + home->size().width, size.height * 0.2);
                                 home->run(act::moveTo(kHomeSlide, {size.width - kHomeMargin, size.height * 0.2}));
                             })}));
    right->run(act::sequence({act::moveTo(kCloudTime, {size.width / 2 - 40, size.height / 2}), act::call([=, this] {
                                  // Shut, the clouds alone are seen.
                                  root->hide();
                                  if (!with_icon) return;
                                  icon->show();
                                  words->show();
                                  search_place = {size.width / 2 + kCircleShift, size.height / 2};
                                  // The angle grows before it is used, so the icon's first place
                                  // is at 96 degrees, not 90.
                                  search_angle = 90;
                                  circling = runtime().scheduler.every(this, kFrame, [this, icon] {
                                      search_angle += kDegreesAFrame;
                                      const double radians = search_angle * std::numbers::pi / 180;
                                      icon->pos(search_place.x + kCircleRadius * std::cos(radians),
                                                search_place.y + kCircleRadius * std::sin(radians));
                                  });
                              })}));
}

// Parts the clouds from wherever they are and shows the base again. It serves both a painted
// opponent and the way home.
void FactoryRaidView::onBtnBackAnimation() {
    const auto size = root->size();
    root->show();
    circling.cancel();
    cover->child("search")->hide();
    cover->child("searching")->hide();
    cover->child("back_home")->hide();
    const auto left = cover->child("yun_1");
    const auto right = cover->child("yun_2");
    // Stopping the clouds also drops a closing sequence still under way, whose last step on the
    // right cloud would hide root again.
    left->stop();
    right->stop();
    left->run(act::moveTo(kCloudTime, {0, size.height / 2}));
    // The callback holds its own reference to the cover, so it does not depend on this view.
    right->run(act::sequence(
        {act::moveTo(kCloudTime, {size.width, size.height / 2}), act::call([cover = cover] { cover->hide(); })}));
}

// Starts a fresh list at its first opponent. battle_index counts from 1, and an empty list has to
// return before askOther, which would read an element that does not exist.
void FactoryRaidView::onBtnBattleBack(const Base_pb::Int64Array& list) {
    battle_array.assign(list.array().begin(), list.array().end());
    battle_index = 1;
    if (battle_array.empty()) {
        // Nobody to raid just now: the clouds stay, with the way home.
        helper::pop::message(LANG("FACTORY_MATCH_EMPTY"));
        return onSearchFailed();
    }
    askOther();
}

// Needs battle_index between 1 and the size of the list: index 1 asks for element 0.
void FactoryRaidView::askOther() {
    other.send(PROTO<Base_pb::Int64ID>(battle_array[battle_index - 1]));
}

// Puts the button home straight at its final place, without the slide, because the animation for
// the next opponent leaves it hidden. Once the player has gone home, a late failure changes
// nothing.
void FactoryRaidView::onSearchFailed() {
    if (touch_btn_home) return;
    const auto home = cover->child("back_home");
    const auto size = root->size();
    home->stop();
    home->show();
    home->pos(size.width - kHomeMargin, size.height * 0.2);
}

// The record is copied into other_infor because the painting runs seconds after this answer has
// been handled.
void FactoryRaidView::onBtnCheakBack(const LogicMsg_pb::PlayerAndFactoryInfo& given) {
    other_infor = given;
    // Only the latest opponent is painted.
    painting.cancel();
    painting = runtime().scheduler.after(this, kOpponentDelay, [this] {
        initOtherData();
        onBtnBackAnimation();
    });
}

void FactoryRaidView::initOtherData() {
    // Going home cancels a waiting painting, but an answer still on its way then starts another
    // one afterwards; this check stops that one.
    if (touch_btn_home || !other_infor) return;
    infor_other = true;
    home.on_opponent();
    root->child("panel_right")->hide();
    for (const auto* name : {"battle_panel", "panel_bt_main"}) root->child(name)->hide();
    root->child("panel_next")->show();
    paintOtherSlots(other_infor->factory_info());
    paintCard();
}

// Repaints every slot, so nothing of the previous base stays behind. Besides base it reads the
// opponent's name from other_infor, which must be set.
void FactoryRaidView::paintOtherSlots(const LogicMsg_pb::FactoryInfo& base) {
    home.close_menus();
    // Indexed by slot, with pointers into base that are used only during this call. A building id
    // without a mine slot is skipped, and a slot without a building stays null and shows level 0.
    std::array<const LogicMsg_pb::BuildingInfo*, kSlots + 1> theirs{};
    if (base.has_main_building()) theirs[kBaseSlot] = &base.main_building();
    for (const auto& mine : base.sub_buildings().list()) {
        if (const auto slot = factory::mineSlot(mine.building_id())) theirs[*slot] = &mine;
    }
    const auto& simple = other_infor->simple_info();
    for (int slot = kBaseSlot; slot <= kSlots; ++slot) {
        const auto node = slotNode(slot);
        const int level = theirs[slot] ? theirs[slot]->lv() : 0;
        // The slots are the player's own nodes, so a tap would open the player's menus over the
        // opponent's base. onBtnBackHome turns touch on again.
        node->child<Widget>("bulid")->touchable(false);
        node->child("loading")->hide();
        // The player's own work and boosts are not the opponent's; home paints them again.
        for (const auto& effect : node->child("effect")->children()) effect->hide();
        const auto title = fmt::format("<r>{} <g>Lv.{}", buildingName(slot), level);
        node->child<Text>("name")->setRich(title);
        node->child<Text>("panel_bt/title")->setRich(title);
        if (slot == kBaseSlot) {
            root->child<Text>("title_bg/title")
                ->setRich(fmt::format("<j>{}{}<g>Lv.{}", literal(simple.name()), LANG("FACTORY_NAME"), level));
            continue;
        }
        const auto get = node->child("bt_res");
        get->stop();
        // Stopping the bob can leave the icon anywhere along its path, so it goes back to its
        // resting place before it is hidden.
        get->pos(home.collect_rest[slot]);
        get->hide();
        // A mine's lamp is lit only in the player's own base.
        node->child("light")->hide();
    }
}

void FactoryRaidView::paintCard() {
    const auto& record = *other_infor;
    const auto& simple = record.simple_info();
    const auto card = root->child("panel_next/panel_hero/panel_hero");
    card->child<Text>("text_name")->setRich(fmt::format("<r-2>{} <g>Lv.{}", literal(simple.name()), simple.level()));
    card->child<Text>("power")->setRich("<y>" + LANG("POWER_PRE", {{"num", simple.power()}}));
    const auto list = card->child<ListView>("list");
    // The list is reused for each opponent; without this, the icons of the last one would stay in
    // front of the new ones.
    list->removeAllItems();
    for (const auto& hero : record.mercenary_list().list()) {
        createHeroIcon(*list->pushItem(), false, hero.mercenary_id(), hero.level());
    }
    for (const auto& carrier : record.carrier_list().list()) {
        createHeroIcon(*list->pushItem(), true, carrier.carrier_id(), carrier.level());
    }
    helper::component::rightListView(list);
    const auto& loot = simple.factory_res_rob().array();
    // Cells are numbered from 1 and the loot from 0. With two entries, cells 1 and 2 are filled
    // and 3 and 4 hidden; entries after the fourth are not shown.
    for (int k = 1; k <= kLootShown; ++k) {
        const auto image = card->child<Image>(fmt::format("cell_{0}/res_{0}", k));
        const auto label = card->child<Text>(fmt::format("cell_{0}/text_{0}", k));
        const bool shown = k <= loot.size();
        image->visible(shown);
        label->visible(shown);
        if (!shown) continue;
        const auto& entry = loot[k - 1];
        image->texture(helper::logic::getItemPath(entry.id()));
        label->text(std::to_string(entry.value()));
    }
    card->child<Text>("text_battle")
        ->setRich(LANG("FACTORY_DETAIL_COUNT", {{"times", simple.factory_defence_times()}}));
    const auto copy = card->child<Text>("text_time_Copy");
    // factory_defence_cd is a moment on the server's clock, not a length of time: with 1000, the
    // countdown shows at 999 and is gone at 1000.
    if (state::comm().serverTime() >= simple.factory_defence_cd()) {
        card->child<Text>("text_time")->setRich(LANG("FACTORY_DETAIL_TIME_2"));
        copy->hide();
    } else {
        // The time is left empty in this text because the countdown stands in a label of its own,
        // text_time_Copy.
        card->child<Text>("text_time")->setRich(LANG("FACTORY_DETAIL_TIME", {{"time", ""}}));
        copy->show();
        copy->text(helper::time::now(simple.factory_defence_cd()));
    }
}

// The level is written before the config is looked up, so an id without a row still keeps its
// place in the list with a level, but gets no picture and raises a message.
void FactoryRaidView::createHeroIcon(Widget& item, bool carrier, int id, int level) {
    item.child<Text>("lv")->setRich(fmt::format("<g>Lv.{}", level));
    const auto frame = item.child("frame");
    if (carrier) {
        const auto row = csv<CarrierRow>(id, kFirstStar, kFirstQuality);
        if (!row) {
            helper::pop::message("carrier: carrier config is nil");
            return;
        }
        const auto picture = make<Image>("icon/carrier/" + row->pic() + ".png");
        helper::layout::addChildCenter(frame, picture);
        picture->name("img_icon").zOrder(kIconZ);
        picture->size(frame->size());
        return;
    }
    // The row serves only to prove that the id is known; the picture's path is made from the id
    // itself.
    if (!csv<MercenaryRow>(id)) {
        helper::pop::message("mercenary: mercenary config is nil");
        return;
    }
    const auto picture = make<Image>(helper::logic::getHeroPath(id));
    helper::layout::addChildCenter(frame, picture);
    picture->name("img_icon").zOrder(kIconZ);
    picture->scale(kHeroIconScale);
}

void FactoryRaidView::onBtnBattleInfor() {
    const auto card = root->child("panel_next/panel_hero");
    const auto arrow = root->child("panel_next/panel_hero/panel_touch/img_close");
    is_open_hero = !is_open_hero;
    card->stop();
    card->run(act::moveBy(kCardTime, {is_open_hero ? kCardSlide : -kCardSlide, 0}));
    arrow->flipX(!is_open_hero);
}

// With three opponents, the index goes 1, 2, 3; the next step makes it 4, past the end, and asks
// for a new match, whose answer sets it back to 1.
void FactoryRaidView::onBtnBattleNext() {
    ++battle_index;
    if (battle_index > static_cast<int>(battle_array.size())) {
        match.send();
    } else {
        askOther();
    }
    onBtnBattleAnimation(true, true);
}

// Hands the whole record to the line-up popup along with the account id, so the popup need not ask
// for it.
void FactoryRaidView::onBtnBattleGet() {
    if (!other_infor) return;
    const auto target = other_infor->simple_info().account_id();
    Router::openPopup(SportProtectNewArgs{
        .target = {.kind = LineUpKind::FactoryRaid, .target_id = target, .revenge_id = 0},
        .factory = other_infor,
    });
}

// From the cover the clouds are already shut and simply part. From an opponent's base they first
// close, then part after kOpponentDelay, so the change back happens behind them.
void FactoryRaidView::onBtnBackHome(bool from_cover) {
    painting.cancel();
    if (from_cover) {
        onBtnBackAnimation();
    } else {
        onBtnBattleAnimation(true);
        parting = runtime().scheduler.after(this, kOpponentDelay, [this] { onBtnBackAnimation(); });
    }
    touch_btn_home = true;
    raiding = false;
    root->child("panel_next")->hide();
    for (const auto* name : {"battle_panel", "panel_bt_main"}) root->child(name)->show();
    for (int slot = kBaseSlot; slot <= kSlots; ++slot) slotNode(slot)->child<Widget>("bulid")->touchable(true);
    home.on_home();
}

}  // namespace korvane
