// Missions of every type. A role holds each one that is due to it, until it claims it. Progress comes from what the
// role has, or from the deeds that the features report under the key of the mission's condition.

#include <set>

#include "app/csv/rows/MissionRow.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

/// For each mission that repeats, the round in which the role was last given it.
const Record<Int32IDValueArray> kRounds{"mission_rounds"};

/// The highest value that `measure` gives for any entry of a list.
template <class List, class Measure>
int highest(const List& list, Measure measure) {
    // Starting from 0 gives an empty list the value 0. The call goes through std::invoke so that a
    // measure can be either a member pointer, as for guns, or a function such as highestSlot.
    int value = 0;
    for (const auto& entry : list) value = std::max<int>(value, std::invoke(measure, entry));
    return value;
}

int highestSlot(const MercenaryInfo& hero) {
    return highest(hero.equip_pos_list().list(), &EquipPos::lv);
}

int highestSkill(const MercenaryInfo& hero) {
    return highest(hero.skills().array(), &Int32IDValue::value);
}

// A stage the role has no entry for counts as not won, just like one with a score of 0.
bool hasWon(Role& role, int enemy_team_id) {
    const auto* stage = findBy(role.stages(), &MapBattleScore::enemy_team_id, enemy_team_id);
    return stage && stage->score() > 0;
}

/// How far the role's state meets a condition; 0 for one that only deeds advance.
int measure(Role& role, const MissionCondition& condition) {
    // The first group of kinds reads the role's present state. A kind not named here gives 0,
    // which advance ignores, so progress made by deeds survives each update.
    const auto& kind = condition.type();
    if (kind == "player_level") return role.player().level();
    if (kind == "power") return role.player().power();
    // Yields 1 or 0, so such a condition is met by state alone only when its num is 1. Its type_id
    // is the enemy team.
    if (kind == "pass_win" || kind == "battle_win") return hasWon(role, condition.type_id());
    if (kind == "hero_num") return std::ranges::count(role.heroes(), 1, &MercenaryInfo::unlock);
    if (kind == "gun_num") return role.guns().size();
    if (kind == "carrier_num") return role.carriers().size();
    if (kind == "gun_enhance_to") return highest(role.guns(), &GunInfo::enhance);
    if (kind == "equip_pos_lv_to") return highest(role.heroes(), highestSlot);
    if (kind == "skill_level_to") return highest(role.heroes(), highestSkill);
    // The plus turns the enumerator into a plain integer, to be compared with the integer field.
    if (kind == "friend_num")
        return std::ranges::count(role.get(kFriends).list(), +FRIEND_TYPE_FRIEND, &FriendInfo::type);
    if (kind == "be_league_member") return role.player().league_id() != 0;
    return 0;
}

// Relies on each mission having a condition at index 0, which freshMission adds. A mission stored
// without one must not reach this.
MissionCondition& conditionOf(MissionInfo& mission) {
    return *mission.mutable_complete_list()->mutable_list(0);
}

/// Progress is never lost.
void advance(MissionCondition& condition, std::int64_t to) {
    // With current 3 and num 5, a value of 2 leaves 3 and a value of 9 gives 5. So a role that
    // later has fewer guns or friends keeps what it reached. The value comes in as 64 bits so that
    // a large deed count can't overflow before it is cut down to num.
    condition.set_current(static_cast<int>(std::clamp<std::int64_t>(to, condition.current(), condition.num())));
}

Goods extraRewards(const MissionRow& row) {
    Goods goods;
    for (const auto& [item_id, count] : row->reward_list()) goods.push_back({item_id, count});
    return goods;
}

// Money and experience have fields of their own, and reward_list holds only the extras. These are
// for the client to show: claim reads the row again to pay.
MissionInfo freshMission(const MissionRow& row) {
    MissionInfo mission;
    mission.set_mission_id(row->mission_id());
    mission.set_mission_type(row->mission_type());
    mission.set_status(MISSION_STATUS_ACCEPTED);
    mission.set_money(row->money());
    mission.set_exp(row->exp());
    *mission.mutable_reward_list() = rewardList(extraRewards(row));
    auto& condition = *mission.mutable_complete_list()->add_list();
    condition.set_type(row->co_type_1());
    condition.set_type_id(row->co_type_id_1());
    condition.set_num(row->co_num_1());
    condition.set_current(0);
    return mission;
}

/// The number of the day on which a repeating mission's round began: today, or for the honour battles on Monday.
int currentRound(const World& world, const MissionRow& row) {
    constexpr int kDay = 24 * 60 * 60;
    // Adding half a day rounds to the nearest day number, as local midnight need not fall on a
    // multiple of kDay. A day start of 57,600 gives (57,600 + 43,200) / 86,400 = 1. It also keeps
    // the numbers consecutive when a clock change moves midnight by an hour.
    const int today = (world.dayStart() + kDay / 2) / kDay;
    // In tm_wday Sunday is 0, so this gives 0 for Monday, 2 for Wednesday and 6 for Sunday. On a
    // Wednesday numbered 102, the honour battles' round is 100.
    const int days_since_monday = (world.calendar().tm_wday + 6) % 7;
    return row->mission_type() == MISSION_TYPE_HONOR_BATTLE ? today - days_since_monday : today;
}

