/*
 * Builds resource paths for item icons and hero pictures from names or table ids. The overloads
 * that take an id look up the name and pass it to the overload that takes a name, so folder and
 * fallback are decided in one place. No function checks that the picture exists.
 */
#include "app/comm/PicturePaths.h"

#include "app/csv/rows/MercenaryRow.h"
#include "app/protobuf/config/ConfigEnums.pb.h"

namespace korvane::helper::logic {
namespace {

using namespace ConfigMsg_pb;

constexpr std::string_view kDefaultHeroPicture = "rook";

// Carrier and gun pieces share the folder of the whole item; types not listed fall back to `item`.
std::string_view iconFolder(int item_type) {
    switch (item_type) {
        case ITEM_TYPE_STONE: return "stone";
        case ITEM_TYPE_EQUIP:
        case ITEM_TYPE_EQUIP_SPECIAL: return "equip";
        case ITEM_TYPE_HERO: return "hero";
        case ITEM_TYPE_CARRIER:
        case ITEM_TYPE_CARRIER_PIECE: return "carrier";
        case ITEM_TYPE_GUN:
        case ITEM_TYPE_GUN_PIECE: return "gun";
        case ITEM_TYPE_PET: return "pet";
        default: return "item";
    }
}

// A missing row gives an empty name, which `orDefault` later turns into the default hero.
std::string heroPicture(int mercenary_id) {
    const auto hero = csv<MercenaryRow>(mercenary_id);
    return hero ? hero->pic() : "";
}

// The result may view the caller's text, so it must not outlive it. The callers here use it within
// the same expression, while a temporary name still exists.
std::string_view orDefault(std::string_view picture) {
    return picture.empty() ? kDefaultHeroPicture : picture;
}

}  // namespace

std::string getItemPath(std::string_view icon, int item_type) {
    return fmt::format("icon/{}/{}.png", iconFolder(item_type), icon);
}

std::string getItemPath(const ItemRow& item) {
    return getItemPath(item->icon(), item->item_type());
}

// Without a row, id 905 gives `icon/item/905.png`.
std::string getItemPath(int item_id) {
    const auto item = csv<ItemRow>(item_id);
    return item ? getItemPath(item) : fmt::format("icon/item/{}.png", item_id);
}

// An empty name gives `icon/hero/rook.png`.
std::string getHeroPath(std::string_view picture) {
    return getItemPath(orDefault(picture), ITEM_TYPE_HERO);
}

std::string getHeroPath(int mercenary_id) {
    return getHeroPath(heroPicture(mercenary_id));
}

std::string getAvatorPath(int mercenary_id) {
    return fmt::format("icon/avator/{}.png", orDefault(heroPicture(mercenary_id)));
}

std::string getHeroHalf(std::string_view picture) {
    return fmt::format("half/{}.png", orDefault(picture));
}

std::string getHeroHalf(int mercenary_id) {
    return getHeroHalf(heroPicture(mercenary_id));
}

std::string getHeroPortrait(std::string_view picture, bool lit) {
    return fmt::format("ui/hero/{}_{}.png", orDefault(picture), lit ? "light" : "normal");
}

std::string getTalentIconPath(std::string_view icon) {
    return fmt::format("icon/talent/{}.png", icon);
}

std::string getHonorRankPath(std::string_view icon) {
    return fmt::format("icon/honor/{}.png", icon);
}

}  // namespace korvane::helper::logic
