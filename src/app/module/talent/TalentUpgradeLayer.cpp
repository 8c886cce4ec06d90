/*
 * Shows a talent's present and next level with the bonuses and the cost, and raises it by one
 * level for each accepted reply. The button sends the level it starts from, the reply brings that
 * level back, and refresh redraws everything that depends on it. Every way out runs through close,
 * which reports to the callback only if at least one raise succeeded.
 */
#include "app/module/talent/TalentUpgradeLayer.h"

#include "app/comm/Bounds.h"
#include "app/component/PropertyView.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/csv/rows/GiftRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/talent/TalentParts.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Button.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 100;

std::string levelName(int talent_id, int level) {
    // A level without a row still gives a text, with an empty name beside the level.
    const auto row = csv<GiftRow>(talent_id, level);
    return LANG("TALENT_UPGRADE_ATTR_NAME", {{"name", row ? row->name() : std::string()}, {"level", level}});
}

}  // namespace

// A level below 1 is raised to 1 here, so a talent passed in at 0 is shown and sent as level 1.
TalentUpgradeLayer::TalentUpgradeLayer(Callback callback, std::int64_t hero_id, int talent_id, int level, int max_level)
    : PopupLayer({.opacity = kMaskOpacity, .closable = true, .result = true}),
      callback(std::move(callback)),
      hero_id(hero_id),
      talent_id(talent_id),
      level(std::max(1, level)),
      max_level(max_level),
      request(this, GameCmd_pb::HERO_GIFT_UP, &TalentUpgradeLayer::onUpResp) {
    name("TalentUpgradeLayer");
    const auto root = Layouts::loadJson(*this, "TalentActiveLayer.csb");
    bg = root->child("ActiveBg");
    bg->child<Text>("Head_Bg/Name")->text(LANG("TALENT_UPGRADE"));
    bg->child("InfoPanel/UpgradePanel")->show();
    bg->child<Text>("InfoPanel/LevelTitle")->text(LANG("TALENT_UPGRADE_LEVEL"));
    bg->child("InfoPanel/LevelTitle")->show();
    bg->child<Text>("CostTitle")->text(LANG("TALENT_UPGRADE_COST"));
    const auto button = bg->child<Button>("ActiveBtn");
    button->title(LANG("LEVEL_UP"));
    button->onTouch(ClickServices::commClickHandler(this, &TalentUpgradeLayer::onBtnUp));
    bg->child<Widget>("CloseBtn")->onTouch(ClickServices::commClickHandler(this, [this] { close(); }));
    texts = PropertyView::replace(root->child("ActiveAttribute/ActiveAttribute"));
    refresh();
    helper::action::scalePop(root);
}

void TalentUpgradeLayer::refresh() {
    bg->child<Text>("InfoPanel/UpgradePanel/Name_Old")->setRich(levelName(talent_id, level));
    // The new name is held to max_level, so it cannot announce a level above the top.
    bg->child<Text>("InfoPanel/UpgradePanel/Name_New")
        ->setRich(levelName(talent_id, std::min(nextOf(level), max_level)));
    talent_parts::fillBonusList(*texts, talent_id, max_level, level);
    talent_parts::fillCostRow(bg->child("ItemPanel"), bg->child("ItemPanel"), talent_id, nextOf(level));
}

void TalentUpgradeLayer::onBtnUp(Ref<Widget> button) {
    if (level >= max_level) return;
    // The level travels with the request as its context and comes back to onUpResp as from_level.
    request.send(PROTO<Base_pb::Int64IDValue>(hero_id, talent_id), level, button);
}

void TalentUpgradeLayer::onUpResp(const int& from_level) {
    // Counts a reply only for the level still shown. If two requests left at level 3, the first
    // reply makes it 4 and the second, still carrying 3, is dropped.
    if (from_level != level) return;
    upgrade_success = true;
    helper::pop::success(SuccesWord::LEVEL_UP_2);
    ++level;
    if (level >= max_level) return close();
    refresh();
}

void TalentUpgradeLayer::close() {
    // Removal may destroy this layer, so all that the callback needs is copied to locals first and
    // no member is read afterwards.
    const auto done = upgrade_success ? callback : Callback();
    const int id = talent_id;
    const int reached = level;
    const int top = max_level;
    removeFromParent();
    if (done) done(id, reached, top);
}

}  // namespace korvane
