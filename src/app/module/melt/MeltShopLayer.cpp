/*
 * Runs the workshop's two modes, splitting pieces and resetting a gun, on one layout with a panel
 * for each. In both, the player fills the panel, the submit button opens a preview, and its
 * confirmation leads to onAnimation(), which freezes what to send, plays the effect and sends
 * after a delay. The reply opens the result popup and clears the panel if its mode is still shown.
 * The current mode, the split choice and the picked gun with its level are shared by these steps,
 * and so they are checked again at the confirmation.
 */
#include "app/module/melt/MeltShopLayer.h"

#include "app/comm/PicturePaths.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/GunRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/WeaponManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/OtherArgs.h"
#include "app/helper/links/SportArgs.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/melt/BagFen.h"
#include "app/module/melt/MeltResult.h"
#include "app/module/melt/MeltReturns.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/MyString.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kAnimationDelay = 0.1;
// Counted from the same moment as the animation delay, so the effect has run for about 0.9 seconds
// when the request goes out.
constexpr double kSendDelay = 1;
constexpr double kSlotStep = 150;
constexpr double kGunScale = 2;

std::string qualityFrame(int quality) {
    return fmt::format("icon/state/ou_{}.png", melt::qualityGrade(quality));
}

}  // namespace

MeltShopLayer::MeltShopLayer(Answer<void(bool)> top_bar)
    : item_list(std::make_shared<SplitChoice>()),
      show_top_bar(std::move(top_bar)),
      split(this, GameCmd_pb::ITEM_EQUIP_SPLIT, &MeltShopLayer::itemFenjieNotify),
      reset(this, GameCmd_pb::GUN_RESET, &MeltShopLayer::gunResetBack) {
    name("MeltShopLayer");
    root = Layouts::loadJson(*this, "MeltMain.csb");
    panel_fen = root->child("panel_fen");
    panel_qiang = root->child("panel_qiang");
    // This cell is only the pattern that initMeltFen() clones for each slot, so it stays hidden
    // itself.
    panel_fen->child("panel_item")->hide();
    root->child<Widget>("bt_buttom_right_2")->onTouch(ClickServices::commClickHandler(this, &MeltShopLayer::onBtnSoon));
    root->child<Widget>("bt_buttom_right2")
        ->onTouch(ClickServices::commClickHandler(this, &MeltShopLayer::onBtnSubmit));
    root->child<Widget>("bt_right_top")->onTouch(ClickServices::commClickHandler(this, &MeltShopLayer::onBtnHelp));
    root->child<Widget>("bt_buttom_left1_up")->onTouch(ClickServices::tintClickHandler(this, [this] {
        onBtnChange(kSplit);
    }));
    root->child<Widget>("bt_buttom_left2_up")->onTouch(ClickServices::tintClickHandler(this, [this] {
        onBtnChange(kReset);
    }));
    for (const auto* part : {"panel_1/img_add", "panel_1/img_change"}) {
        panel_qiang->child<Widget>(part)->onTouch(ClickServices::commClickHandler(this, &MeltShopLayer::onBtnQiang));
    }
    // Comes last, since it draws into the panels found above and reads item_list.
    initMelt(kSplit);
}

// Redraws everything that depends on the mode. Entering the split mode shows item_list as it
// stands, while entering the reset mode starts without a gun.
void MeltShopLayer::initMelt(int shown_mode) {
    tap = shown_mode;
    const bool splitting = tap == kSplit;
    root->child<Button>("bt_buttom_right2")->title(LANG(splitting ? "MELTSHOP_BT_FEN" : "MELTSHOP_BT_QIANG"));
    root->child<Text>("bt_buttom_left1_up/text")->setRich(J(splitting ? "<j>" : "<o>", LANG("MELTSHOP_BT_CHANGE_FEN")));
    root->child<Text>("bt_buttom_left2_up/text")
        ->setRich(J(splitting ? "<o>" : "<j>", LANG("MELTSHOP_BT_CHANGE_QIANG")));
    panel_fen->visible(splitting);
    root->child("bt_buttom_right_2")->visible(splitting);
    panel_qiang->visible(!splitting);
    root->child("bt_buttom_left1")->visible(splitting);
    root->child("bt_buttom_left2")->visible(!splitting);
    if (splitting) {
        initMeltFen(item_list);
    } else {
        initMeltQiang({});
    }
}

