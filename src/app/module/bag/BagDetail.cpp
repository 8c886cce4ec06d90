/*
 * Shows one bag item in a panel and passes its actions on to pop-ups, other screens, the server or
 * the opener's callbacks. showItem is the way in: it settles which record is on show, looks the
 * item up in the tables, picks the buttons, then fills either the plain description or the
 * attribute list. The sell, use, compose, split and put-on handlers read the record that it stored
 * and do nothing without one. While the items' records hold the stack, their change signal
 * refreshes the count or hides the panel.
 */
#include "app/module/bag/BagDetail.h"

#include <array>

#include "app/comm/EquipRules.h"
#include "app/component/PropertyView.h"
#include "app/config/Config.h"
#include "app/config/Constants.h"
#include "app/config/GameConfig.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/EquipSuitRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/EquipManager.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/helper/links/HeroArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/bag/BagComposite.h"
#include "app/module/bag/BagSale.h"
#include "app/module/bag/BagUse.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/text/MyString.h"
#include "engine/action/Actions.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

// The place in this list plus one is the tab number, so tab 2 shows panel_equip; showPanel and the
// range check in showItem both count on that order.
constexpr std::array kButtonPanels{"panel_cost", "panel_equip", "panel_material", "panel_compise"};
constexpr std::array kStarTiers{"ui/public/green_star.png", "ui/public/blue_star.png", "ui/public/zi_star.png",
                                "ui/public/hex_star.png"};
constexpr auto kStarEmpty = "ui/public/equip_star_bg_2.png";
constexpr double kFadeIn = 0.3;
constexpr double kGuideDelay = 0.6;
constexpr double kButtonGap = 80;
/// Between the stand-alone view's frame and its widened areas.
constexpr double kSingleMargin = 4;
constexpr Color kRandomColor{90, 170, 255};

bool isEquipment(const ItemRow& item) {
    return item->item_type() == ConfigMsg_pb::ITEM_TYPE_EQUIP ||
           item->item_type() == ConfigMsg_pb::ITEM_TYPE_EQUIP_SPECIAL;
}

/// Hundredths of a percent in their shortest form: 250 gives "2.5".
std::string percent(int hundredths) {
    return J(hundredths / 100.0, "%");
}

std::string signedValue(const std::string& value) {
    return J("+", value, "  ");
}

/// The suit's bonuses, by the number of pieces worn, or for a quality suit by the grade of all pieces.
std::vector<std::string> suitTexts(const EquipSuitRow& suit) {
    std::vector<std::string> texts;
    // A non-zero count2_1 column marks a suit counted by pieces; otherwise the quality columns are
    // read. A suit with neither gives an empty list.
    if (suit->count2_1() != 0) {
        for (const int count : {2, 3, 4}) {
            for (const int entry : {1, 2, 3}) {
                // The column names are built from the pair: count 3 and entry 2 read count3_2 for
                // the attribute, then count3_2_value and count3_2_percent.
                const auto column = fmt::format("count{}_{}", count, entry);
                const int type = suit->cell(column).integerOr(0);
                if (type == 0) continue;
                const int value = suit->cell(column + "_value").integerOr(0);
                // A positive flat value wins; otherwise the percent column is shown, so a value of
                // 0 with 1250 reads as 12.5 percent.
                const auto shown =
                    value > 0 ? std::to_string(value) : percent(suit->cell(column + "_percent").integerOr(0));
                texts.push_back(J(LANG("EQUIP_SUIT_TITLE", {{"num", count}}), helper::logic::attributeName(type), "<g>",
                                  "+", shown));
            }
        }
        return texts;
    }
    for (const int q : {1, 2, 3, 4}) {
        const int type = suit->cell(fmt::format("quality{}", q)).integerOr(0);
        if (type == 0) continue;
        texts.push_back(J(LANG(fmt::format("EQUIP_SUIT_SPECIAL_TITLE_{}", q)), helper::logic::attributeName(type),
                          "<g>", "+", suit->cell(fmt::format("quality{}_value", q)).integerOr(0)));
    }
    return texts;
}

