/*
 * Keeps the player's record in step with pushes and answers questions about it: which occasions
 * can be shared, which chapter was last announced, and which calendar day of the role it is. The
 * share checks ask the other managers through `state` at the moment of the call and store nothing
 * here. Of the functions below, only the merge writes the record. A newly opened chapter goes out
 * as a request and leaves the held flag alone.
 */
#include "app/global/PlayerManager.h"

#include <algorithm>
#include <cstdint>

#include "app/comm/Bits.h"
#include "app/comm/Bounds.h"
#include "app/comm/GunUtil.h"
#include "app/csv/rows/GunRow.h"
#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/GlobalObj.h"
#include "app/global/HeroManager.h"
#include "app/global/PassManager.h"
#include "app/global/WeaponManager.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

constexpr int kSecondsPerDay = 86'400;
constexpr int kTopStar = 5;

// Takes guns and carriers alike, as ranges of handles; an empty range gives false.
bool hasTopStar(const auto& units) {
    return std::ranges::any_of(units, [](const auto& unit) { return unit->star() == kTopStar; });
}

}  // namespace

void PlayerManager::mergePlayerInfo(const LogicMsg_pb::PlayerInfo& push) {
    // A merge appends to lists.
    if (push.has_tower_rewards()) player_info.clear_tower_rewards();
    // Without the clearing, two held entries and a push of three would end up as five. A list that
    // the push does not carry must stay, hence the test before each one. The clearing has to come
    // before `MergeFrom`.
    if (push.has_tower_enemy_teams()) player_info.clear_tower_enemy_teams();
    if (push.has_factory_res_rob()) player_info.clear_factory_res_rob();
    player_info.MergeFrom(push);
    changed.emit();
}

bool PlayerManager::isShared(ShareType type) const {
    // Share types count from 1 and bits from 0, so type 3 reads bit 2.
    return hasBit(flag_share_reward_flag(), static_cast<int>(type) - 1);
}

bool PlayerManager::canShare(ShareType type) const {
    // The HONOR cases compare with what `nextOf` makes of the stored rank, not with the rank
    // itself.
    const int honor_grade = nextOf(honorbattle_rank());
    const auto has_hero = [&](int hero_type) { return static_cast<bool>(state.hero().getHeroByType(hero_type)); };
    const auto has_carrier = [&](int id) {
        return std::ranges::any_of(state.carrier().getCarrierList(),
                                   [id](auto& held) { return held->carrier_id() == id; });
    };
    switch (type) {
        case ShareType::PLAYER30: return level() >= 30;
        case ShareType::PLAYER40: return level() >= 40;
        case ShareType::PLAYER50: return level() >= 50;
        case ShareType::PLAYER60: return level() >= 60;
        case ShareType::PLAYER70: return level() >= 70;
        case ShareType::PLAYER80: return level() >= 80;
        case ShareType::PLAYER90: return level() >= 90;
        case ShareType::HONOR5: return honor_grade >= 5;
        case ShareType::HONOR8: return honor_grade >= 8;
        case ShareType::HONOR13: return honor_grade >= 13;
        case ShareType::HONOR18: return honor_grade >= 18;
        case ShareType::HONOR19: return honor_grade >= 19;
        case ShareType::HONOR20: return honor_grade >= 20;
        case ShareType::GET_HERO_1601: return has_hero(ShareHero::HERO_1601);
        case ShareType::GET_HERO_1501: return has_hero(ShareHero::HERO_1501);
        case ShareType::GET_HERO_1401: return has_hero(ShareHero::HERO_1401);
        case ShareType::GET_CARRIER_ZT: return has_carrier(ShareCarrier::ZUANTU);
        case ShareType::GET_CARRIER_HS: return has_carrier(ShareCarrier::HUSHI);
        case ShareType::GET_CARRIER_BF: return has_carrier(ShareCarrier::BAIFU);
        case ShareType::GET_CARRIER_PL: return has_carrier(ShareCarrier::PL);
        case ShareType::GET_GUN: return hasSharedGun();
        case ShareType::GUN5: return hasTopStar(state.weapon().guns());
        case ShareType::CARRIER5: return hasTopStar(state.carrier().getCarrierList());
        // Twelve chapters in the list are not enough; the thirteenth makes this true.
        case ShareType::STORY12: return state.pass().initScores(PassKind::Story).chapters.size() > 12;
        case ShareType::TOWER10: return flag_tower_history_max() >= 10;
        case ShareType::TEAM_PASS: return hasWonFirstTeamStage();
        // A type without a case can't be shared.
        default: return false;
    }
}

bool PlayerManager::hasSharedGun() const {
    return std::ranges::any_of(state.weapon().guns(), [](const auto& gun) {
        // The row depends on the star as well as the id. A gun without a row is passed over, since
        // the row is tested before its group is read.
        const auto row = csv<GunRow>(gun->gun_id(), gun->star());
        return row && GunUtil::offersShare(row->gun_group_type());
    });
}

bool PlayerManager::hasWonFirstTeamStage() const {
    const auto stages = state.pass().getScoreList({ConfigMsg_pb::PASS_TYPE_NIGHTMARE});
    // The first stage is the one with the lowest team id, wherever it stands in the list: of 305,
    // 301 and 303, the score of 301 decides. An empty list yields `end()`, which must be ruled out
    // before the score is read.
    const auto first = std::ranges::min_element(stages, {}, [](const auto& stage) { return stage->enemy_team_id(); });
    return first != stages.end() && (*first)->score() > 0;
}

int PlayerManager::getPassChapter(PassKind kind) const {
    if (kind == PassKind::Story) return flag_pass_chapter_normal();
    // Any kind other than Story and Elite reads the nightmare flag, just as `setPassChapter` sends
    // 3 for it.
    return kind == PassKind::Elite ? flag_pass_chapter_hero() : flag_pass_chapter_nightmare();
}

void PlayerManager::setPassChapter(PassKind kind, int chapter) const {
    Base_pb::Int32IDValue request;
    request.set_id(kind == PassKind::Story ? 1 : kind == PassKind::Elite ? 2 : 3);
    request.set_value(chapter);
    state.hooks.tell(GameCmd_pb::PLAYER_SET_PASS_CHAPTER, request);
}

int PlayerManager::getLoginDays(std::optional<std::int64_t> now) const {
    // Counting starts at the local midnight before the role was made, so the number changes at
    // midnight and not at the hour of creation. A role made at 23:00 is on day 2 at 01:00: the age
    // is 90,000 seconds, which holds one full day, plus 1.
    auto midnight = runtime().zone.calendar(create_time());
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    const auto age = now.value_or(state.comm().serverTime()) - runtime().zone.moment(midnight);
    // A time before that midnight counts as age 0 and so gives day 1.
    return 1 + static_cast<int>(std::max<std::int64_t>(age, 0) / kSecondsPerDay);
}

}  // namespace korvane