// Adopts the list and rebuilds all the slots from it. A null list becomes an empty choice, so
// item_list can be dereferenced everywhere without a test. Callers may pass item_list itself,
// because the parameter is a separate pointer to the same object.
void MeltShopLayer::initMeltFen(std::shared_ptr<SplitChoice> list) {
    item_list = list ? std::move(list) : std::make_shared<SplitChoice>();
    const auto model = panel_fen->child<Widget>("panel_item");
    const double middle = panel_fen->size().width / 2;
    for (int slot = 1; slot <= SplitChoice::kSlots; ++slot) {
        const auto name = fmt::format("panel_item{}", slot);
        // The cell of the last drawing goes first, otherwise each redraw would leave another one
        // under the same name.
        if (panel_fen->child(name)) panel_fen->removeChild(name);
        const auto cell = clone(model);
        cell->name(name).show();
        // Slot 3 stands in the middle: slot 1 lies 2 * 150 = 300 to its left and slot 5 as far to
        // its right.
        cell->pos(middle + (slot - 3) * kSlotStep, model->py());
        panel_fen->addChild(cell);
        const auto add = cell->child<Widget>("img_add");
        const auto icon = cell->child<Image>("img");
        const auto frame = cell->child<Image>("img_frame");
        add->tag(slot);
        add->onTouch(ClickServices::commClickHandler(this, &MeltShopLayer::onBtnAdd));
        const auto& piece = item_list->slots[slot - 1];
        // An empty slot and a piece whose item has no row both give an empty row, and both are
        // drawn with the add button.
        const auto row = piece ? csv<ItemRow>(piece->item_id()) : ItemRow{};
        add->visible(!row);
        icon->visible(static_cast<bool>(row));
        frame->visible(row && row->quality() > 0);
        if (!row) continue;
        icon->texture(helper::logic::getItemPath(row));
        icon->tag(slot);
        icon->touchable(true);
        // The slot is captured by value, since the loop's variable is gone when the touch comes.
        icon->onTouch(ClickServices::commClickHandler(this, [this, slot] { onBtnBackBag(slot); }));
        if (row->quality() > 0) frame->texture(qualityFrame(row->quality()));
    }
}

// Fills the slots with the lowest qualities at once. The old choice is emptied before the bag is
// read, so when nothing can be split the slots are redrawn empty along with the message.
void MeltShopLayer::onBtnSoon() {
    *item_list = SplitChoice{};
    const auto pieces = melt::splittablePieces();
    if (pieces.empty()) {
        initMeltFen(item_list);
        return helper::pop::message(LANG("MELTSHOP_BAG_TITLE"));
    }
    *item_list = melt::quickFill(pieces);
    initMeltFen(item_list);
}

void MeltShopLayer::onBtnAdd() {
    const auto pieces = melt::splittablePieces();
    if (pieces.empty()) return helper::pop::message(LANG("MELTSHOP_BAG_TITLE"));
    // The layer and the bag share this one new object, so choosing starts from empty slots. The
    // bag hands its list back through on_split, which redraws the slots and returns the top bar.
    item_list = std::make_shared<SplitChoice>();
    const auto bag = Router::openPopup(BagArgs{
        .selected_item = pieces.front()->item_id(),
        .is_fenjie = true,
        .item_list = item_list,
        .on_split = owned(this,
                          [this](std::shared_ptr<SplitChoice> list) {
                              initMeltFen(std::move(list));
                              coverTopBar(false);
                          }),
    });
    // Hidden only if the popup did open, since otherwise no callback would come to show the bar
    // again.
    if (bag) coverTopBar(true);
}

// Takes one piece out without moving the others. Slots count from 1 and the array from 0, so slot
// 5 clears index 4.
void MeltShopLayer::onBtnBackBag(int slot) {
    item_list->slots[slot - 1].reset();
    initMeltFen(item_list);
}