/// Two buttons side by side, or the first alone in the middle.
void arrange(Ref<Node> first, Ref<Node> second, bool both) {
    // Positions come from the first node's parent, so both buttons must share it. In a parent 400
    // wide a pair stands at 120 and 280, a lone first button at 200.
    const double middle = first->parent()->size().width / 2;
    second->visible(both);
    first->px(both ? middle - kButtonGap : middle);
    second->px(middle + kButtonGap);
}

}  // namespace

BagDetail::BagDetail(BagDetailOptions given)
    : options(std::move(given)),
      put_on(this, ITEM_PUT_ON, &BagDetail::itemPutOn),
      put_on_special(this, ITEM_EQUIP_SPECIAL_PUT_OPN, &BagDetail::itemPutOn) {
    if (!options.choose_fenjie) options.choose_fenjie = std::make_shared<SplitChoice>();
    name("BagDetail");
    const auto root = Layouts::loadJson("BagDetail.csb");
    root->anchor(0, 0).pos(0, 0);
    addChild(root);
    size(root->size());
    anchor(0.5, 0.5);
    img_bg = root->child("img_bg");
    comm_item_bg = img_bg->child("comm_item_bg");
    label_name = img_bg->child<Text>("label_name");
    base_panel = img_bg->child("panel_cost_material_base");
    equip_panel = img_bg->child("panel_equip_base");
    btn_fen = img_bg->child<Button>("panel_equip/btn_fen");
    btn_wash = img_bg->child<Button>("panel_wash/btn_wash");
    for (const auto* panel : kButtonPanels) {
        img_bg->child<Widget>(fmt::format("{}/btn_sale", panel))
            ->onTouch(ClickServices::commClickHandler(this, &BagDetail::onBtnSale));
    }
    img_bg->child<Widget>("panel_cost/btn_use")->onTouch(ClickServices::commClickHandler(this, &BagDetail::onBtnUse));
    for (const auto* panel : {"panel_material", "panel_compise"}) {
        img_bg->child<Widget>(fmt::format("{}/btn_composite", panel))
            ->onTouch(ClickServices::commClickHandler(this, &BagDetail::onBtnComposite));
    }
    btn_fen->onTouch(ClickServices::commClickHandler(this, &BagDetail::onBtnFen));
    btn_wash->onTouch(ClickServices::commClickHandler(this, &BagDetail::onBtnWash));
    img_bg->child<Widget>("panel_ok/btn_ok")->onTouch(ClickServices::commClickHandler(this, [this] {
        // The pop-up that holds the panel.
        if (const auto holder = parent()) holder->removeFromParent();
    }));
    img_bg->child("panel_wash")->visible(options.hero_id.has_value());
    base_panel->hide();
    equip_panel->hide();
    // Read before showProperity ever moves the label, as this is where the score returns when a
    // level line is shown.
    score_y = equip_panel->child("label_score")->py();
    // The layout's own measures are kept so that widen can start from them on each call. img_desc
    // has to stay first, because widen takes its gain from the front entry.
    for (const auto& node :
         {equip_panel->child("img_desc"), base_panel->child("img_well"), base_panel->child("label_desc")}) {
        wide_areas.push_back({node, node->px(), node->size().width});
    }
    follow(state::item().changed, this, &BagDetail::onItemsChanged);
}

void BagDetail::onEnter() {
    showFenjie();
}

void BagDetail::showFenjie() {
    btn_fen->title(LANG(options.is_fenjie ? "MELTSHOP_BAG_TITLE2" : "MELTSHOP_BAG_TITLE1"));
    img_bg->child<Button>("panel_equip/btn_sale")
        ->title(LANG(options.is_fenjie ? "MELTSHOP_BAG_TITLE1" : "MELTSHOP_BAG_TITLE3"));
}

void BagDetail::setEquipVisible(int kind) {
    img_bg->child("panel_wash")->show();
    img_bg->child("panel_equip")->hide();
    btn_wash->title(LANG(kind == 4 ? "EQUIP_BT_TITLE_4" : "EQUIP_BT_TITLE_1"));
    btn_wash->px(btn_wash->parent()->size().width / 2);
}

