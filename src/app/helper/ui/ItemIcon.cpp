/*
 * Builds and refreshes item cells: a quality frame with a picture, and on request a count, a name,
 * a light and a tooltip. createItemIcon makes the frame and passes it to addItemIcon, which also
 * fills a cell that a caller already has. The parts find each other by child name, so a cell can
 * be filled again without doubling them, and those names must stay in step between the functions.
 * The rest of the code gives bare item pictures, decides whether a stack shows its number, and
 * moves the frame that marks a chosen cell.
 */
#include "app/helper/ui/ItemIcon.h"

#include <algorithm>

#include "app/comm/GunUtil.h"
#include "app/config/Config.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/TipHelper.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/protobuf/logic/Item.pb.h"
#include "app/text/MyString.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"

namespace korvane::helper::component {
namespace {

constexpr int kIconZ = 6;
constexpr int kCountZ = 7;
constexpr int kTagZ = 100;
/// From the frame's edges to the count and the level tag.
constexpr double kInset = 10;
constexpr int kLastLevelTag = 15;
constexpr int kBrightestLight = 4;

Ref<Image> addPicture(Ref<Node> cell) {
    const auto icon = make<Image>();
    layout::addChildCenter(cell, icon->name("img_icon").zOrder(kIconZ));
    return icon;
}

BubbleContent tooltipOf(const ItemRow& item) {
    if (item->item_type() == ConfigMsg_pb::ITEM_TYPE_GUN) {
        // A gun item without a gun row falls through to the ordinary item tooltip.
        if (const auto gun = GunUtil::getCsvByItemID(item->item_id())) return tip::gun(gun);
    }
    return tip::item(item->item_id());
}

// Needs `options.count` to be set, as it is read without a test; addCount checks it first. A count
// given as text is used as it stands, and only a numeric count of money is shortened. A count of 3
// with a maximum of 10 reads "3/10".
std::string countText(int item_id, const ItemIconOptions& options) {
    const auto* number = std::get_if<std::int64_t>(&*options.count);
    const auto write = [&](std::int64_t count) {
        const bool shorten = number && item_id == ConfigMsg_pb::REWARD_TYPE_MONEY;
        return shorten ? mystring::numberToWrodZore(count) : std::to_string(count);
    };
    const auto count = number ? write(*number) : std::get<std::string>(*options.count);
    return options.max ? count + "/" + write(*options.max) : count;
}

void addCount(Ref<Node> cell, int item_id, const ItemIconOptions& options) {
    // A label already in the cell is kept with its text, so only the first count is written.
    if (!options.count || cell->child("label_num")) return;
    const auto label =
        cell->add<Text>(countText(item_id, options), TextStyle{.size = 18, .outline = Outline{COLOR_STROKE}});
    stroke(label->name("label_num").color(COLOR_GREEN).zOrder(kCountZ));
    const double width = cell->size().width;
    if (options.max) {
        label->anchor(0.5, 0).pos(width / 2, kInset);
    } else {
        label->anchor(1, 0).pos(width - kInset, kInset);
    }
    // Shrinks a count that is too wide: a cell 100 wide leaves 100 - 15 = 85, so a label of 170 is
    // scaled to 0.5. The test for positive room keeps a cell without width from giving a zero or
    // negative scale.
    if (const double room = width - kInset * 1.5; room > 0 && label->size().width > room) {
        label->scale(room / label->size().width);
    }
}

void addName(Ref<Node> cell, const ItemRow& item, const ItemIconOptions& options) {
    if (!(options.name || options.name_size) || cell->child("label_name")) return;
    // Outlined, so that a name in a dark quality colour reads on any panel under the icon.
    const TextStyle style{.size = options.name_size.value_or(ISLEFT() ? 18 : 16),
                          .align = Align::Center,
                          .vertical_align = VerticalAlign::Top,
                          .outline = Outline{.color = COLOR_STROKE, .width = 2}};
    const auto label = cell->add<Text>(item->name(), style);
    // A long name takes two lines, and stays clear of its neighbours'.
    const double room = cell->size().width + kInset;
    // Measured before the label gets its fixed size below. In a cell 100 wide the room is 110, so
    // a name of 150 takes two lines and one of 90 takes one.
    const int lines = label->size().width > room ? 2 : 1;
    label->size(room, lines * style.size * TextStyle::kLineHeight + 1);
    logic::setQualityName(label, item->name(), item->quality());
    label->name("label_name").pos(cell->size().width / 2, -(label->size().height / 2 + 5));
}

void setLevelTag(Ref<Node> cell, int level) {
    // Removed before the range test, so a cell that is filled again with an item without a level
    // tag loses the old one.
    cell->removeChild("level_tag");
    if (level < 1 || level > kLastLevelTag) return;
    const auto tag = cell->add<Sprite>(fmt::format("#ui/public/roman{}.png", level));
    tag->name("level_tag").anchor(0, 1).pos(kInset, cell->size().height - kInset).zOrder(kTagZ);
}

// Still gives a frame with an empty picture and the count, so that the caller has a cell to place.
Ref<Image> createUnknownItemIcon(int item_id, const ItemIconOptions& options) {
    log::error("addItemIcon: item config lose.{}", item_id);
    const auto cell = logic::createQualityBg();
    addPicture(cell);
    addCount(cell, item_id, options);
    return cell;
}

}  // namespace

Ref<Image> createItemIcon(int item_id, const ItemIconOptions& options) {
    using enum ItemIconOptions::Light;
    const auto item = csv<ItemRow>(item_id);
    if (!item) return createUnknownItemIcon(item_id, options);
    const auto cell = logic::createQualityBg(item->quality());
    // Lets a tint or a fade of the cell take in the picture and labels inside it.
    cell->cascadeColor(true).cascadeOpacity(true);
    addItemIcon(cell, item_id, options);
    if (options.light != None) {
        // The division drops the remainder: a quality of 35 gives light 3, and 50 would give 5 but
        // is held at 4.
        particle::itemLight(cell, std::min(kBrightestLight, item->quality() / 10), options.light == Strong);
    }
    return cell;
}

// Can be called again for the same cell: the picture is found by its name and given the new
// texture, and the level tag is replaced. An unknown item leaves the cell untouched, tells the
// player and gives an absent image.
Ref<Image> addItemIcon(Ref<Node> cell, int item_id, const ItemIconOptions& options) {
    const auto item = csv<ItemRow>(item_id);
    if (!item) {
        log::error("there is no item {}", item_id);
        pop::message(LANG("ITEM_CONFIG_MISSING"));
        return Ref<Image>::absent(fmt::format("there is no item {}", item_id));
    }
    auto icon = cell->child<Image>("img_icon");
    if (!icon) {
        icon = addPicture(cell);
        if (options.tip) bubble(icon, tooltipOf(item));
    }
    icon->texture(logic::getItemPath(item));
    addCount(cell, item_id, options);
    addName(cell, item, options);
    setLevelTag(cell, item->item_lv());
    // The shine removes itself when it ends, so this only stops a second one from starting while
    // the first still plays.
    if (options.cost_animation && !cell->child("cost_light")) {
        addPassingAnimation(cell, "potential_cost", "a shine passes over a cost's cell once", kTagZ)
            ->name("cost_light");
    }
    return icon;
}

Ref<Image> createItemImg(int item_id, const ItemImgOptions& options) {
    const auto item = csv<ItemRow>(item_id);
    const auto image = options.image ? options.image : make<Image>();
    if (!item) {
        log::error("there is no item {}", item_id);
        // The image comes back without a new texture or tooltip, be it the caller's own or a fresh
        // one.
        return image;
    }
    image->texture(logic::getItemPath(item));
    if (options.tip) bubble(image, tip::description(item));
    return image;
}

std::optional<std::int64_t> stackCount(const LogicMsg_pb::ItemInfo& stack) {
    if (!stack.has_item_num()) return std::nullopt;
    const auto item = csv<ItemRow>(stack.item_id());
    // Equipment other than the special type shows no number, as each piece fills its own stack. An
    // item without a row still shows the number it came with.
    const bool one_to_a_stack = item && item->tab_type() == static_cast<int>(BagTabType::EQUIP) &&
                                item->item_type() != ConfigMsg_pb::ITEM_TYPE_EQUIP_SPECIAL;
    return one_to_a_stack ? std::nullopt : std::optional<std::int64_t>(stack.item_num());
}

Ref<Node> createItemSelect() {
    // The animation plays on a child of an empty sprite, so that moveItemSelect can stop and move
    // the holder by itself.
    const auto holder = make<Sprite>();
    addAnimation(holder, "item_select");
    return holder;
}

void moveItemSelect(const Ref<Node>& frame, const Node& cell, double seconds) {
    frame->state<engine::DeliberateOverlap>() = {.over = cell.name(), .reason = "the frame rings the chosen cell"};
    // Ends a move that is still under way, which would otherwise pull the frame towards the
    // earlier cell.
    frame->stop();
    // The cell's centre is taken in world coordinates and turned into those of the frame's parent,
    // so the two need not share a parent. The frame must already have one.
    frame->run(act::moveTo(seconds, frame->parent()->toLocal(cell.worldBox().center())));
}

}  // namespace korvane::helper::component