void MeltShopLayer::onBtnQiang() {
    const auto guns = state::weapon().getAllGunList();
    // A gun counts only with a star above 0 and an enhancement above 0. If none does, a message
    // takes the place of the chooser.
    const bool any = std::ranges::any_of(guns->all, [](const auto& entry) {
        if (entry->star <= 0) return false;
        const auto gun = state::weapon().getGun(entry->gun_id);
        return gun && gun->enhance() > 0;
    });
    if (!any) return helper::pop::message(LANG("MELTSHOP_FEN_TITLE2"));
    const auto list = Router::openPopup(GunListArgs{
        .mode = GunListType::FEN,
        .on_pick = owned(this, [this](std::int64_t id_gun) { initMeltQiang(state::weapon().getGun(id_gun)); }),
        .on_close = owned(this, [this] { coverTopBar(false); }),
    });
    // Picking a gun does not bring the bar back; that is left to on_close.
    if (list) coverTopBar(true);
}

// Puts a gun into the reset panel, or empties the panel when the record is empty. The level is
// copied into enhance here, and the preview and the request use that copy instead of reading the
// record again.
void MeltShopLayer::initMeltQiang(Record<LogicMsg_pb::GunInfo> gun) {
    gun_info = std::move(gun);
    enhance = gun_info ? gun_info->enhance() : 0;
    const auto slot = panel_qiang->child("panel_1");
    const auto icon = slot->child<Image>("img_change");
    const auto add = slot->child("img_add");
    // Each lookup falls back to an empty row, so no gun, no gun row and no item row all end in the
    // same empty slot with a blank level.
    const auto row = gun_info ? csv<GunRow>(gun_info->gun_id(), gun_info->star()) : GunRow{};
    const auto item = row ? csv<ItemRow>(row->item_id()) : ItemRow{};
    add->visible(!item);
    icon->visible(static_cast<bool>(item));
    panel_qiang->child<Text>("label_level")->text(item ? fmt::format("+{}", enhance) : "");
    if (item) icon->texture(helper::logic::getItemPath(item)).scale(kGunScale);
}

// Refuses an empty choice, a missing gun or a level of 0 with a message, and otherwise only opens
// the preview. Sending waits for the player's confirmation there.
void MeltShopLayer::onBtnSubmit() {
    if (tap == kSplit) {
        if (item_list->count() == 0) return helper::pop::message(LANG("MELTSHOP_BAG_TITLE_2"));
        Router::openPopup<MeltResult>(MeltResult::Preview{.split = *item_list},
                                      handler(this, &MeltShopLayer::onAnimation));
        return;
    }
    if (!gun_info) return helper::pop::message(LANG("MELTSHOP_QIANG_TITLE2"));
    if (enhance <= 0) return helper::pop::message(LANG("MELTSHOP_QIANG_BTN"));
    auto preview = MeltResult::Preview{.gun = *gun_info};
    // Written to the preview's own copy, so the gun's record stays as it was.
    preview.gun->set_enhance(enhance);
    Router::openPopup<MeltResult>(std::move(preview), handler(this, &MeltShopLayer::onAnimation));
}

void MeltShopLayer::onAnimation() {
    if (tap == kSplit) {
        // What is split is what the player confirmed, taken now.
        SplitSent sent;
        for (const auto& slot : item_list->slots) {
            if (slot) sent.ids.push_back(slot->id());
        }
        // Slots may have been emptied since the preview opened, and then there is nothing to send.
        if (sent.ids.empty()) return;
        if (!melt::hasBlueOrBetter(*item_list)) return onBtnCallBack(std::move(sent));
        // The answer's handler holds its own copy of the ids, so a change of the slots while the
        // question is open does not alter what is sent. Cancelling has no handler and leaves the
        // choice in place.
        helper::pop::alert(LANG("EQUIP_BASE_PROPERTY_3"),
                           {owned(this, [this, sent] { onBtnCallBack(sent); }), LANG("LEAGUE_SURE")},
                           {{}, LANG("LEAGUE_CANCEL")});
        return;
    }
    if (!gun_info || enhance <= 0) return;
    // The level travels with the id, because the reply describes the gun after the reset and can
    // no longer tell it.
    const ResetSent sent{gun_info->id(), enhance};
    playOver(panel_qiang->child("panel_1/img_1"), "gunmelt", 4);
    perform([this, sent] { onBtnBack(sent); }, kSendDelay);
}