void BagDetail::showItem(const LogicMsg_pb::ItemInfo& item, bool single_view, bool ticked) {
    // The lookup goes by page and record id, not by item_id, which several records may share. A
    // hit replaces the given record with the one from the page list, so that later counts are
    // seen; a miss keeps the given one and leaves held false.
    const auto stack = state::item().getPageList(item.page()).find(item.id());
    held = static_cast<bool>(stack);
    item_info = held ? stack : Record<LogicMsg_pb::ItemInfo>(item);
    single = single_view;
    // Has to come before showProperity, which sizes the attribute list by the width set here.
    // Passing false restores the layout's widths after a stand-alone showing.
    widen(single);
    const auto row = csv<ItemRow>(item.item_id());
    // Cleared before the row is checked, so an unknown item does not keep the icon of the one
    // before.
    comm_item_bg->removeAllChildren();
    if (!row) {
        label_name->text("");
        return;
    }
    const auto icon = helper::component::createItemIcon(item.item_id(), {.tip = true});
    helper::layout::addChildCenter(comm_item_bg, icon);
    icon->opacity(0).run(act::fadeIn(kFadeIn));
    helper::logic::setQualityName(label_name, row->name(), row->quality());

    const bool equipment = isEquipment(row);
    base_panel->child<Text>("label_num")->setRich(LANG("HAS_ITEM_NUM", {{"num", item.item_num()}}));
    if (!equipment) {
        base_panel->child<Text>("label_desc")->setRich(row->des1());
        base_panel->child<Text>("label_price")->text(std::to_string(item.price()));
    }
    const int tab = row->tab_type();
    // The stand-alone view offers no action of a tab, so an item that no tab lists (a unit given as a reward) is
    // shown there like any other.
    if (!single && (tab < 1 || tab > static_cast<int>(kButtonPanels.size()))) {
        for (const auto* panel : kButtonPanels) img_bg->child(panel)->hide();
        base_panel->show();
        equip_panel->hide();
        helper::pop::message(LANG("ITEM_NO_TYPE"));
        return;
    }
    img_bg->child("img_single")->visible(single);
    img_bg->child("panel_ok")->visible(single);
    // The stand-alone view hides the buttons of all tabs, a chooser for a hero leaves just the
    // action button, and without a hero the tab's own panel shows, in the split chooser too.
    if (single) {
        for (const auto* panel : kButtonPanels) img_bg->child(panel)->hide();
    } else if (options.hero_id) {
        for (const auto* panel : kButtonPanels) img_bg->child(panel)->hide();
        img_bg->child("panel_wash")->show();
    } else {
        showPanel(tab);
    }
    showContentPanel(equipment ? Kind::Equip : Kind::Other, tab);
    if (equipment) showProperity();
    showItemFen(ticked);
    if (!single) checkGuide();
}

void BagDetail::widen(bool on) {
    // All grow alike on both sides, until the widest meets the frame.
    const double gain = on ? img_bg->size().width - 2 * kSingleMargin - wide_areas.front().width : 0;
    // Sizes are worked out from the recorded ones, so repeated calls do not add up and a gain of 0
    // puts the layout back. The shift keeps each centre still: with a gain of 40, a node anchored
    // at its left edge moves 20 to the left, one anchored at its middle stays.
    for (const auto& [node, x, width] : wide_areas) {
        node->size(width + gain, node->size().height).px(x + gain * (node->anchor().x - 0.5));
    }
}

void BagDetail::showPanel(int tab) {
    for (int i = 0; i < static_cast<int>(kButtonPanels.size()); ++i)
        img_bg->child(kButtonPanels[i])->visible(i + 1 == tab);
    // Sale stands alone in the middle of the equipment panel unless pieces are being split; then
    // btn_fen joins it to tick the piece.
    if (tab == static_cast<int>(BagTabType::EQUIP)) {
        arrange(img_bg->child("panel_equip/btn_sale"), btn_fen, options.is_fenjie);
    }
}

