#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "app/Prelude.h"
#include "app/config/Constants.h"
#include "app/global/Changed.h"
#include "app/global/RecordList.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "engine/base/TypeMap.h"

namespace korvane {

class GlobalObj;

/// What belongs to the session as a whole: the server's clock, the line-ups, the timed activities and the screens'
/// memory.
class CommManager {
public:
    using LineUp = LogicMsg_pb::BattleHeros;
    using LineUpType = LogicMsg_pb::BattleListTypes;

    /// Raised after the saved line-ups have been replaced from the server's list.
    Changed line_ups_changed;
    /// Raised after the city's activity buttons have been merged from a push.
    Changed buttons_changed;

    /// Every write below raises its signal itself, so the pushes' table raises it no second time.
    static constexpr bool kAnnouncesItself = true;

    explicit CommManager(GlobalObj& state);

    /// Notes that the player has confirmed this way of spending diamonds.
    void setPointWarning(PointWarning key) { point_warnings.insert(key); }
    bool getPointWarning(PointWarning key) const { return point_warnings.contains(key); }

    /// Takes the server's line-ups in place of those held, and says so.
    void setBattleHerosList(const LogicMsg_pb::BattleHerosList& list);
    /// Every saved line-up, in the server's order.
    const RecordList<LineUp, &LineUp::battle_list_type>& battleHerosList() const { return battle_heros_list; }
    bool isHeroListEmpty(LineUpType type) const;
    bool hasCarrierInHeroList(LineUpType type) const;
    Record<LineUp> getBattleList(LineUpType type = LogicMsg_pb::BATTLE_LIST_TYPE_COMMON) const;
    /// The monster rows of a line-up's heroes, then of its carriers.
    std::vector<int> getBattleListMonsters(LineUpType type = LogicMsg_pb::BATTLE_LIST_TYPE_COMMON) const;
    /// The sum over a line-up's heroes.
    double getPower(LineUpType type = LogicMsg_pb::BATTLE_LIST_TYPE_COMMON) const;

    /// Replaces all states, the first being that of activity 1, and says so.
    void setActiveButtons(const Base_pb::Int32Array& states);
    /// Takes the state of one activity, and says so.
    void setActiveButton(int activity, int state);
    /// Absent when the server has said nothing about the activity.
    std::optional<int> activeButton(int activity) const;
    /// By `ActivityType`: 0 closed, 1 open, 2 running, or the multiple of a drop event.
    const std::map<int, int>& activeButtons() const { return active_buttons; }

    /// Seconds since 1970. It is the device's time until the server has told its own.
    std::int64_t serverTime() const { return server_time; }
    void updateServerTime(std::int64_t time) { server_time = time; }
    bool isBlackShopOpen() const;
    static int getTopPlayerLevel();

    /// False until the initial requests are through, and while a login request is out.
    bool isLogined() const { return logined; }
    void setLogined(bool now) { logined = now; }
    /// Whether the battle engine runs a battle, as its callbacks say.
    bool isInBattle() const { return is_in_battle; }
    void setInBattle(bool now) { is_in_battle = now; }

    /// What a feature's screens remember from one visit to the next, until the next login: a struct of the feature's
    /// own, made on first use, such as `state::comm().memory<CityMemory>().map_pos`.
    template <class Memory>
    Memory& memory() {
        return memories.get<Memory>();
    }

    const int top_player_level = getTopPlayerLevel();

private:
    Records<LineUp> lineUps(LineUpType type) const;

    GlobalObj& state;
    RecordList<LineUp, &LineUp::battle_list_type> battle_heros_list;
    std::set<PointWarning> point_warnings;
    std::map<int, int> active_buttons;
    TypeMap memories;
    std::int64_t server_time;
    bool logined = false;
    bool is_in_battle = false;
};

namespace state {

/// The session's shared flags and each feature's memory: `state::comm().memory<CityMemory>()`. Throws before the first
/// login.
CommManager& comm();

}  // namespace state

}  // namespace korvane
