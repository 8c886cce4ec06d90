// The gun tooltip that "TipHelper.h" declares.

#include <algorithm>
#include <cctype>

#include "app/comm/GunUtil.h"
#include "app/component/DownArrow.h"
#include "app/component/GunDisplay.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/Layouts.h"
#include "app/global/State.h"
#include "app/global/WeaponManager.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/TipHelper.h"
#include "app/text/MyString.h"

namespace korvane::helper::tip {
namespace {

using logic::inQualityColor;
using Gun = Record<WeaponManager::Gun>;
using Set = std::vector<GunGroupRow>;

constexpr double kWidth = 460;
// A set is 95 high and the next one begins 100 further on, which leaves a gap of 5.
constexpr double kSetHeight = 95;
constexpr double kSetStep = 100;
constexpr int kSetSlots = 3;
constexpr double kTextSize = 18;

// An empty handle means not owned. That is also the answer before login, when the weapon state is
// not asked.
Gun ownedGun(std::int64_t key, bool other) {
    return state::loggedIn() ? state::weapon().getGun(key, other) : Gun();
}

// Everything is placed by hand on a strip 30 high. Unless ISLEFT holds, the line is mirrored: the
// name and the stars are anchored at their right edge and run leftwards.
Ref<Node> makeHeader(const GunRow& row, const Gun& owned) {
    constexpr double kMiddle = 15;
    constexpr double kNameRoom = 200;
    const bool left = ISLEFT();
    const Vec2 leading(left ? 0 : 1, 0.5);
    const auto header = make<Panel>();
    header->size(kWidth, 2 * kMiddle);

    const auto level = owned ? fmt::format(" <g>Lv.{}", owned->enhance()) : "";
    const auto name = header->add<RichText>(inQualityColor(row->series(), row->name()) + level);
    name->name("name").anchor(leading).pos(left ? 20 : 440, kMiddle);
    // Only long names shrink: one that is 250 wide is scaled by 0.8 to fit the room before the
    // flag.
    if (name->size().width > kNameRoom) name->scale(kNameRoom / name->size().width);

    const bool is_main = row->is_main() == GunUtil::main_gun_flag;
    const auto flag = header->add<Sprite>(is_main ? GunUtil::main_gun_image : GunUtil::vice_gun_image);
    flag->scale(0.44).pos(left ? 240 : 230, kMiddle);
    const auto attack = header->add<Sprite>(row->phy_atk() > 0 ? "#ui/font/tag_phy.png" : "#ui/font/tag_eng.png");
    attack->scale(0.85).pos(left ? 275 : 195, kMiddle);

    for (int i = 0; i < GunUtil::ui_star_max; ++i) {
        const auto star =
            header->add<Sprite>(i < row->star() ? GunUtil::hex_star_junior : "#ui/public/equip_star_bg_2.png");
        // Scaling comes first, so the step is the star's shown width. At 20 a star, the third
        // stands at 295 + 40 = 335, or mirrored at 167 - 40 = 127.
        const double before = i * star->scale(0.6).box().width;
        star->anchor(leading).pos(left ? 295 + before : 167 - before, kMiddle);
    }
    return header;
}

std::string kindLine(const GunRow& row) {
    const auto aptitude = helper::mystring::upper(row->aptitude());
    // A group type without an entry in the language table gives an empty name, because the key is
    // tested before it is looked up.
    const auto group_key = fmt::format("GUN_GROUP_TYPE{}", row->gun_group_type());
    const auto colored = [&](const std::string& text) { return inQualityColor(row->series(), text); };
    return LANG("GUN_RANK", {{"tag", logic::getQualityRichTag(row->series())}, {"name", aptitude}}) +
           (ISLEFT() ? "  <w>" : "<w>  <w>") +
           LANG("GUN_GROUP_TYPE_DESC", {{"name", colored(hasText(group_key) ? LANG(group_key) : "")}}) +
           (ISLEFT() ? "  <w>" : "<|><w>") + LANG("GUN_CHAR_TYPE_DESC", {{"name", colored(row->feature_name())}});
}

Ref<Node> makeProperties(const GunRow& row, const Gun& owned) {
    constexpr Size kColumn{kWidth / 2, 290};
    const auto columns = make<Panel>();
    columns->size(kWidth, kColumn.height);
    const auto addColumn = [&](const char* name, double x) {
        const auto view = columns->add<PropertyView>(kColumn);
        view->wants_down_arrow = false;
        view->name(name).px(x);
        return view;
    };
    // Braces evaluate from left to right, so the present column is added before the growth column.
    const GunUtil::PropertyViews views{addColumn("present", 0), addColumn("growth", kColumn.width)};
    const double font_size = ISLEFT() ? kTextSize : 16;
    // An owned gun's record is passed on whole. Otherwise only the row's id and star go on, and
    // the properties come from the table.
    if (owned) {
        GunUtil::pushProperties(views, *owned, font_size);
    } else {
        GunUtil::pushProperties(views, row->id(), row->star(), font_size);
    }
    return columns;
}

/// `star` is 0 for a gun that is not owned.
void fillSlot(Ref<Image> slot, int gun_id, int star) {
    // A gun that is not owned still needs a row for its name, icon and series, and borrows that of
    // star 1.
    const auto row = csv<GunRow>(gun_id, std::max(star, 1));
    slot->texture(fmt::format("icon/gungroup/gungroup_c{}.png", row->series())).show();
    slot->child("close")->visible(star == 0);
    slot->child("star")->visible(star > 0);
    for (int i = 1; i <= GunUtil::ui_star_max; ++i) slot->child(fmt::format("star/star{}", i))->visible(i <= star);
    const auto icon = slot->child<Image>("icon");
    icon->texture(fmt::format("icon/gun/{}.png", row->icon())).rotation(-20).scale(0.2);
    gray(icon, star == 0);

    slot->onTouch([slot, name = inQualityColor(row->series(), row->name())](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            showBubble(slot, event.pos, name);
        } else if (event.phase == TouchPhase::Moved) {
            moveBubble(slot, event.pos);
        } else {
            // Whatever else ends the touch, a cancel as well as a release, takes the bubble away.
            hideBubble(slot);
        }
    });
}

/// `stars` holds each gun's star, 0 for one that is not owned.
void listBonuses(Ref<Node> place, const Set& set, const std::vector<int>& stars) {
    const auto view = place->add<PropertyView>(place->size());
    view->indent = 8;
    view->margin(0).name("bonuses");
    // `number` is the bonus's place in the set and is what the text shows as stars. Whether the
    // bonus is reached is judged by its own star against the stars of the guns.
    for (int number = 1; const auto& bonus : set) {
        const auto head = GunUtil::setLevelReached(stars, bonus->star())
                              ? LANG("GUNGROUP_ATTR7", {{"stars", number}}) + "<g-4><g-4>"
                              : LANG("GUNGROUP_ATTR8", {{"stars", number}});
        view->pushText(head + logic::attributeName(bonus->type()) + logic::bonusText(bonus->value(), bonus->per()),
                       {.value = ""});
        ++number;
    }
    // The arrow is looked up 0.2 seconds later and not at once; a view without one is left as it
    // is.
    view->perform(
        [view] {
            if (const auto arrow = view->pinned(kDownArrowTag)) arrow->scale(0.5).px(view->size().width - 18);
        },
        0.2);
}

// Name, quality and the list of guns come from the set's first row, so a set must hold at least
// one.
Ref<Node> makeSet(const Set& set, bool other) {
    const auto root = Layouts::loadJson("GunGroupItem.csb");
    logic::setQualityName(root->child<Text>("panel/name"), set.front()->name(), set.front()->quality());
    // All slots start hidden and fillSlot shows those in use, so a set of two guns leaves the
    // third hidden.
    for (int i = 1; i <= kSetSlots; ++i) root->child(fmt::format("panel/img_{}", i))->hide();

    std::vector<int> stars;
    for (int place = 1; const int gun_id : set.front()->gun_ids()) {
        const auto owned = ownedGun(gun_id, other);
        // Each gun enters `stars`, even one for which the layout has no slot, since the bonuses
        // are judged on the whole set.
        stars.push_back(owned ? owned->star() : 0);
        if (const auto slot = root->child<Image>(fmt::format("panel/img_{}", place++))) {
            fillSlot(slot, gun_id, stars.back());
        }
    }
    listBonuses(root->child("panel/panel"), set, stars);
    return root;
}

Ref<Node> makeSheet(const GunRow& row, const GunTipOptions& options) {
    const auto sets = WeaponManager::getAllGunGroup(row->id());
    const auto owned = options.owned_id ? ownedGun(*options.owned_id, options.other) : Gun();
    // One set gives 430 + 95 = 525; two would give 620 and are held to 600.
    const double height = ISLEFT() ? 400 : std::min(430 + kSetHeight * sets.size(), 600.0);
    const auto sheet = make<PropertyView>(Size(kWidth + 5, height));
    sheet->name("gun_tip");
    sheet->wants_down_arrow = false;
    sheet->pushItem(makeHeader(row, owned));
    sheet->pushText({kindLine(row), kTextSize}).pushText({"<go>" + row->desc(), kTextSize});
    sheet->pushItem(makeProperties(row, owned));
    // Leaving here also protects the height below: sets.size() is unsigned, and 0 - 1 would wrap
    // to a huge number.
    if (sets.empty()) return sheet;

    const auto block = make<Panel>();
    // Three sets take 95 + 2 * 100 = 295, with no gap after the last.
    block->name("sets").size(kWidth, kSetHeight + kSetStep * (sets.size() - 1));
    for (int index = 0; const auto& [id, set] : sets)
        makeSet(set, options.other)->pos(0, kSetStep * index++).addTo(block);
    sheet->pushItem(block);
    return sheet;
}

}  // namespace

// An empty row gives empty content. Otherwise nothing is built yet: the lambda keeps the row and
// the options, and whether the gun is owned is looked up when the sheet is built.
BubbleContent gun(const GunRow& row, const GunTipOptions& options) {
    if (!row) return {};
    return {.build = [row, options] { return makeSheet(row, options); }, .modal = true};
}

// The star is used as given, without raising 0 to 1 as the slots do. A lookup that finds no row
// ends in the empty content above.
BubbleContent gun(int gun_id, int star, const GunTipOptions& options) {
    return gun(csv<GunRow>(gun_id, star), options);
}

}  // namespace korvane::helper::tip
