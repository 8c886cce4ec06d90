#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/Prelude.h"
#include "app/config/Constants.h"
#include "app/face/Request.h"
#include "app/helper/links/HeroArgs.h"
#include "app/protobuf/logic/Arsenal.pb.h"

namespace korvane {

/// The carrier or pet that a growth pop-up works on. The pop-up looks its list entry up by the id.
struct UnitGrowth {
    std::int64_t id = 0;
    Answer<void()> on_close;
};

using PetSlots = std::vector<std::int64_t>;

struct GunListArgs {
    static constexpr auto kScreen = "GunScene";
    GunListType mode = GunListType::TO_DETAIL;
    /// The hand that a pick is for: the main gun's, or the vice gun's.
    std::optional<bool> is_main;
    /// The hero whose hand it is.
    std::int64_t id_hero = 0;
    /// The gun in that hand, which a pick leaves there; or the one whose detail opens at once.
    std::int64_t id_gun = 0;
    /// Opens on the detail of `id_gun`, without the list; back then closes the screen.
    bool to_detail_now = false;
    /// The guns are the viewed player's, and the detail shows them read-only.
    bool other = false;
    /// With a pick (`SELECT`, and `FEN`), the list closes itself after it: the gun's instance id.
    Answer<void(std::int64_t id_gun)> on_pick;
    /// With `to_detail_now`, on back from the detail: the gun's `gun_id`.
    Answer<void(int gun_id)> on_detail_back;
    /// Makes the list an overlay, which tells this as it closes, with a pick (before `on_pick`) or without one.
    Answer<void()> on_close;
    /// Makes the list an overlay that has nothing to tell as it closes: one opened to look at.
    bool overlay = false;
};

struct GunStoreArgs {
    static constexpr auto kScreen = "GunStoreScene";
    /// The gun group that is shown first.
    std::optional<int> group;
    /// Makes the store an overlay, which back removes after calling it.
    Answer<void()> on_close;
};

/// One gun of the table, as a page of the gun detail: owned when `star` is above 0.
struct GunPage {
    int gun_id = 0;
    int star = 0;
    int enhance = 0;
    int group_type = 0;
};

struct GunDetailArgs {
    static constexpr auto kScreen = "GunDetail";
    /// The guns to page through; the player's own, or the viewed player's with `other`.
    std::vector<GunPage> guns;
    int gun_id = 0;
    bool other = false;
};

enum class GunTab { Enhance, Remodel, Upstar };

struct GunStrengthenArgs {
    static constexpr auto kScreen = "GunStrengthen";
    /// The gun's instance id.
    std::int64_t id = 0;
    GunTab tab = GunTab::Enhance;
    /// Both run, in this order, when it closes.
    Answer<void()> on_close;
    Answer<void()> on_badges;
};

struct GunGroupArgs {
    static constexpr auto kScreen = "GunGroup";
    /// A gun's `gun_id`, whose sets are shown; with `account_id`, the `group_id` of a set that player shared.
    std::int64_t id = 0;
    /// The sharing player, whose guns the set is shown with.
    std::int64_t account_id = 0;
};

enum class UpStarKind { Hero, Carrier };

struct UpStarArgs {
    static constexpr auto kScreen = "UpStar";
    /// The hero's or carrier's instance id.
    std::int64_t id = 0;
    UpStarKind kind = UpStarKind::Hero;
    /// After a good reply, just before the pop-up closes; the unit's manager holds the reply by then.
    Answer<void(std::int64_t id)> on_star_up;
};

struct CarrierListArgs {
    static constexpr auto kScreen = "CarrierScene";
    /// Makes the list a picker for a line-up, which closes itself after the pick.
    Answer<void(std::int64_t carrier_id)> on_pick;
};

/// The carrier carousel alone, for a host of its own: the view of another player shows that player's carriers on it.
struct CarrierRosterArgs {
    static constexpr auto kScreen = "CarrierList";
    /// The carriers of the player being viewed, without anything that changes them.
    bool other = false;
};

struct CarrierEnhanceArgs {
    static constexpr auto kScreen = "CarrierEnhance";
    UnitGrowth carrier;
};

struct CarrierPropertyArgs {
    static constexpr auto kScreen = "CarrierProperty";
    UnitView unit;
};

struct PetListArgs {
    static constexpr auto kScreen = "PetScene";
};

struct PetTalentArgs {
    static constexpr auto kScreen = "PetTalent";
    UnitGrowth pet;
};

struct PetQualityArgs {
    static constexpr auto kScreen = "PetQuality";
    UnitGrowth pet;
};

struct PetStarArgs {
    static constexpr auto kScreen = "PetStar";
    UnitGrowth pet;
};

struct PetPropertyArgs {
    static constexpr auto kScreen = "PetProperty";
    UnitView unit;
};

struct PetFightArgs {
    static constexpr auto kScreen = "PetFight";
    std::optional<PetSlots> fight_list;
    /// Gets the slots on OK, and nothing on Back.
    Answer<void(const std::optional<PetSlots>&)> on_close;
    /// The pets are picked for an adventure.
    bool to_hunt = false;
    /// The pets that are out on adventures already.
    std::vector<std::int64_t> hunting;
};

struct PetBaoArgs {
    static constexpr auto kScreen = "PetBao";
};

struct PetBaoReadyArgs {
    static constexpr auto kScreen = "PetBaoReady";
    int map_index = 0;
    LogicMsg_pb::AdventureInfoEvent event;
    std::vector<LogicMsg_pb::AdventureInfoEvent> adventures;
    /// The map's request, which shows the start's outcome after the set-up has closed.
    SendThrough<> start;
};

struct PetBaoIngArgs {
    static constexpr auto kScreen = "PetBaoIng";
    int map_index = 0;
    LogicMsg_pb::AdventureInfoEvent event;
};

struct PetBaoEndArgs {
    static constexpr auto kScreen = "PetBaoEnd";
    int map_index = 0;
    LogicMsg_pb::AdventureInfoEvent event;
};

}  // namespace korvane
