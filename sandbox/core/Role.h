#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/core/Records.h"
#include "sandbox/core/Refusal.h"
#include "sandbox/core/State.pb.h"

namespace sandbox {

class World;

// The records that the client holds a copy of. What a request changes in them is pushed before its reply.
inline const Record<PlayerInfo> kPlayer{"player"};
inline const Record<PlayerFlag> kFlags{"flags"};
/// The stacks of all pages.
inline const Record<ItemInfoList> kItems{"items"};
inline const Record<MercenaryInfoList> kHeroes{"heroes"};
inline const Record<GunInfoList> kGuns{"guns"};
inline const Record<CarrierInfoList> kCarriers{"carriers"};
inline const Record<PetInfoList> kPets{"pets"};
inline const Record<BattleHerosList> kLineUps{"line_ups"};
inline const Record<MapBattleScoreList> kStages{"stages"};
inline const Record<MissionInfoList> kMissions{"missions"};
inline const Record<MedalInfoList> kMedals{"medals"};
inline const Record<LeagueMemberInfo> kMembership{"membership"};

// Records that the client asks for once, after the login. The features that change them send their own pushes.
inline const Record<SkillInfoList> kSkills{"skills"};
inline const Record<FashionInfoList> kFashions{"fashions"};
inline const Record<Int32Array> kFinishedMissions{"finished_missions"};
inline const Record<NotifyInfoList> kNotifications{"notifications"};
inline const Record<PromotionList> kPromotions{"promotions"};
inline const Record<FriendInfoList> kFriends{"friends"};
/// The city asks for it at each entry, once the player has a factory.
inline const Record<FactoryInfo> kFactory{"factory"};

/// What the core notes about a role, unseen by the client.
inline const Record<RoleLedger> kLedger{"ledger"};

/// Something that a role has done, for the missions and events that count it.
struct Deed {
    /// A mission condition's key, such as "pass_win".
    std::string_view kind;
    int id = 0;
    int count = 1;
};

/// One account's role for the length of one request. Change its records freely: they are saved and pushed when the
/// request succeeds, and dropped when it is refused.
class Role : public Records {
public:
    Role(World& world, std::string account, std::shared_ptr<const Saved> saved);

    PlayerInfo& player() { return get(kPlayer); }
    PlayerFlag& flags() { return get(kFlags); }
    auto& items() { return *get(kItems).mutable_list(); }
    auto& heroes() { return *get(kHeroes).mutable_list(); }
    auto& guns() { return *get(kGuns).mutable_list(); }
    auto& carriers() { return *get(kCarriers).mutable_list(); }
    auto& pets() { return *get(kPets).mutable_list(); }
    auto& stages() { return *get(kStages).mutable_list(); }

    // By instance id; these refuse the request when the role has no such thing.
    ItemInfo& item(std::int64_t id);
    MercenaryInfo& hero(std::int64_t id);
    GunInfo& gun(std::int64_t id);
    CarrierInfo& carrier(std::int64_t id);
    PetInfo& pet(std::int64_t id);
    MapBattleScore& stage(int enemy_team_id);
    BattleHeros& lineUp(BattleListTypes type);

    /// An instance id that no role has used, far above every table id.
    std::int64_t newId();

    /// Sends a message to the role's client, if it has one, after the changed records and before the reply.
    void push(int cmd, const Message& message);
    void push(int cmd) { pushes.push_back({cmd}); }
    void report(const Deed& deed);
    /// Runs `action` as a request of its own; with 0 seconds, right after the reply. A restart forgets it.
    void after(double seconds, std::function<void(Role&)> action);

    /// Brings derived values, such as attributes and power, up to date. That happens by itself after the handler,
    /// so only one whose reply shows them needs it: `return role.refreshed(hero);`
    void refresh();
    template <class Part>
    const Part& refreshed(const Part& part) {
        refresh();
        return part;
    }

    World& world;
    const std::string account;

private:
    friend class World;

    std::vector<Reply> pushes;
};

}  // namespace sandbox