void BagDetail::showContentPanel(Kind kind, int tab) {
    base_panel->visible(kind == Kind::Other);
    equip_panel->visible(kind == Kind::Equip);
    const auto row = csv<ItemRow>(item_info->item_id());
    if (tab == static_cast<int>(BagTabType::MATERIAL)) {
        arrange(img_bg->child("panel_material/btn_sale"), img_bg->child("panel_material/btn_composite"),
                row->mixture_id() != 0);
    }
    if (tab == static_cast<int>(BagTabType::COMPISE))
        arrange(img_bg->child("panel_compise/btn_sale"), img_bg->child("panel_compise/btn_composite"), true);
    const bool sellable = item_info->price() > 0;
    for (const auto* panel : kButtonPanels) {
        // Greyed, but it still answers why it cannot sell.
        gray(img_bg->child(fmt::format("{}/btn_sale", panel)), !sellable, {.touch = true});
    }
}

// Joins two sources: the equipment table gives the slot, stars, base attributes and suit, while
// the item record gives the refine level, score and the piece's own attributes. A missing
// equipment row is allowed and leaves out the base and suit lines.
void BagDetail::showProperity() {
    const auto& item = *item_info;
    const auto row = csv<ItemRow>(item.item_id());
    const auto equip = csv<EquipRow>(item.item_id());
    const auto desc = equip_panel->child("img_desc");
    desc->removeAllChildren();
    const int pos = equip ? equip->equip_pos() : 0;
    const auto& parts = GameConfig::PART_NAME;
    // Slots count from 1, the names from 0, so slot 3 reads parts[2]. A slot outside the list, or
    // the 0 of a missing row, shows a dash.
    const auto part = pos >= 1 && pos <= std::ssize(parts) ? LANG(parts[pos - 1]) : std::string("-");
    equip_panel->child<Text>("label_type")->setRich(J(LANG("EQUIP_TITLE"), part));

    // Slots past the regular ones hold accessories, which show stars where other pieces show a
    // score and a level.
    is_special = pos > EquipRules::kRegularSlots;
    const auto stars = equip_panel->child("panel_star");
    const auto level = equip_panel->child<Text>("label_level");
    const auto score = equip_panel->child<Text>("label_score");
    stars->visible(is_special);
    score->visible(!is_special);
    // Hidden first, because the score's place is chosen below by whether this call has shown the
    // label again.
    level->hide();
    if (is_special) {
        showStar(*stars, equip ? equip->star() : 0);
    } else {
        const int refine = item.equip_info().refine_lv();
        if (refine > 0) {
            const auto hero =
                options.hero_id ? state::hero().getHero(*options.hero_id) : Record<LogicMsg_pb::MercenaryInfo>{};
            // The second text needs a bag opened for a slot and a hero below the piece's use
            // level, for example level 35 against a use level of 40. Without a hero the plain text
            // is used.
            const bool above = options.item_id && hero && item.use_level() > hero->level();
            level->setRich(LANG(above ? "ITEM_LEVEL_2" : "ITEM_LEVEL", {{"level", refine}})).show();
        }
        score->setRich(LANG("ITEM_SCORE", {{"num", item.equip_info().score()}}));
        // Without a level line the score closes up to the slot.
        score->py(level->visible() ? score_y : level->py());
    }

    // Ten less each way and an offset of 5 leave an even border of 5 on all sides.
    const Size inner{desc->size().width - 10, desc->size().height - 10};
    property = make<PropertyView>(inner);
    property->arrow_below = true;
    property->pos(5, 5);
    desc->addChild(property);
    auto& view = *property;
    const auto line = [&view](const std::string& name, const std::string& value, Color color) {
        view.pushText(RowText(J("  ", name), 18, color), {.value = RowText(value, 18, color)});
    };
    if (equip && equip->base_attr() != 0) {
        view.pushText(RowText(LANG("EQUIP_BASE_PROPERTY"), 20, COLOR_GOLDEN), {.marker = true});
        line(helper::logic::attributeName(equip->base_attr()), signedValue(std::to_string(equip->base_attr_value())),
             COLOR_WHITE);
        if (equip->base_attr_2() != 0)
            line(helper::logic::attributeName(equip->base_attr_2()),
                 signedValue(std::to_string(equip->base_attr_value_2())), COLOR_WHITE);
    } else {
        view.pushText(RowText(LANG("EQUIP_BASE_PROPERTY_2"), 20, COLOR_GOLDEN), {.marker = true});
    }
    const auto& flat = item.equip_info().attrs().list();
    const auto& percents = item.equip_info().attrs_percent().list();
    if (!flat.empty() || !percents.empty()) {
        // An accessory's attributes follow directly under the heading written above, so they get
        // none of their own.
        if (!is_special) view.pushText(RowText(LANG("EQUIP_ADD_PROPERTY"), 20, COLOR_GOLDEN), {.marker = true});
        for (const auto& attr : flat) {
            line(J(helper::logic::attributeName(attr.type()), "(Lv.", attr.lv(), ")"),
                 signedValue(std::to_string(attr.value())), kRandomColor);
        }
        for (const auto& attr : percents) {
            // An accessory's percents look like base values, white and without a level; on other
            // pieces the level and the colour set them apart. A stored 250 reads as plus 2.5
            // percent.
            if (is_special) {
                line(helper::logic::attributeName(attr.type()), signedValue(percent(attr.value())), COLOR_WHITE);
            } else {
                line(J(helper::logic::attributeName(attr.type()), "(Lv.", attr.lv(), ")"),
                     signedValue(percent(attr.value())), kRandomColor);
            }
        }
    }
    if (const auto suit = equip ? csv<EquipSuitRow>(equip->suit_id()) : EquipSuitRow{}) {
        view.pushText(RowText(LANG("EQUIP_TAO_PROPERTY"), 20, COLOR_GOLDEN), {.marker = true});
        for (const auto& text : suitTexts(suit)) view.pushText(RowText(J("  <g>", text), 18));
    }
    view.pushText(RowText(LANG("EQUIP_DES_PROPERTY"), 20, COLOR_GOLDEN), {.marker = true});
    view.pushText(RowText(J("<j>  ", row->des1()), 18));
    view.pushText(RowText(LANG("EQUIP_PRCIE_PROPERTY"), 20, COLOR_GOLDEN), {.marker = true});
    view.pushText(RowText(J("  ", LANG("BAG_COMPISE_TEXT_4", {{"num", item.price()}})), 18));
}