/// True once in each round. A clock that is set back begins none.
bool beginRound(Role& role, const MissionRow& row) {
    auto& rounds = *role.get(kRounds).mutable_array();
    auto* last = findBy(rounds, &Int32IDValue::id, row->mission_id());
    const int round = currentRound(role.world, row);
    // The stored round must be strictly older, so a second call on the same day changes nothing.
    if (last && last->value() >= round) return false;
    *(last ? last : rounds.Add()) = PROTO<Int32IDValue>(row->mission_id(), round);
    return true;
}

// An accept_level_max of 0 or less means no upper limit.
bool isForLevel(const MissionRow& row, int level) {
    return level >= row->accept_level() && (row->accept_level_max() <= 0 || level <= row->accept_level_max());
}

// Hands out the missions that have become due, then measures all those held. It runs at each
// refresh as well as on a new day, so it has to give the same result when nothing has changed.
void updateMissions(Role& role) {
    if (isBot(role.account)) return;
    auto& missions = *role.get(kMissions).mutable_list();
    const auto& finished_ids = role.get(kFinishedMissions).array();
    const std::set<int> finished(finished_ids.begin(), finished_ids.end());

    for (const auto& row : csvAll<MissionRow>()) {
        // This only stops new missions from being given. One already held stays, even when the
        // role has outgrown its levels.
        if (!isForLevel(row, role.player().level()) || finished.contains(row->mission_id())) continue;
        if (row->pre_mission() != 0 && !finished.contains(row->pre_mission())) continue;
        auto* held = findBy(missions, &MissionInfo::mission_id, row->mission_id());
        // A new round overwrites a repeating mission still held, with its progress and any
        // unclaimed reward; one already claimed is added again. Other missions are added only when
        // not held. Since beginRound records the round as it answers, it must come after the
        // checks above, or a role not yet due the mission would use up its round.
        if (row->can_repeat() ? beginRound(role, row) : !held) *(held ? held : missions.Add()) = freshMission(row);
    }
    // Comes after the handing out, so that a fresh mission counts at once what the role already
    // has.
    for (auto& mission : missions) advance(conditionOf(mission), measure(role, conditionOf(mission)));
}

void countDeed(Role& role, const Deed& deed) {
    for (auto& mission : *role.get(kMissions).mutable_list()) {
        auto& condition = conditionOf(mission);
        // A type_id of 0 accepts a deed of any id.
        if (condition.type() == deed.kind && (condition.type_id() == 0 || condition.type_id() == deed.id)) {
            advance(condition, std::int64_t{condition.current()} + deed.count);
        }
    }
}

MissionCondition& heldCondition(Role& role, int mission_id) {
    auto* mission = findBy(*role.get(kMissions).mutable_list(), &MissionInfo::mission_id, mission_id);
    return conditionOf(*require(mission, ERROR_MISSION_COMPLETE_NOT_EXIST));
}

MissionRewardList claim(Role& role, const Int32IDValue& request) {
    const int id = request.id();
    // The condition lives inside the mission that is removed below, so it must not be read after
    // that.
    const auto& condition = heldCondition(role, id);
    require(condition.current() >= condition.num(), ERROR_MISSION_COMPLETE_NOT_YET);
    removeIf(*role.get(kMissions).mutable_list(), [id](const auto& mission) { return mission.mission_id() == id; });

    const auto row = csv<MissionRow>(id);
    // A repeating mission is kept out of the finished list, because updateMissions skips whatever
    // is in it. What holds it back until the next round is the entry in kRounds.
    if (!row->can_repeat()) role.get(kFinishedMissions).add_array(id);
    auto goods = extraRewards(row);
    goods.insert(goods.begin(), {{REWARD_TYPE_MONEY, row->money()}, {REWARD_TYPE_EXP, row->exp()}});
    auto rewards = grant(role, goods);
    rewards.set_id(id);
    return rewards;
}

Int32ID followLink(Role& role, const Int32ID& mission) {
    auto& condition = heldCondition(role, mission.id());
    // Without this check a client could move any mission forward just by asking.
    require(condition.type() == "click_link", ERROR_REQUEST_PARAM_ERROR);
    advance(condition, condition.current() + 1);
    return mission;
}

}  // namespace

void addMissions(Rules& rules) {
    rules.serve(MISSION_GET_LIST, kMissions);
    rules.serve(MISSION_FINISHED_LIST, kFinishedMissions);
    rules.on<Int32IDValue>(MISSION_COMPLETE, claim);
    rules.on<Int32ID>(MISSION_CLICK_LINK, followLink);
    rules.on_new_day.push_back(updateMissions);
    // A mission whose pre_mission has just been claimed is handed out by the next run of this
    // hook, not by claim itself.
    rules.on_refresh.push_back(updateMissions);
    rules.on_deed.push_back(countDeed);
}

}  // namespace sandbox
