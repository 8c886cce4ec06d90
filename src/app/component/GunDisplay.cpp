/*
 * Fills panels with a gun's stars and its property lines, and answers small questions about which
 * guns are owned. For the properties, both entry points meet in one function, which fetches the
 * row of the gun's star and that of the greatest star, gathers pairs of type and value from the
 * message or else from the table, and hands them to three fill functions. Each of these writes
 * through a Block, which puts its title into the view as soon as it is made. The order in which
 * blocks are made is therefore the order of the sections.
 */
#include "app/component/GunDisplay.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "app/config/GameConfig.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/global/WeaponManager.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/text/MyString.h"
#include "engine/render/Sprite.h"

namespace korvane::GunUtil {
namespace {

using namespace Base_pb;
using helper::logic::attributeName;

/// In the order of the attribute types.
constexpr std::array kGrowthColumns{"growth_p_atk", "growth_phy_def", "growth_e_atk",    "growth_eng_def",
                                    "growth_hp",    "growth_crit",    "growth_anti_crit"};
// Each name is both a column of the gun row and, in capitals, a key of the language table:
// growth_crit takes its title from GROWTH_CRIT.
constexpr std::array kListedGrowth{"growth_bonus_p", "growth_bonus_e",   "growth_p_atk",      "growth_e_atk",
                                   "growth_crit",    "growth_anti_crit", "growth_max_bullet", "growth_cd"};

struct Attribute {
    int type = 0;
    double value = 0;
};

/// A title, and the lines below it with every second one striped.
class Block {
public:
    Block(Ref<PropertyView> view, const std::string& title, double font_size) : view(view), font_size(font_size) {
        view->pushText({title, font_size}, {.marker = true});
    }

    void add(const std::string& name, Color color, const std::string& value) {
        view->pushText({name, font_size, color},
                       {.value = RowText(value, font_size, COLOR_GREEN), .stripe = ++lines % 2 == 0});
    }

private:
    // A handle, so a Block passed by value still writes to the same view.
    Ref<PropertyView> view;
    double font_size;
    int lines = 0;
};

// Lays `count` stars from the left. With a panel 108 wide, margins of 0 and 8 and five places, the
// unit is 20 and the first centres fall at 13, 36 and 59.
void drawStars(Node& panel, std::string_view picture, int count, StarMargins margins) {
    constexpr double kGap = 3;
    const double unit = (panel.size().width - margins.leading - margins.trailing) / ui_star_max;
    for (int i = 0; i < count; ++i) {
        const auto star = panel.add<Sprite>(picture);
        star->scale(unit / star->size().width);
        star->pos(margins.leading + unit / 2 + kGap + i * (unit + kGap), panel.size().height / 2);
    }
}

std::vector<Attribute> attributesOf(const GunRow& row) {
    std::vector<Attribute> attributes;
    // Types count up from 1 along with the columns, so the order of ATTR_NAME_CSV must match the
    // numbers of the attribute types.
    for (int type = 1; const auto* column : GameConfig::ATTR_NAME_CSV) {
        attributes.emplace_back(type++, row->cell(column).number());
    }
    attributes.emplace_back(ATTR_GUN_BONUS_PHY, row->bonus_p());
    attributes.emplace_back(ATTR_GUN_BONUS_ENG, row->bonus_e());
    attributes.emplace_back(ATTR_GUN_BULLET_MAX_PVP, row->max_bullet_pvp());
    attributes.emplace_back(ATTR_DEFINITION, row->definition());
    std::erase_if(attributes, [](const Attribute& attribute) { return attribute.value <= 0; });
    // Added after the zero values are dropped, because a bullet maximum of 0 has a meaning: it is
    // shown as no limit.
    attributes.emplace_back(ATTR_GUN_BULLET_MAX, row->max_bullet());
    return attributes;
}

void addAttribute(Block& block, Attribute attribute) {
    const auto plain = J("+", attribute.value);
    const auto percent = J(fmt::format("{:.0f}", attribute.value * 100), "%");
    const auto bullets =
        attribute.value > 0 ? LANG("GUN_BULLET_NUM", {{"num", attribute.value}}) : LANG("GUN_BULLET_NO_LIMIT");
    switch (attribute.type) {
        case ATTR_GUN_BONUS_PHY: return block.add(LANG("GUN_BONUS_PHY"), COLOR_BLUE, percent);
        case ATTR_GUN_BONUS_ENG: return block.add(LANG("GUN_BONUS_ENG"), COLOR_BLUE, percent);
        case ATTR_GUN_BULLET_MAX: return block.add(LANG("GUN_BULLET_MAX"), COLOR_BLUE, bullets);
        case ATTR_GUN_BULLET_MAX_PVP: return block.add(LANG("GUN_BULLET_MAX_PVP"), COLOR_BLUE, bullets);
        case ATTR_DEFINITION: return block.add(LANG("GUN_DEFINITION"), COLOR_BLUE, plain);
        case ATTR_FIRE_DISTANCE: return block.add(LANG("GUN_FIRE_DISTANCE"), COLOR_BLUE, plain);
        default:
            // A type without a name adds no line, rather than one with a blank title.
            if (const auto name = attributeName(attribute.type); !name.empty()) block.add(name, COLOR_GOLDEN, plain);
    }
}

void fillPresent(Block block, const GunRow& row, std::vector<Attribute> attributes) {
    std::ranges::stable_sort(attributes, {}, [](const Attribute& attribute) { return property_order(attribute.type); });
    const bool tells_of_bullets = std::ranges::any_of(attributes, [](const Attribute& attribute) {
        return attribute.type == ATTR_GUN_BULLET_MAX || attribute.type == ATTR_GUN_BULLET_MAX_PVP;
    });
    // Only a list taken from the message can get here without a bullet entry, as attributesOf ends
    // with one. The added 0 reads as no limit and, coming after the sort, stands last but for the
    // speed.
    if (!tells_of_bullets) attributes.emplace_back(ATTR_GUN_BULLET_MAX, 0);
    for (const auto attribute : attributes) addAttribute(block, attribute);
    block.add(LANG("GUN_SPEED"), COLOR_BLUE, LANG("GUN_SPEED_DESC", {{"value", fmt::format("{:.1f}", row->speed())}}));
}

void fillFullLevel(Block block, const GunRow& row, const GunRow& top) {
    // The index serves three lists at once: the base column i, the growth column i and the
    // attribute type i + 1. A new growth column needs its base column at the same place.
    for (int i = 0; i < std::ssize(kGrowthColumns); ++i) {
        const double base = row->cell(GameConfig::ATTR_NAME_CSV[i]).number();
        const double growth = top->cell(kGrowthColumns[i]).number();
        // A base of 100 with a growth of 2 over, say, 10 levels would give 120. An attribute that
        // lacks either number gets no line.
        if (base > 0 && growth > 0) addAttribute(block, {i + 1, base + growth * GameConfig::GUN_ENHANCE_MAX_LEVEL});
    }
}

void fillGrowth(Block block, const GunRow& row, const GunRow& top, int segment) {
    for (const std::string column : kListedGrowth) {
        if (row->cell(column).number() <= 0) continue;
        auto key = column;
        // A negative char would be outside what toupper accepts, hence the unsigned parameter.
        std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::toupper(letter); });
        // A fraction of the greatest value is kept, lest the current one seem to pass it: 30.4/30.4, not 30.4/30.
        const double most = top->cell(column).number();
        const auto most_text = most == std::floor(most) ? fmt::format("{}", most) : fmt::format("{:.1f}", most);
        block.add(LANG(key), COLOR_RED, fmt::format("{:.1f}/{}", segValue(row, column, {segment})->current, most_text));
    }
}

}  // namespace