void MeltShopLayer::onBtnBack(const ResetSent& sent) {
    // The body carries only the gun's id; the second argument comes back to gunResetBack()
    // together with the reply.
    reset.send(PROTO<Base_pb::Int64ID>(sent.gun_id), sent);
}

void MeltShopLayer::onBtnCallBack(SplitSent sent) {
    for (int slot = 1; slot <= SplitChoice::kSlots; ++slot) {
        // The slots decide only where the effect plays. What is sent comes from the ids taken
        // earlier.
        if (item_list->slots[slot - 1])
            playOver(panel_fen->child(fmt::format("panel_item{}/img", slot)), "equipmelt", 2.5);
    }
    perform([this, sent = std::move(sent)] { onBtnFenJie(sent); }, kSendDelay);
}

void MeltShopLayer::onBtnFenJie(const SplitSent& sent) {
    Base_pb::Int64Array body;
    for (const auto id : sent.ids) body.add_array(id);
    split.send(body);
}

// Plays a named effect in the middle of a node after a short delay. A missing node is passed over,
// so callers need not test the result of their lookup.
void MeltShopLayer::playOver(Ref<Node> target, const char* name, double scale) {
    if (!target) return;
    perform(
        [target, name, scale] {
            // Tested again because time has passed, in which the slots may have been rebuilt.
            if (!target) return;
            // The effect removes itself at its end, so nothing has to clear it away later.
            const auto melt = helper::animation::createByName(name, {.end_action = act::remove()});
            melt->name(name).scale(scale);
            helper::layout::addChildCenter(target, melt);
        },
        kAnimationDelay);
}

void MeltShopLayer::itemFenjieNotify(const ConfigMsg_pb::MissionRewardList& reply) {
    helper::music::playSound("equip_fen");
    openFen(nullptr, 0, &reply);
    // The choice is replaced in either mode, since its pieces have been split, but the slots are
    // redrawn only while the split panel is shown.
    item_list = std::make_shared<SplitChoice>();
    if (tap == kSplit) initMeltFen(item_list);
}

void MeltShopLayer::gunResetBack(const LogicMsg_pb::GunInfo& reply, const ResetSent& sent) {
    helper::music::playSound("equip_fen");
    // Stores the gun's new state before the panel is reset, so the next pick starts from the level
    // after the reset.
    state::weapon().updateData(reply);
    openFen(&reply, sent.level, nullptr);
    if (tap == kReset) initMeltQiang({});
}

// Opens the result popup for either reply. Callers pass a gun or a split's list and null for the
// other, and the gun's presence selects how the popup reads it. Both are copied, so the popup does
// not depend on the reply's lifetime.
void MeltShopLayer::openFen(const LogicMsg_pb::GunInfo* gun, int level, const ConfigMsg_pb::MissionRewardList* reply) {
    BagFen::Result result;
    if (gun) result.gun = *gun;
    result.level = level;
    if (reply) result.reply = *reply;
    Router::openPopup<BagFen>(std::move(result));
}

// Drops the split choice and the picked gun whichever tab is tapped, even the one already shown.
void MeltShopLayer::onBtnChange(int chosen) {
    tap = chosen;
    gun_info = {};
    enhance = 0;
    item_list = std::make_shared<SplitChoice>();
    initMelt(tap);
}

void MeltShopLayer::onBtnHelp() {
    Router::openPopup(SportRuleArgs{.text = LANG("MELTSHOP_RULE_CONTENT")});
}

void MeltShopLayer::coverTopBar(bool covered) {
    // The flag is turned round, since the callback takes visibility: covered means false. A layer
    // made without a callback does nothing here.
    if (show_top_bar) show_top_bar(!covered);
}

}  // namespace korvane
