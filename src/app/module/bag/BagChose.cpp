/*
 * Lets the player pick one content of a choice box and uses the box for it. setContents reads the
 * box's pool and fills the layout's numbered slots; a tap on an icon runs pick, which records the
 * content and moves the selection frame. Nothing is sent until OK, and the reply shows the rewards
 * and closes the pop-up.
 */
#include "app/module/bag/BagChose.h"

#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/ItemTreasureRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/TipHelper.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kTipDelay = 0.2;
constexpr double kGlide = 0.1;
constexpr int kSelectZ = 10;

}  // namespace

BagChose::BagChose(BagChoseArgs args)
    : item_info(std::move(args.item)),
      use(this, GameCmd_pb::ITEM_USE, [this](const ConfigMsg_pb::MissionRewardList& rewards) {
          helper::pop::item(rewards);
          removeFromParent();
      }) {
    name("BagChose");
    // The choice box shares the eighth day's gift of the seven days: its fixed slots, and its title and hint.
    const auto root = Layouts::loadJson(*this, "SevenDayPreview.csb");
    img_bg = root->child("img_bg");
    for (const auto* hidden : {"label_desc", "chat_name_bg", "gantanhao"}) img_bg->child(hidden)->visible(false);
    img_bg->child<Text>("txt_title")->text(LANG("BAG_CHOSE_TITLE"));
    img_bg->child<Text>("label_hint")->setRich(LANG("BAG_CHOSE_TIPS"));
    img_bg->child<Widget>("btn_close")->onTouch(ClickServices::commCloseHandler(this));
    img_bg->child<Widget>("btn_ok")->onTouch(ClickServices::commClickHandler(this, &BagChose::onBtnOk));
    select_box = helper::component::createItemSelect();
    // Hidden until the first pick, and above the slots' icons by its z order.
    select_box->name("select_box").zOrder(kSelectZ).visible(false);
    // The frame waits at the middle of the panel, so the first pick makes it glide from there. The
    // world centre is converted because the frame becomes a child of img_bg.
    select_box->pos(img_bg->toLocal(img_bg->worldBox().center()));
    img_bg->addChild(select_box);
    setContents();
}

void BagChose::setContents() {
    std::vector<int> contents;
    // Without an item the list stays empty, and every slot is hidden below.
    if (item_info) {
        for (const auto& row : csvPool(item_info->item_id())) contents.push_back(row->item_id());
    }
    // Slots are numbered from 1 and the loop ends at the first number the layout lacks. With 3
    // contents and 5 slots, slot 1 shows contents[0], and slots 4 and 5 are hidden.
    for (int place = 1;; ++place) {
        const auto slot = img_bg->child<Widget>(fmt::format("comm_item_bg{}", place));
        if (!slot) break;
        const bool filled = place <= static_cast<int>(contents.size());
        slot->visible(filled);
        if (!filled) continue;
        const int item_id = contents[place - 1];
        const auto icon = helper::component::createItemIcon(item_id, {.name = true});
        helper::layout::addChildCenter(slot, icon);
        // Held, the content shows what it is; let go, it is the pick.
        bubble(icon->child("img_icon"), helper::tip::item(item_id), {.delay = kTipDelay, .share = true});
        // Place and id are captured by value, as both belong to this turn of the loop.
        icon->onTouch(ClickServices::tintClickHandler(
            this, [this, place, item_id](Ref<Widget> touched) { pick(place, item_id, touched); }));
    }
}

void BagChose::pick(int place, int item_id, Ref<Node> icon) {
    chose_index = place;
    select_item = item_id;
    select_box->show();
    // The icon's parent is its slot, so the frame goes to the slot and not to the icon.
    helper::component::moveItemSelect(select_box, *icon->parent(), kGlide);
}

void BagChose::onBtnOk(Ref<Widget> button) {
    // Before a pick, or without an item, OK does nothing and the pop-up stays open.
    if (!select_item || !item_info) return;
    // The request pairs the stack's own id with the design id of the content; the slot's number is
    // not sent.
    use.send(PROTO<Base_pb::Int64IDValue>(item_info->id(), *select_item), {}, button);
}

}  // namespace korvane
