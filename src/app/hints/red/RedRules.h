#pragma once

#include <cstdint>
#include <optional>

#include "app/global/Record.h"
#include "app/protobuf/config/Shop.pb.h"
#include "app/protobuf/logic/Hero.pb.h"

namespace korvane {
struct GunEntry;
}

/// The rules behind the badges, without their tutorial gates: screens ask through `RedTypes`.
/// They read `global()`, and answer no where a record or a table row is missing.
namespace korvane::red_rules {

using HeroRecord = Record<LogicMsg_pb::MercenaryInfo>;
using Equipment = std::optional<LogicMsg_pb::ItemInfo>;

// Heroes.
bool HeroCheck();
bool GunMainChangeCheck(std::int64_t hero_id);
bool GunViceChangeCheck(std::int64_t hero_id);
bool GunMainUpCheck(std::int64_t hero_id);
bool GunViceUpCheck(std::int64_t hero_id);
bool SkillUpCheck(const HeroRecord& hero);
/// The id of a hero who is held but locked, or the `mercenary` row of one who is missing.
bool HeroUnlockCheck(std::int64_t id);
bool PotentialCheck(const HeroRecord& hero);
bool PotentialBattleCheck();
bool NewHeroCheck();
bool NewHeroCheckSinger(std::int64_t hero_id);
/// Without an id, any hero.
bool HeroUpCheck(std::optional<std::int64_t> hero_id);
/// Without a type, the campaign's line-up.
bool BattleTeamCheak(std::optional<LogicMsg_pb::BattleListTypes> type);
bool MedalMainCheak();
bool MedalLightPinCheak(const HeroRecord& hero);
bool MedalUpCheak(const HeroRecord& hero);
bool TalentMain(std::int64_t hero_id);
bool TalentCheck(const HeroRecord& hero, int talent_id, int level);

// Equipment. Slots 5 and 6 hold the accessories.
bool BodyUpCheck(std::int64_t hero_id, int slot);
bool EquipCheck(std::int64_t hero_id, int slot);
bool EquipCheckNew(std::int64_t hero_id, int slot);
bool EquipJinCheak(std::int64_t hero_id, int slot);
bool EquipUp();
/// Of an accessory only the `item_id` is read.
bool EquipChangeNewCom(const Equipment& worn, const Equipment& candidate);
bool EquipJinJieCheak(const Equipment& worn);

// Guns, owned or not, by their `gun_id`; 0 is no gun.
bool GunUpCheak(int gun_id);
bool GunShenCheak(int gun_id);
bool GunGaiCheck(int gun_id);
bool GunLastCheck(int gun_id);
bool GunMainCheak(const Records<GunEntry>& guns);
bool GunUpBattleCheck();
bool GunStoreCheak();

// Carriers and pets, owned or not, by their id in the table.
bool CarrierMainCheak();
bool CarrierStarCheak(int carrier_id);
bool CarrierSkillCheak(int carrier_id);
bool CarrierSoonCheak(int carrier_id);
bool CarrierUpCheck();
bool CarrierUpOneCheck(int carrier_id);
bool PetMain();
bool PetUnlockCheck(int pet_id);
bool PetStarCheck(int pet_id);
bool PetQualityCheck(int pet_id);

// Missions and the seven-day event, whose days count from 1.
/// Without a type, daily missions and achievements.
bool MissionCheck(std::optional<int> type);
bool WeekRewardCheak();
bool SevenCheck();
bool SevenLoginCheck();
bool SevenTargetCheck();
bool SevenChallengeCheck();
bool SevenLoginDayCheck(int day);
bool SevenTargetDayCheck(int day);
bool SevenChallengeDayCheck(int day);

// What waits to be collected.
bool FriendCheck();
bool FriendApplyCheck();
bool FriendPowerCheck();
bool MailCheck();
bool FuLiCheck();
bool SignCheck();
bool ZaiXianCheck();
bool VipCheck();
bool VipBuyCheck(const std::optional<ConfigMsg_pb::ConfigShopList>& shop);
bool TreasureCheck();
bool ActivityCheak();
bool ActivityTypeCheak(const std::string& key);
bool SportRewardCheak();
bool SportRewardScoreCheak();

}  // namespace korvane::red_rules
