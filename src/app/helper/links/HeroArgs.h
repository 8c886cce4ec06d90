#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/Prelude.h"
#include "app/global/HeroManager.h"
#include "app/global/Record.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "app/protobuf/logic/Item.pb.h"
#include "app/protobuf/logic/LogicEnums.pb.h"
#include "engine/scene/Node.h"

namespace korvane {

/// A hero, carrier or pet whose properties are shown.
struct UnitView {
    std::int64_t id = 0;
    /// It belongs to another player.
    bool other = false;
    /// It is not owned yet.
    bool preview = false;
};

struct HeroListArgs {
    static constexpr auto kScreen = "HeroScene";
    /// Opens straight on this hero, with its skill panel.
    std::optional<std::int64_t> skills_of;
    /// Makes the roster a picker for this line-up, which closes itself after either callback.
    std::optional<LogicMsg_pb::BattleListTypes> pop_type;
    /// Makes the roster a picker of exactly these entries, in this order.
    std::optional<std::vector<HeroListRow>> pick_list;
    /// The hero who is shown first.
    std::optional<std::int64_t> start_hero;
    Answer<void(std::int64_t hero_id)> on_pick;
    Answer<void()> on_back;
};

/// The roster carousel alone, for a host of its own: the hero scene, or the view of another player.
struct HeroRosterArgs {
    static constexpr auto kScreen = "HeroListLayer";
    /// Makes it a picker for this line-up.
    std::optional<LogicMsg_pb::BattleListTypes> pop_type;
    /// Makes it a picker of exactly these entries.
    std::optional<std::vector<HeroListRow>> pick_list;
    /// A tap on the centred unlocked hero.
    Answer<void(std::int64_t hero_id, Ref<Node> figure)> on_hero;
    /// The picker's battle button.
    Answer<void(std::int64_t hero_id)> on_ok;
    /// A gun slot of the picker; the gun is absent for an empty one.
    Answer<void(std::int64_t hero_id, std::optional<std::int64_t> gun_id, bool is_main)> on_change_gun;
    std::optional<std::int64_t> start_hero;
    /// Centres the start hero at once and taps him.
    bool go_at_once = false;
    /// The host's back button, where the tutorial leads out.
    Ref<Node> top_back;
    /// The heroes of the player being viewed, read only.
    bool other = false;
    /// Opens the centred hero's skills shortly after entering.
    bool open_skill = false;
};

/// What a host may ask of a roster that it laid out through the registry.
class HeroRosterView {
public:
    virtual ~HeroRosterView() = default;
    /// After the host's own screen over it: the centred hero drawn again, and the carousel on him.
    virtual void reshow() = 0;
};

/// The hero sheet alone, for a host of its own: the view of another player shows that player's hero on it.
struct HeroSingleArgs {
    static constexpr auto kScreen = "HeroSingleLayer";
    std::optional<std::int64_t> hero_id;
    /// The hero of the player being viewed, whom nothing changes.
    bool other = false;
    /// A tap on a gun's hand: the hero, the gun that the hand holds or none, and whether it is the main gun's. Without
    /// it, a viewed player's gun opens its detail.
    Answer<void(std::int64_t hero_id, std::optional<std::int64_t> gun_id, bool is_main)> change_gun;
};

/// The team title that the team's power earns.
struct TeamTitleArgs {
    static constexpr auto kScreen = "TeamTitleUp";
    /// What the next title gives, rather than the title just reached.
    bool preview = false;
};

struct HeroSheetArgs {
    static constexpr auto kScreen = "EquipScene";
    std::optional<std::int64_t> hero_id;
    /// Accessories picked in the bag to feed to the hero's accessory; the sheet opens the star-up on them.
    std::vector<LogicMsg_pb::ItemInfo> star_up_selection;
};

struct PotentialArgs {
    static constexpr auto kScreen = "PotentialScene";
    Record<LogicMsg_pb::MercenaryInfo> hero;
    Answer<void()> on_close;
};

struct TalentArgs {
    static constexpr auto kScreen = "TalentScene";
    Record<LogicMsg_pb::MercenaryInfo> hero;
    Answer<void()> on_close;
};

struct TalentBoxArgs {
    static constexpr auto kScreen = "TalentBoxScene";
};

struct TalentShopArgs {
    static constexpr auto kScreen = "TalentShopScene";
};

struct MedalArgs {
    static constexpr auto kScreen = "NewMetalScene";
};

struct HeroExpArgs {
    static constexpr auto kScreen = "HeroExp";
    /// The kind of experience item, which says whether heroes, carriers or pets are fed.
    ConfigMsg_pb::ItemTypes item_type = ConfigMsg_pb::ITEM_TYPE_HERO_EXP;
    Answer<void()> on_close;
    std::optional<int> default_item;
};

struct HeroPropertyArgs {
    static constexpr auto kScreen = "HeroPropertyLayer";
    UnitView unit;
};

struct HeroSkillArgs {
    static constexpr auto kScreen = "HeroSkill";
    std::int64_t id = 0;
    /// Otherwise the id is that of a carrier.
    bool is_hero = true;
    bool other = false;
    Answer<void()> on_close;
};

}  // namespace korvane
