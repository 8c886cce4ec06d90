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
#include "engine/action/Actions.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kColumns = 5;
constexpr double kTipDelay = 0.2;
constexpr double kGlide = 0.1;

}  // namespace

BagChose::BagChose(BagChoseArgs args)
    : item_info(std::move(args.item)),
      use(this, GameCmd_pb::ITEM_USE, [this](const ConfigMsg_pb::MissionRewardList& rewards) {
          helper::pop::item(rewards);
          removeFromParent();
      }) {
    name("BagChose");
    const auto root = Layouts::loadJson(*this, "BagChose.csb");
    img_bg = root->child("img_bg");
    img_bg->child<Text>("txt_title")->text(LANG("BAG_CHOSE_TITLE"));
    img_bg->child<Text>("label_hint")->setRich(LANG("BAG_CHOSE_TIPS"));
    img_bg->child<Widget>("btn_close")->onTouch(ClickServices::commCloseHandler(this));
    img_bg->child<Widget>("btn_ok")->onTouch(ClickServices::commClickHandler(this, &BagChose::onBtnOk));
    const auto placeholder = img_bg->child<ListView>("list_content");
    list_content = RecordView<int>::inPlaceOf(placeholder, [this](Widget& cell, const int& item_id, int place) {
        const auto frame = cell.child("icon");
        frame->removeAllChildren();
        const auto icon = helper::component::createItemIcon(item_id, {.name = true});
        helper::layout::addChildCenter(frame, icon);
        // Held, the content shows what it is; let go, it is the pick, as a tap on its cell.
        bubble(icon->child("img_icon"), helper::tip::item(item_id), {.delay = kTipDelay, .share = true});
        const auto select = cell.child("img_select");
        select->stop();
        select->pos(frame->pos()).visible(chose_index == place);
    });
    list_content->columns(kColumns);
    list_content->onTap([this](const int& item_id, int place) { pick(place, item_id); });
    std::vector<int> contents;
    if (item_info) {
        for (const auto& row : csvPool(item_info->item_id())) contents.push_back(row->item_id());
    }
    list_content->records(std::move(contents));
}

void BagChose::pick(int place, int item_id) {
    // The frame glides from the last pick, where that one is still on screen; the first comes from the box's middle.
    const auto last = chose_index ? list_content->cellAt(*chose_index) : Ref<Node>();
    const auto worldOf = [](const Ref<Node>& node) { return node->parent()->toWorld(node->pos()); };
    const auto from = last          ? std::optional(worldOf(last->child("img_select")))
                      : chose_index ? std::nullopt
                                    : std::optional(img_bg->worldBox().center());
    chose_index = place;
    select_item = item_id;
    list_content->refill();
    const auto cell = list_content->cellAt(place);
    if (!cell || !from) return;
    const auto select = cell->child("img_select");
    const auto home = select->pos();
    select->pos(select->parent()->toLocal(*from)).run(act::moveTo(kGlide, home));
}

void BagChose::onBtnOk(Ref<Widget> button) {
    if (!select_item || !item_info) return;
    use.send(PROTO<Base_pb::Int64IDValue>(item_info->id(), *select_item), {}, button);
}

}  // namespace korvane
