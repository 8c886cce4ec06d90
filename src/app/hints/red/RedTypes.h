#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>

#include "app/hints/red/RedRules.h"

namespace korvane {

/// A kind of badge with its arguments, ready to be answered.
struct RedQuery {
    int code = 0;
    std::function<bool()> rule;
};

/// A kind of badge. Call it with the arguments of its rule: `RedTypes::BodyUp(hero_id, slot)`. One that has none, or
/// only an optional one, also stands by itself: `RedTypes::Mail`.
template <class... Params>
struct RedKind {
    constexpr RedKind(int code, bool (*rule)(Params...)) : code(code), rule(rule) {}

    RedQuery operator()(std::decay_t<Params>... args) const {
        return {code, [rule = rule, ... args = std::move(args)] { return rule(args...); }};
    }
    operator RedQuery() const requires(std::convertible_to<std::nullopt_t, Params>&&...) {
        return (*this)(std::decay_t<Params>()...);
    }

    int code;
    bool (*rule)(Params...);
};

namespace RedTypes {

inline constexpr RedKind Hero{100, red_rules::HeroCheck};
inline constexpr RedKind MainGunHas{101, red_rules::GunMainChangeCheck};  // a free gun for an empty hand
inline constexpr RedKind ViceGunHas{102, red_rules::GunViceChangeCheck};
inline constexpr RedKind MainGunUp{103, red_rules::GunMainUpCheck};  // the carried gun can be enhanced
inline constexpr RedKind ViceGunUp{104, red_rules::GunViceUpCheck};
inline constexpr RedKind SkillUp{105, red_rules::SkillUpCheck};
inline constexpr RedKind HeroUnLock{106, red_rules::HeroUnlockCheck};
inline constexpr RedKind BodyUp{107, red_rules::BodyUpCheck};  // an equipment slot can be enhanced
inline constexpr RedKind Potential{108, red_rules::PotentialCheck};
inline constexpr RedKind NewHero{109, red_rules::NewHeroCheck};                  // any hero's equipment or guns
inline constexpr RedKind PotentialBattle{111, red_rules::PotentialBattleCheck};  // any hero's potential
inline constexpr RedKind HeroUp{112, red_rules::HeroUpCheck};
inline constexpr RedKind NewHeroSinger{113, red_rules::NewHeroCheckSinger};  // one hero's

inline constexpr RedKind GunUp{201, red_rules::GunUpCheak};      // enhance
inline constexpr RedKind GunShen{202, red_rules::GunShenCheak};  // make, or give a star
inline constexpr RedKind GunLast{203, red_rules::GunLastCheck};  // enhance, star or remodel
inline constexpr RedKind GunMain{204, red_rules::GunMainCheak};
inline constexpr RedKind GunVect{205, red_rules::GunMainCheak};  // the tab of vice guns
inline constexpr RedKind GunUpBattle{206, red_rules::GunUpBattleCheck};
inline constexpr RedKind GunGai{207, red_rules::GunGaiCheck};  // remodel

inline constexpr RedKind Carrier{300, red_rules::CarrierMainCheak};
inline constexpr RedKind CarrierStar{301, red_rules::CarrierStarCheak};
inline constexpr RedKind CarrierSkill{302, red_rules::CarrierSkillCheak};
inline constexpr RedKind CarrierSoon{304, red_rules::CarrierSoonCheak};  // unlock
inline constexpr RedKind CarrierUp{305, red_rules::CarrierUpCheck};
inline constexpr RedKind CarrierUpOne{306, red_rules::CarrierUpOneCheck};

inline constexpr RedKind Equip{400, red_rules::EquipCheck};
inline constexpr RedKind EquipChange{401, red_rules::EquipCheck};
inline constexpr RedKind EquipNew{402, red_rules::EquipJinCheak};        // raise the quality
inline constexpr RedKind EquipChangeNew{403, red_rules::EquipCheckNew};  // the bag has better
inline constexpr RedKind EquipUp{404, red_rules::EquipUp};
inline constexpr RedKind EquipChangeNewCom{405, red_rules::EquipChangeNewCom};
inline constexpr RedKind EquipJin{406, red_rules::EquipJinJieCheak};  // refine

inline constexpr RedKind Mission{500, red_rules::MissionCheck};
inline constexpr RedKind Friend{600, red_rules::FriendCheck};
inline constexpr RedKind FriendApply{601, red_rules::FriendApplyCheck};
inline constexpr RedKind FriendPower{602, red_rules::FriendPowerCheck};

inline constexpr RedKind Seven{700, red_rules::SevenCheck};
inline constexpr RedKind SevenLogin{701, red_rules::SevenLoginCheck};
inline constexpr RedKind SevenTarget{702, red_rules::SevenTargetCheck};
inline constexpr RedKind SevenLoginDay{703, red_rules::SevenLoginDayCheck};
inline constexpr RedKind SevenTargetDay{704, red_rules::SevenTargetDayCheck};
inline constexpr RedKind SevenChallenge{705, red_rules::SevenChallengeCheck};
inline constexpr RedKind SevenChallengeDay{706, red_rules::SevenChallengeDayCheck};

inline constexpr RedKind FuLi{800, red_rules::FuLiCheck};  // any welfare page
inline constexpr RedKind Sign{801, red_rules::SignCheck};
inline constexpr RedKind ZaiXian{802, red_rules::ZaiXianCheck};  // the online reward
inline constexpr RedKind Vip{803, red_rules::VipCheck};
inline constexpr RedKind VipBuy{804, red_rules::VipBuyCheck};

inline constexpr RedKind Treasure{900, red_rules::TreasureCheck};
inline constexpr RedKind Mail{1000, red_rules::MailCheck};
inline constexpr RedKind GunStore{1100, red_rules::GunStoreCheak};
inline constexpr RedKind Activity{1300, red_rules::ActivityCheak};
inline constexpr RedKind ActivityType{1301, red_rules::ActivityTypeCheak};
inline constexpr RedKind SportReward{1400, red_rules::SportRewardCheak};  // the arena's rewards
inline constexpr RedKind SportRewardScore{1401, red_rules::SportRewardScoreCheak};
inline constexpr RedKind WeekReward{1402, red_rules::WeekRewardCheak};
inline constexpr RedKind BattleTeam{1500, red_rules::BattleTeamCheak};

inline constexpr RedKind MedalMain{1600, red_rules::MedalMainCheak};
inline constexpr RedKind MedalLightPin{1601, red_rules::MedalLightPinCheak};  // give a star
inline constexpr RedKind MedalUp{1602, red_rules::MedalUpCheak};

inline constexpr RedKind Pet{1700, red_rules::PetMain};
inline constexpr RedKind PetUnlock{1701, red_rules::PetUnlockCheck};
inline constexpr RedKind PetStar{1702, red_rules::PetStarCheck};
inline constexpr RedKind PetQuality{1703, red_rules::PetQualityCheck};

inline constexpr RedKind Talent{1800, red_rules::TalentMain};
inline constexpr RedKind Talent_Node{1801, red_rules::TalentCheck};

/// The screen has decided by itself.
inline constexpr RedKind<bool> Custom{999999, [](bool show) { return show; }};

}  // namespace RedTypes
}  // namespace korvane