void BagDetail::showStar(Node& panel, int star) {
    // Integer division that rounds up to a tier. In bands of five, 7 stars give (7 + 4) / 5 = 2,
    // the blue image, while 5 stars give 9 / 5 = 1 and stay green. A count of 0 is raised to 1,
    // and the clamp keeps the index within kStarTiers.
    const int tier = std::clamp((std::max(star, 1) + EquipRules::kStarsInBand - 1) / EquipRules::kStarsInBand, 1,
                                static_cast<int>(kStarTiers.size()));
    const int lit = EquipRules::starInBand(star);
    for (int i = 1; i <= EquipRules::kStarsInBand; ++i) {
        panel.child<Image>(fmt::format("star_{}", i))->texture(i <= lit ? kStarTiers[tier - 1] : kStarEmpty);
    }
}

void BagDetail::showItemFen(bool ticked) {
    btn_fen->title(LANG(ticked ? "MELTSHOP_BAG_TITLE4" : "MELTSHOP_BAG_TITLE2"));
}

void BagDetail::checkGuide() {
    if (options.item_infor_left) return;
    auto& guide = state::guide();
    if (options.hero_id) {
        for (const int step : {136, 145}) {
            if (guide.checkGuide(step) == step)
                guide.makeMask(*this, btn_wash, {.delay = kGuideDelay, .is_last = true});
        }
    } else if (guide.checkGuide(146) == 146) {
        guide.makeMask(*this, img_bg->child("panel_cost/btn_use"), {.delay = kGuideDelay, .is_last = true});
    }
}