std::optional<GunSummary> extractGuninfoFromServer(std::int64_t id_gun) {
    const auto gun = state::weapon().guns().find(id_gun);
    if (!gun) return std::nullopt;
    const auto row = csv<GunRow>(gun->gun_id(), gun->star());
    // The braces fill GunSummary by position, so they must follow the order of its fields.
    return GunSummary{gun->id(),      gun->gun_id(), gun->star(),
                      gun->enhance(), gun->power(),  row->name(),
                      row->series(),  row->icon(),   row->is_main() == main_gun_flag};
}

std::set<int> ownedGunKinds() {
    std::set<int> owned;
    for (const auto& gun : state::weapon().getAllGunList()->all) {
        // Entries with star 0 are guns that are listed but not owned.
        if (gun->star > 0) owned.insert(gun->gun_id);
    }
    return owned;
}

bool isGunItem(int item_id) {
    const auto item = csv<ItemRow>(item_id);
    // An id without a row stops at the first test and counts as no gun.
    return item && item->item_type() == ConfigMsg_pb::ITEM_TYPE_GUN;
}

// The first match counts. Place 0 is a valid answer, so callers must test whether there is a
// value, not whether it is nonzero.
std::optional<int> find(const Records<GunEntry>& list, int gun_id) {
    const auto place = std::ranges::find(list, gun_id, [](const auto& entry) { return entry->gun_id; });
    return place == list.end() ? std::nullopt : std::optional<int>(place - list.begin());
}

void addHexStar(int star, Ref<Node> panel, StarMargins margins) {
    panel->removeAllChildren();
    drawStars(*panel, hex_star_bg, ui_star_max, margins);
    // Filled stars go onto the same places as the empty ones, since both calls share panel and
    // margins. A star of 7 fills five, 0 or less fills none.
    drawStars(*panel, hex_star_junior, std::min(star, ui_star_max), margins);
}

void pushProperties(const PropertyViews& views, const LogicMsg_pb::GunInfo& gun, double font_size) {
    const auto row = csv<GunRow>(gun.gun_id(), std::max(gun.star(), 1));
    const auto top = csv<GunRow>(gun.gun_id(), ui_star_max);
    // Totals in the message mark an owned gun. They then replace the table's values instead of
    // adding to them.
    const bool owned = gun.has_total_attrs();
    auto attributes = owned ? std::vector<Attribute>() : attributesOf(row);
    for (const auto& entry : gun.total_attrs().list()) attributes.emplace_back(entry.type(), entry.value());

    const auto present_title = owned ? LANG("GUN_CURRENT_PROPERTY") : LANG("GUN_BASE_PROPERTY");
    const auto growth_title = owned ? LANG("GUN_CUR_ENHANCE_GROWTH") : LANG("GUN_MAX_ENHANCE_GROWTH");
    fillPresent({views.first, present_title, font_size}, row, std::move(attributes));
    // This block and the next go to the second view, so the full level stands above the growth.
    // When `second` keeps its default, all three blocks follow one another in one view.
    fillFullLevel({views.second, LANG("GUN_FULL_PROPERTY"), font_size}, row, top);
    fillGrowth({views.second, growth_title, font_size}, row, top, gun.segment());
}

void pushProperties(const PropertyViews& views, int gun_id, int star, double font_size) {
    // A message with neither totals nor a segment takes the table's branch above, with segment 0.
    LogicMsg_pb::GunInfo gun;
    gun.set_gun_id(gun_id);
    gun.set_star(star);
    pushProperties(views, gun, font_size);
}

}  // namespace korvane::GunUtil
