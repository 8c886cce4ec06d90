/*
 * Draws one team's row and turns taps into callbacks; it sends no request itself. Two sources feed
 * it: battleAllListInfo reads the saved line-up for the pictures, and onLoadMatchData takes the
 * server's state for the button, cost and text. Until the first server state arrives, the size of
 * the line-up decides the state shown; afterwards team_status rules. Marching and recovering teams
 * run a countdown that repaints every tick and reports its end through callbacks.ended, upon which
 * the owner asks for a new state.
 */
#include "app/module/citadel/MarchItem.h"

#include <fmt/format.h>

#include "app/comm/PicturePaths.h"
#include "app/comm/SpeedUps.h"
#include "app/component/IconText.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/HeroArgs.h"
#include "app/text/Time.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"

namespace korvane {
namespace {

using namespace LogicMsg_pb;

constexpr auto kEmptySlot = "ui/public/gray_plus.png";
constexpr auto kRedIcon = "ui/CitadelIcon0/march_red.png";
constexpr auto kBlackIcon = "ui/CitadelIcon0/march_black.png";
constexpr int kFirstStar = 1;
// Slots 1 to 3 are heroes and 4 is the carrier. The number is this row's own and is not what gets
// sent for a carrier, see onSlot.
constexpr int kCarrierSlot = 4;
constexpr Vec2 kCostAt{600, 30};

/// The row's two fixed words, in the edition's language.
std::string fixedText(const std::string& chinese) {
    // The Chinese wording is itself the lookup key, so changing a literal passed in here also
    // changes which translation is found. Without a translation the key is shown.
    return config().texts.getUILang(chinese).value_or(chinese);
}

std::string slotName(int slot) {
    // Gives the layout's node names: slot 2 is "item2", slot 4 is "item_carrier".
    return slot == kCarrierSlot ? "item_carrier" : fmt::format("item{}", slot);
}

}  // namespace

MarchItem::MarchItem(int kind, Callbacks given) : battle_list_type(kind), callbacks(std::move(given)) {
    name(fmt::format("MarchItem{}", kind));
    size(kSize);
    anchor({0, 0});
    root = Layouts::loadJson("CitadelFormItem.csb");
    addChild(root);
    button = root->child<Button>("Button_1");
    button->onTouch(ClickServices::commClickHandler(this, [this] { onBtnClickSpace(); }));
    info = root->child<Text>("march/info");
    // The 0 only fills the label until paintCountdown writes the real price.
    cost = root->add<IconText>(LANG("CITADEL_DETAIL_COST", {{"num", 0}}));
    cost->name("cost_text");
    cost->anchor({0.5, 0.5}).pos(kCostAt).zOrder(button->zOrder());
    for (int slot = 1; slot <= kCarrierSlot; ++slot) {
        // The slot is captured by value, so each handler keeps its own number after the loop has
        // moved on.
        root->child<Widget>(slotName(slot))->onTouch(ClickServices::commClickHandler(this, [this, slot] {
            onSlot(slot);
        }));
    }
}

void MarchItem::battleAllListInfo() {
    const auto saved = state::comm().getBattleList(static_cast<BattleListTypes>(battle_list_type));
    if (!saved) return;
    // Stays 0 when no carrier is saved or its record is not found, and loadCarrierInfo draws 0 as
    // an empty slot.
    std::int64_t carrier_id = 0;
    if (saved->id_carriers().array_size() > 0) {
        const auto record = state::carrier().getCarrierInfo(saved->id_carriers().array(0));
        if (record) carrier_id = saved->id_carriers().array(0);
    }
    loadCarrierInfo(carrier_id);
    const auto& ids = saved->id_heros().array();
    // Slots beyond the saved list are passed 0, which clears them. With two saved heroes, slot 3
    // is emptied instead of keeping the hero it showed before.
    for (int slot = 1; slot <= kHeroSlots; ++slot) loadHeroInfo(slot, slot <= ids.size() ? ids[slot - 1] : 0);
    // Once the server has given a state, a redrawn line-up must not overwrite its icon, text and
    // button.
    if (!team_status) updateState(ids.size());
}

// Slot must be 1 to kHeroSlots, as it indexes heroes at slot - 1. An id without a hero record
// counts as empty: the slot shows the plus sign and stores 0, so the hero list later opens without
// a starting hero.
void MarchItem::loadHeroInfo(int slot, std::int64_t hero_id) {
    const auto node = root->child(slotName(slot));
    const auto img = node->child<Image>("img");
    const auto level = node->child<Text>("lv");
    const auto hero = hero_id != 0 ? state::hero().getHero(hero_id) : Record<HeroManager::Hero>();
    heroes[static_cast<std::size_t>(slot - 1)] = hero ? hero_id : 0;
    if (!hero) {
        img->texture(kEmptySlot);
        level->hide();
        return;
    }
    img->texture(helper::logic::getHeroPath(hero->mercenary_id()));
    level->text(fmt::format("lv.{}", hero->level())).show();
}

void MarchItem::loadCarrierInfo(std::int64_t carrier_id) {
    const auto node = root->child("item_carrier");
    const auto img = node->child<Image>("img");
    const auto level = node->child<Text>("lv");
    const auto record = carrier_id != 0 ? state::carrier().getCarrierInfo(carrier_id) : Record<CarrierInfo>();
    carrier = record ? carrier_id : 0;
    if (!record) {
        img->texture(kEmptySlot);
        level->hide();
        return;
    }
    // The star in the key is fixed at the first one, so the picture depends on the carrier's id
    // and quality but not on its stars. Without a row the plus sign is drawn while the level is
    // still shown.
    const auto row = csv<CarrierRow>(record->carrier_id(), kFirstStar, record->quality());
    img->texture(row ? fmt::format("icon/carrier/{}.png", row->pic()) : std::string(kEmptySlot));
    level->text(fmt::format("lv.{}", record->level())).show();
}

void MarchItem::updateState(int hero_entries) {
    // The count is the number of saved entries, not of heroes that were found; an empty list leads
    // to the black icon and no button.
    if (hero_entries <= 0) return resetState();
    root->child<Image>("march")->texture(kRedIcon);
    info->text(fixedText("待出战"));
    button->show();
}

void MarchItem::resetState() {
    root->child<Image>("march")->texture(kBlackIcon);
    info->text(fixedText("待上阵"));
    button->hide();
    cost->hide();
}

void MarchItem::onLoadMatchData(const RemoteArenaTeam& team, bool in_panel) {
    team_status = team.status();
    no = team.no();
    pos_index = team.pos_index();
    start_pos = team.start_pos_index();
    // An older countdown has to stop before the new state is drawn, or its next tick would write
    // its time over the new text. The two timed states start their own again below.
    timer.cancel();
    const auto icon = root->child<Image>("march");
    const auto title = [this](const char* key) { button->title(LANG(key)); };
    switch (team.status()) {
        case RA_TEAM_STATUS_MARCHING:
            button->show();
            cost->show();
            icon->texture(kRedIcon);
            title("TO_SPADE");
            // Comes after the button and cost are shown, because a march whose time is already up
            // hides both again at once.
            timeTicker(team.arrive_time());
            break;
        case RA_TEAM_STATUS_BATTLE:
        case RA_TEAM_STATUS_CAN_MARCH:
            button->visible(!in_panel);
            cost->hide();
            icon->texture(kBlackIcon);
            info->setRich(LANG(team.status() == RA_TEAM_STATUS_BATTLE ? "CITADEL_MARCH_STATE_BATTLE"
                                                                      : "CITADEL_MARCH_STATE_WAIT_BATTLE"));
            title("TO_BATTLE");
            break;
        case RA_TEAM_STATUS_PREPARE:
            button->show();
            cost->show();
            icon->texture(kBlackIcon);
            title("TO_SPADE");
            // Last for the same reason as in the marching state: with no time left, paintCountdown
            // hides what was just shown.
            timeRecoverTicker(team.cd());
            break;
        default:
            button->hide();
            cost->hide();
            icon->texture(kBlackIcon);
            info->setRich(LANG("CITADEL_MARCH_STATE_WAIT"));
            break;
    }
}

void MarchItem::timeTicker(std::int64_t arrive_time) {
    startCountdown(arrive_time, SpeedUps::kMarchPeriod, "CITADEL_MARCH_STATE_RUN");
}

void MarchItem::timeRecoverTicker(std::int64_t cd) {
    startCountdown(cd, SpeedUps::kRecoverPeriod, "CITADEL_MARCH_STATE_RECOVER");
}

void MarchItem::startCountdown(std::int64_t end, int period, const char* key) {
    // The three fields are what every later repaint reads. Only the pointer of the key is kept, so
    // the text must outlive the countdown; the two callers pass string literals.
    countdown_end = end;
    countdown_period = period;
    countdown_key = key;
    // Painting at once shows the time without waiting for the first tick. If nothing is left, no
    // timer starts and ended is not called. Otherwise a server that still reported the expired
    // state would set off an endless round of request, reply and request.
    if (!paintCountdown()) return;
    timer = runtime().scheduler.every(this, 1, [this] {
        if (paintCountdown()) return;
        // Stops the timer before telling the owner, so that a countdown begun as a result of that
        // call is not the one cancelled.
        timer.cancel();
        if (callbacks.ended) callbacks.ended();
    });
}

bool MarchItem::paintCountdown() {
    // Clamped at zero for an end already passed: with end 1000, server time 940 leaves 60, and
    // server time 1003 leaves 0, not -3.
    const std::int64_t left = std::max<std::int64_t>(0, countdown_end - state::comm().serverTime());
    info->setRich(LANG(countdown_key, {{"time", helper::time::intToCountDown(left)}}));
    if (left == 0) {
        // Nothing is left to hurry or to end, so no button charges for it.
        button->hide();
        cost->hide();
        return false;
    }
    // The label was made from its key with an icon in front; only the number behind it changes.
    cost->setRich(std::to_string(SpeedUps::positionCost(left, countdown_period)));
    return true;
}

void MarchItem::onBtnClickSpace() {
    // The button can be visible before any server state is known, through updateState; a tap then
    // does nothing.
    if (!team_status) return;
    const int status = *team_status;
    // A status whose callback was not supplied falls through without effect. This is how the team
    // panel goes without march orders: it passes none to makeRow.
    if (status == RA_TEAM_STATUS_CAN_MARCH && callbacks.march) {
        callbacks.march(battle_list_type, no, pos_index, start_pos);
    } else if (status == RA_TEAM_STATUS_MARCHING && callbacks.speed_up) {
        callbacks.speed_up(battle_list_type, no, pos_index, start_pos);
    } else if (status == RA_TEAM_STATUS_PREPARE && callbacks.recover) {
        callbacks.recover(battle_list_type, no, pos_index);
    } else if (status == RA_TEAM_STATUS_BATTLE && callbacks.battle_to_march) {
        callbacks.battle_to_march(battle_list_type, no, pos_index, start_pos);
    }
}

void MarchItem::onSlot(int slot) {
    // The line-up is open to change only while the team is empty or free to march. An unknown
    // status refuses too, so taps before the first server state are ignored.
    if (!team_status || (*team_status != RA_TEAM_STATUS_EMPTY && *team_status != RA_TEAM_STATUS_CAN_MARCH)) return;
    if (slot == kCarrierSlot) {
        Router::openPopup(CarrierListArgs{.on_pick = owned(this, [this](std::int64_t id) {
                                              if (callbacks.select_carrier)
                                                  callbacks.select_carrier(battle_list_type, id, 1);
                                          })});
        return;
    }
    // The stored id is 0 for an empty slot, which becomes nullopt below so that the list does not
    // look for hero 0.
    const auto current = heroes[static_cast<std::size_t>(slot - 1)];
    Router::openPopup(HeroListArgs{
        .pop_type = static_cast<BattleListTypes>(battle_list_type),
        .start_hero = current != 0 ? std::optional(current) : std::nullopt,
        .on_pick = owned(this,
                         [this, slot](std::int64_t hero_id) {
                             if (callbacks.select_hero) callbacks.select_hero(battle_list_type, hero_id, slot);
                         }),
        .on_back = owned(this, [] {}),
    });
}

}  // namespace korvane
