/*
 * Asks the player to confirm the activation of a hero's talent. The constructor lists the
 * conditions with a mark for each, the cost and the bonuses; the button sends the request, and the
 * layer stays open until the reply arrives. Only then does it close and tell its opener through
 * the callback.
 */
#include "app/module/talent/TalentActiveLayer.h"

#include "app/component/PropertyView.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/HeroManager.h"
#include "app/global/PlayerTalents.h"
#include "app/module/talent/TalentParts.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Image.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 100;
constexpr double kLineHeight = 30;
constexpr double kMarkSize = 24;

}  // namespace

TalentActiveLayer::TalentActiveLayer(Callback callback, std::int64_t hero_id, int talent_id, int level, int max_level)
    : PopupLayer({.opacity = kMaskOpacity}),
      callback(std::move(callback)),
      hero_id(hero_id),
      talent_id(talent_id),
      request(this, GameCmd_pb::HERO_GIFT_ACTIVE, &TalentActiveLayer::onActiveResp) {
    name("TalentActiveLayer");
    const auto root = Layouts::loadJson(*this, "TalentActiveLayer.csb");
    const auto bg = root->child("ActiveBg");
    bg->child<Widget>("ActiveBtn")->onTouch(ClickServices::commClickHandler(this, &TalentActiveLayer::onBtnActive));
    bg->child<Widget>("CloseBtn")->onTouch(ClickServices::commCloseHandler(this));
    bg->child("InfoPanel/UpgradePanel")->hide();
    bg->child<Text>("Head_Bg/Name")->text(LANG("TALENT_ACTIVE"));
    bg->child<Text>("CostTitle")->text(LANG("TALENT_UPGRADE_COST"));

    const auto conditions = PropertyView::replace(bg->child("InfoPanel"));
    conditions->wants_down_arrow = false;
    conditions->pushSpace(5);
    conditions->pushText(RowText(LANG("TALENT_ACTIVE_CON"), 20), {.marker = true});
    conditions->pushSpace(10);
    // If the hero is not found, the list keeps its heading and has no rows.
    if (const auto hero = state::hero().getHero(hero_id)) {
        for (const auto& line : TalentUnit::getConditionTable(*hero, talent_id)) {
            const auto row = make<Panel>();
            row->size(conditions->size().width, kLineHeight);
            row->add<Image>(line.state ? "#ui/talent/cd_ok.png" : "#ui/talent/cd_unok.png")
                ->pos(conditions->indent + kMarkSize / 2, kLineHeight / 2);
            const auto text = row->add<Text>();
            text->fontSize(20);
            text->anchor(0, 0.5).pos(conditions->indent + kMarkSize + 6, kLineHeight / 2);
            // What is left after both indents, the mark and a gap of 6: a row of 300 with an
            // indent of 10 leaves 250.
            text->size(row->size().width - conditions->indent * 2 - kMarkSize - 6, kLineHeight);
            text->setRich(line.info);
            conditions->pushItem(row);
            conditions->pushSpace(2);
            if (!line.state) is_active_state = false;
        }
    }
    conditions->refreshView();
    // A talent not yet active may come with level 0, and its cost is then asked for as level 1.
    talent_parts::fillCostRow(bg->child("ItemPanel"), bg->child("ItemPanel"), talent_id, std::max(1, level));
    const auto texts = PropertyView::replace(root->child("ActiveAttribute/ActiveAttribute"));
    talent_parts::fillBonusList(*texts, talent_id, max_level, 0);
}

void TalentActiveLayer::onBtnActive(Ref<Widget> button) {
    request.send(PROTO<Base_pb::Int64IDValue>(hero_id, talent_id), {}, button);
}

void TalentActiveLayer::onActiveResp() {
    // Both values are copied because leaving the parent may destroy this layer. The callback may
    // be empty; otherwise it gets the talent's id and 1 as its new level.
    const auto done = callback;
    const int id = talent_id;
    removeFromParent();
    if (done) done(id, 1);
}

}  // namespace korvane
