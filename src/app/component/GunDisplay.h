#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "app/comm/GunUtil.h"
#include "app/component/PropertyView.h"
#include "app/global/WeaponManager.h"

/// How guns are shown. Their rules come with "app/comm/GunUtil.h".
namespace korvane::GunUtil {

inline constexpr auto main_gun_image = "#ui/font/flag_main.png";
inline constexpr auto vice_gun_image = "#ui/font/flag_vice.png";
inline constexpr auto hex_star_junior = "#ui/public/hex_star.png";
inline constexpr auto hex_star_bg = "#ui/public/equip_star_bg.png";

/// An owned gun's record together with its row.
struct GunSummary {
    std::int64_t id_gun = 0;
    int gun_id = 0;
    int star = 0;
    int enhance = 0;
    int power = 0;
    std::string name;
    int series = 0;
    std::string icon;
    bool is_main = false;
};

/// Absent when the player has no gun with that instance id.
std::optional<GunSummary> extractGuninfoFromServer(std::int64_t id_gun);
/// The kinds of gun that the player has now. A draw's result tells new guns from those owned before by a copy taken
/// just before the draw was asked for.
std::set<int> ownedGunKinds();
/// Whether the item is a gun by the item table, with or without a `gun` row.
bool isGunItem(int item_id);
/// The place, from 0, of a gun in one of the lists of `getAllGunList`.
std::optional<int> find(const Records<GunEntry>& list, int gun_id);

struct StarMargins {
    double leading = 0;
    double trailing = 8;
};

/// Replaces the panel's children by five star places, `star` of them filled.
void addHexStar(int star, Ref<Node> panel, StarMargins margins = {});

struct PropertyViews {
    /// Gets the present properties.
    Ref<PropertyView> first;
    /// Gets those at the full level, and the growth.
    Ref<PropertyView> second = first;
};

/// Lists an owned gun's properties.
void pushProperties(const PropertyViews& views, const LogicMsg_pb::GunInfo& gun, double font_size = 20);
/// Lists those that the table gives a gun; star 0 counts as 1.
void pushProperties(const PropertyViews& views, int gun_id, int star, double font_size = 20);

}  // namespace korvane::GunUtil
