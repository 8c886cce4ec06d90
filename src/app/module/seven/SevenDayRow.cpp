/*
 * Fills a reusable row of the event and decides what its button does. show stores the data, draws
 * the icons and has checkGetBtn work out isGet and canGet from the player's flags, score or
 * missions. onGet relies on those two as last worked out, so checkGetBtn must run again when the
 * player's state changes. A tap then claims through one of the two requests, leads to the payment
 * page or the mission, or does nothing.
 */
#include "app/module/seven/SevenDayRow.h"

#include "app/comm/Bits.h"
#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/MissionManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/seven/SevenLinks.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kSevenGuide = 112;
constexpr int kRewardSlots = 3;
constexpr double kIconScale = 0.8;
constexpr auto kClaimPicture = "ui/public/activity_btn_middle.png";
constexpr auto kGoPicture = "ui/sevenday/activity_btn_go.png";

/// Claims wait for the tutorial's step of the event, unless the tutorial is off, when the step never comes.
bool claimsOpen() {
    // One of the three conditions is enough; the last lets players through who skip the tutorial.
    const auto& guide = state::guide();
    return guide.isGuideStartById(kSevenGuide) || guide.isGuideEndById(kSevenGuide) ||
           state::player().flag_skip_guide() == 1;
}

}  // namespace

SevenDayRow::SevenDayRow(RewardClaims reward_get, MissionClaims mission_complete)
    : reward_get(std::move(reward_get)), mission_complete(std::move(mission_complete)) {
    name("SevenDayRow");
    touchable(false);
    size(600, kHeight);
    mainNode = Layouts::loadJson(*this, "SevenDayRow.csb");
    mainNode->anchor(kCenter);
    btn_get = mainNode->child<Button>("btn_get");
    btn_get->onTouch(ClickServices::commClickHandler(this, &SevenDayRow::onGet));
}

void SevenDayRow::show(const SevenRowData& data) {
    row = data;
    // The size is read at each show, so a row resized since its construction is centred too: a
    // height of 150 gives 75, one of 170 gives 85.
    mainNode->pos(size().width / 2, size().height / 2);
    setReward();
    checkGetBtn();
}

void SevenDayRow::setReward() {
    for (int slot = 1; slot <= kRewardSlots; ++slot) {
        const auto cell = mainNode->child(fmt::format("comm_item_bg{}", slot));
        // A reused row still holds the icons of the data it showed before.
        cell->removeAllChildren();
        const bool filled = slot <= static_cast<int>(row.reward.size());
        // Slots count from 1 and rewards from 0. With two rewards the third cell is hidden, and a
        // fourth reward would not be shown.
        cell->visible(filled);
        if (!filled) continue;
        const auto& reward = row.reward[slot - 1];
        const auto icon = helper::component::createItemIcon(reward.id, {.count = reward.num, .tip = true});
        helper::layout::addChildCenter(cell, icon->scale(kIconScale));
    }
}

void SevenDayRow::checkGetBtn() {
    const auto& player = state::player();
    const auto title = mainNode->child<Text>("title/txt_title");
    if (row.kind == SevenRowKind::Pay) {
        isGet = hasBit(player.flag_seven_day_reward_pay(), row.day);
        title->setRich(
            LANG("SEVEN_TITLE_PAY",
                 {{"get_num", row.pay_point}, {"pay_num", player.vip_score()}, {"need_num", row.pay_point}}));
        // With a pay_point of 60, a vip_score of 45 leaves the button leading to payment, and 60
        // opens the claim.
        canGet = !isGet && row.pay_point <= player.vip_score();
    } else if (row.kind == SevenRowKind::Login) {
        isGet = hasBit(player.flag_seven_day_reward_login(), row.day);
        title->setRich(LANG("SEVEN_TITLE_LOGIN"));
        canGet = !isGet;
    } else {
        const int mission_id = row.mission ? row.mission->mission_id() : 0;
        const std::string notice = row.mission ? row.mission->notice() : std::string();
        const auto accepted = state::mission().getMissionInfoById(mission_id);
        // A mission that the manager does not hold counts as already claimed. A row without a
        // mission looks up id 0.
        isGet = !accepted;
        canGet = false;
        // Only the first condition counts: 3 of 5 leaves the button leading to the mission, 5 of 5
        // opens the claim. A mission without conditions shows its notice and keeps canGet false.
        if (accepted && accepted->complete_list().list_size() > 0) {
            const auto& condition = accepted->complete_list().list(0);
            canGet = condition.current() >= condition.num();
            title->text(LANG("SEVEN_MISSION_PROGRESS",
                             {{"notice", notice}, {"current", condition.current()}, {"num", condition.num()}}));
        } else if (accepted) {
            title->text(notice);
        } else {
            title->text(LANG("SEVEN_MISSION_DONE", {{"notice", notice}, {"done", LANG("SEVEN_MISSION_COMPLETE")}}));
        }
    }

    // A row for a later day keeps its title and icons but has no button: day 3 shows none while
    // current_day is 2.
    btn_get->visible(intime());
    if (!intime()) return;
    // The row may have been grey for its previous data or state, so the grey is taken off before
    // the cases below; each of them sets the picture, title, colour and enabled state anew.
    gray(btn_get, false);
    if (isGet) {
        btn_get->texture(kClaimPicture)
            .title(LANG(row.kind == SevenRowKind::Mission ? "SEVEN_MISSION_COMPLETE" : "SEVEN_ISGET"))
            .titleColor(COLOR_WHITE);
        btn_get->enabled(false);
        gray(btn_get);
    } else if (canGet) {
        btn_get->texture(kClaimPicture).title(LANG("SEVEN_GET")).titleColor(COLOR_GOLDEN);
        btn_get->enabled(true);
    } else {
        btn_get->texture(kGoPicture).title(LANG("SEVEN_GOTO")).titleColor(COLOR_WHITE);
        btn_get->enabled(true);
    }
}

void SevenDayRow::onGet(Ref<Widget> button) {
    if (!intime() || isGet) return;
    // Not yet earned, so the tap leads to where it can be. A login row does not get here once
    // checkGetBtn has run, because its canGet is simply the opposite of isGet.
    if (!canGet) {
        if (row.kind == SevenRowKind::Pay) return onPay();
        if (row.kind == SevenRowKind::Mission) return onGoto();
        return;
    }
    // Checked after the branch above, so the tutorial holds back claims but not the ways to
    // payment and missions.
    if (!claimsOpen()) return helper::pop::message(LANG("MOUDLE_FINISH"));
    if (row.kind == SevenRowKind::Mission) return onMission(button);
    // A login claim has kind 1 and a top-up claim kind 2, so the login reward of day 3 goes out as
    // (3, 1). The same pair is put in SevenClaim, to tell which claim a reply answers.
    const int kind = row.kind == SevenRowKind::Login ? 1 : 2;
    reward_get.send(PROTO<Base_pb::Int32IDValue>(row.day, kind), SevenClaim{row.day, kind}, button);
}

void SevenDayRow::onPay() {
    helper::links::toPayMent();
}

void SevenDayRow::onMission(Ref<Widget> button) {
    const int mission_id = row.mission->mission_id();
    mission_complete.send(PROTO<Base_pb::Int32IDValue>(mission_id, 0), mission_id, button);
}

void SevenDayRow::onGoto() {
    if (row.mission) goToSevenMission(row.mission->mission_id());
}

}  // namespace korvane
