#pragma once

#include <array>

#include "app/Prelude.h"
#include "engine/base/Geometry.h"

/// The enumerations that screens share. Tables and the server use the same numbers.
namespace korvane {

/// The screen that layouts are made for, in points.
inline constexpr Size kDesignSize{960, 640};

inline constexpr auto FONT_NAME = "fonts/arial.ttf";
/// The width of the text `LEVEL` at size 30, to which the right-to-left edition scales its fonts.
inline constexpr int FONT_STAND_WIDTH = 79;

/// The bones of a hero figure that hold its guns.
inline constexpr auto GUN_BONE_1 = "gun_1";
inline constexpr auto GUN_BONE_2 = "gun_2";

/// What a tap in the gun list does: open the gun, pick it for a hero, or pick it to be melted.
enum class GunListType { TO_DETAIL, SELECT, FEN };
enum class CarrierPopType { NONE, TO_BATTLE };
enum class PetPopType { NONE, TO_BATTLE };

/// Confirmations that are asked once per login. They share one number, so one answer covers all.
enum class PointWarning { POTENTIAL_NODE_ACTIVE = 0, POTENTIAL_SUPER_ACTIVE = 0, WIPE_OUT = 0 };

enum class BagTabType { COST = 1, EQUIP, MATERIAL, COMPISE };

/// The six equipment slots.
namespace EQUIP_PART {
enum : int { EQUIP_PART_1 = 1, EQUIP_PART_2, EQUIP_PART_3, EQUIP_PART_4, EQUIP_PART_5, EQUIP_PART_6 };
}

/// The values of the item table's type column.
namespace ItemType {
enum : int { OTHER, MATERIAL, TREASURE, DOUBLE_TRESURE, EQUIP, EQUIP_SPECIAL };
}

/// The words of the success banner, as frames under "ui/font/".
namespace SuccesWord {
inline constexpr auto COMPOSITE = "effect_omposite_succ.png";
inline constexpr auto ENHANCE = "effect_enhance_succ.png";
inline constexpr auto LEVEL_UP_2 = "effect_up_succ2.png";
inline constexpr auto NEW_CHAPTER = "effect_new_chapter.png";
inline constexpr auto QUALITY_UP = "effect_quality_up.png";
inline constexpr auto STAR_UP = "effect_star_succ.png";
inline constexpr auto WASH = "effect_wash_succ.png";
}  // namespace SuccesWord

/// The occasions to share. Bit n − 1 of the flag `share_reward_flag` marks the reward of occasion n as taken.
enum class ShareType {
    PLAYER30 = 1,
    PLAYER40,
    PLAYER50,
    PLAYER60,
    PLAYER70,
    PLAYER80,
    PLAYER90,
    HONOR5,
    HONOR8,
    HONOR13,
    HONOR18,
    HONOR19,
    HONOR20,
    GET_HERO_1601,
    GET_HERO_1501,
    GET_HERO_1401,
    GET_CARRIER_ZT,
    GET_CARRIER_HS,
    GET_CARRIER_BF,
    GET_CARRIER_PL,
    GET_GUN,
    CREATE_LEAGUE,
    GUN5,
    CARRIER5,
    STORY12,
    TOWER10,
    TEAM_PASS,
};

/// The hero types, carriers and gun sets whose gain is an occasion to share.
namespace ShareHero {
enum : int { HERO_1401 = 1401, HERO_1501 = 1501, HERO_1601 = 1601 };
}
namespace ShareCarrier {
enum : int { PL = 5009, ZUANTU = 5013, HUSHI = 5014, BAIFU = 5015 };
}
inline constexpr std::array ShareGuns{3, 4, 8, 11};

/// The kinds of event that are logged with the publisher kit.
/// The kind of an auction listing.
namespace AuctionType {
enum : int { COMMON = 0, MEDAL = 1 };
}  // namespace AuctionType

enum class AppEvent { LOGIN = 1, REGISTER, UPGRADE, EXIT, PURCHASE = 8 };

}  // namespace korvane