void BagDetail::onBtnSale(Ref<Widget>) {
    if (!item_info) return;
    if (item_info->price() <= 0) return helper::pop::message(LANG("BAG_ITEM_CANNOT_SALE"));
    // In the split chooser this button confirms: BagScene answers on_back by handing over the
    // ticked pieces and removing itself, so nothing of the panel is used after the call.
    if (options.is_fenjie) {
        if (options.on_back) options.on_back();
        return;
    }
    Router::openPopup<BagSale>(*item_info);
}

void BagDetail::onBtnUse() {
    if (!item_info) return;
    const auto row = csv<ItemRow>(item_info->item_id());
    const int id = item_info->item_id();
    // Experience items lead to the hero, carrier or pet upgrade with the item's table id, a choice
    // box goes to its own chooser, and other types open BagUse.
    switch (row->item_type()) {
        case ConfigMsg_pb::ITEM_TYPE_HERO_EXP: return helper::links::toHeroUpgrade({}, id);
        case ConfigMsg_pb::ITEM_TYPE_CARRIER_EXP: return helper::links::toCarrierUpgrade({}, id);
        case ConfigMsg_pb::ITEM_TYPE_PET_EXP: return helper::links::toPetUpgrade({}, id);
        case ConfigMsg_pb::ITEM_TYPE_BOX_CHOOSE: {
            // The bag's own record, which pushes keep current.
            const auto stack = state::item().getItem(id, ConfigMsg_pb::ITEM_PAGE_BAG);
            helper::links::toBagChose(stack ? stack : item_info);
            return;
        }
        default: Router::openPopup<BagUse>(*item_info);
    }
}

void BagDetail::onBtnComposite() {
    if (!item_info) return;
    if (csv<ItemRow>(item_info->item_id())->mixture_id() == 0) return helper::pop::message(LANG("BAG_COMPOSITE_3"));
    Router::openPopup<BagComposite>(*item_info);
}

void BagDetail::onBtnFen() {
    if (item_info && options.back_gou) options.back_gou(*item_info);
}

void BagDetail::onBtnWash(Ref<Widget> button) {
    if (!item_info) return;
    // The order matters: the accessory chooser can have a hero set as well, so call_back is asked
    // first, or the tap would put the piece on.
    if (options.call_back) return options.call_back();
    if (!options.hero_id) return;
    const auto equip = csv<EquipRow>(item_info->item_id());
    if (!equip) return;
    const int pos = equip->equip_pos();
    auto& request = pos > EquipRules::kRegularSlots ? put_on_special : put_on;
    LogicMsg_pb::ItemPutOnReq body;
    // The request names the record's own id, since the item_id of the table does not tell two
    // equal pieces apart.
    body.set_id_item(item_info->id());
    body.set_id_hero(*options.hero_id);
    body.set_pos(pos);
    request.send(body, {}, button);
}

// Runs on the answer to either put-on request. The suit notice is worked out from the hero in that
// answer, and then the hero's sheet takes the place of the bag.
void BagDetail::itemPutOn(const LogicMsg_pb::MercenaryInfo& hero) {
    helper::pop::equip_suit(state::equip().getSuitInfor(hero));
    Router::enterScene(HeroSheetArgs{.hero_id = options.hero_id}, {Transition::Kind::CrossFade});
}

// A stack that ran out leaves its page, and the panel with it; one that is left shows the count that it has now.
void BagDetail::onItemsChanged() {
    // The split chooser keeps its panel as it is, and an item that the records did not hold has
    // nothing to follow.
    if (options.is_fenjie || !held) return;
    if (!state::item().getPageList(item_info->page()).find(item_info->id())) {
        held = false;
        hide();
        return;
    }
    base_panel->child<Text>("label_num")->setRich(LANG("HAS_ITEM_NUM", {{"num", item_info->item_num()}}));
}

}  // namespace korvane
