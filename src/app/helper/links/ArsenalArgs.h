#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/config/Constants.h"
#include "app/helper/links/HeroArgs.h"
#include "app/protobuf/logic/Arsenal.pb.h"

namespace korvane {

/// The carrier or pet that a growth pop-up works on. The pop-up looks its list entry up by the id.
struct UnitGrowth {
    std::int64_t id = 0;
    std::function<void()> on_close;
};

using PetSlots = std::vector<std::int64_t>;

struct GunListArgs {
    static constexpr auto kScreen = "GunScene";
    GunListType mode = GunListType::TO_DETAIL;
};

struct GunStoreArgs {
    static constexpr auto kScreen = "GunStoreScene";
    /// The gun group that is shown first.
    std::optional<int> group;
};

struct CarrierListArgs {
    static constexpr auto kScreen = "CarrierScene";
    /// Makes the list a picker for a line-up, which closes itself after the pick.
    std::function<void(std::int64_t carrier_id)> on_pick;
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
    std::function<void(const std::optional<PetSlots>&)> on_close;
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
