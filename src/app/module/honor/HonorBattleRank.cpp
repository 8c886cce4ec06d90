/*
 * Builds the pop-up of the honour battles' grades and ranking. The reward tab is filled from the
 * local grade table during construction, while the ranking tab waits for the server's answer to
 * the request sent on entering. Costly icons and rows are made by delayed actions rather than in
 * one frame. These actions run under tags, so that a redraw can stop the pending one on the same
 * node before it starts its own.
 */
#include "app/module/honor/HonorBattleRank.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/comm/PicturePaths.h"
#include "app/component/RecordView.h"
#include "app/component/TopBar.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/honor/Grades.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/Markup.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

// Seconds in a day; showRankList divides the time left by it.
constexpr int kDay = 24 * 60 * 60;
constexpr double kIconScale = 0.8;
constexpr double kRowStep = 0.02;
constexpr double kIconsStep = 0.05;
/// The pop-up's first frame is dear enough: the icons wait for the next ones.
constexpr double kSettle = 0.02;
// Tags of the delayed icon fills, one for a reward row and one for the player's grade box.
// Stopping by tag leaves other actions on the node running.
constexpr int kIconsTag = 7311;
constexpr int kGradeTag = 7312;
constexpr double kSpacerWidth = 100, kSpacerHeight = 10;
constexpr double kRowGap = 6;
// The grid's first icon stands this far from the left edge and equally far below the top edge.
constexpr double kGridLeft = 50, kGridGap = 13;
constexpr int kRowTimerTag = 124325;
constexpr double kMarkGap = 5;

}  // namespace

HonorBattleRank::HonorBattleRank(HonorRankArgs given)
    : PopupLayer({.closable = true}),
      args(std::move(given)),
      list_request(this, TOPTEN_GET_LIST, &HonorBattleRank::onRankListResp, {.block = true}) {
    root = Layouts::loadJson(*this, "HonorBattleRank.csb");
    add<TopBar>(handler(this, &HonorBattleRank::onBack), TopBar::Fields{});
    // The two rows are models: showRankList clones its own and shows the clone. The bottom line
    // stays hidden until a reply brings the reward time.
    for (const auto* name : {"panel1/row", "panel2/row", "img_bottom"}) root->child(name)->hide();
    for (int tab = 1; tab <= 2; ++tab) {
        root->child<Widget>(fmt::format("tab{}", tab))
            ->onTouch(ClickServices::commClickHandler(this, [this, tab](Ref<Widget>) { onTabClick(tab); }));
    }
    onTabClick(1);
    showRewards();
}

void HonorBattleRank::onEnter() {
    PopupLayer::onEnter();
    list_request.send(PROTO<Base_pb::Int32ID>(static_cast<int>(LogicMsg_pb::TopTenType_HonorBattle)));
}

// Reached both from the top bar and from onPopClose, so either way of closing runs on_close. The
// callback lives in this object's args, so it is called before the pop-up is taken from its
// parent.
void HonorBattleRank::onBack() {
    if (args.on_close) args.on_close();
    removeFromParent();
}

void HonorBattleRank::onTabClick(int tab) {
    current_tab = tab;
    for (int each = 1; each <= 2; ++each) {
        // The button of the open tab is disabled, which leaves the other one as the tab that can
        // be pressed.
        root->child<Button>(fmt::format("tab{}", each))->enabled(each != tab);
        root->child(fmt::format("panel{}", each))->visible(each == tab);
    }
}

void HonorBattleRank::showRewards() {
    auto rows = csvAll<Grade3v3Row>();
    // Highest grade first.
    std::ranges::sort(rows, [](const auto& a, const auto& b) { return a->id() > b->id(); });
    // Only the rows on screen are made; each fills its icons a little after the one above it.
    const auto fill = [](Widget& row, const Grade3v3Row& grade, int place) {
        row.child<Text>("label_scope")->text(grade->name());
        const auto items = row.child<ListView>("list_items");
        items->removeAllItems();
        // A row may be filled again for another grade before its icons were made. Without this
        // stop the older fill would still run and add its rewards to the new ones.
        row.stop(kIconsTag);
        row.perform(
            [items, rewards = grade->reward_text()] {
                for (const auto& reward : rewards) {
                    const auto icon = helper::component::createItemIcon(
                        reward.item_id, {.count = std::int64_t{reward.count}, .tip = true});
                    icon->scale(kIconScale);
                    items->pushItem(icon);
                }
                // The spacer closes the list where its reading ends, at the left in the right-to-left edition.
                const auto spacer = make<Widget>();
                spacer->size({kSpacerWidth, kSpacerHeight});
                items->insertItem(spacer, ISLEFT() ? items->itemCount() : 0);
                helper::component::rightListView(items);
            },
            kSettle + place * kIconsStep, {.tag = kIconsTag});
    };
    const auto list = RecordView<Grade3v3Row>::inPlaceOf(root->child<ScrollView>("panel1/list"),
                                                         root->child<Widget>("panel1/row"), fill);
    list->margin(kRowGap);
    list->records(rows);

    // The player's grade, which a battle's push may move while the pop-up stands open.
    follow(state::player().changed, this, &HonorBattleRank::showOwnGrade);
    showOwnGrade();
}

// Runs once at construction and again after each change of the player's record. Most of the cost
// is in the icons, so it returns early while the grade number is the same: rank 4 gives number 5,
// and further changes at rank 4 draw nothing.
void HonorBattleRank::showOwnGrade() {
    const int number = honor::gradeNumber(state::player().honorbattle_rank());
    if (drawn_grade == number) return;
    drawn_grade = number;
    const auto grade = csv<Grade3v3Row>(number);
    const auto box = root->child("panel1/img_grade");
    // Stops a fill still waiting for the former grade, which would otherwise put its rewards under
    // the new name or into a box just emptied.
    box->stop(kGradeTag);
    box->child<Text>("label_name")->text(grade ? grade->name() : std::string());
    if (!grade) {
        box->child("panel_rewards")->removeAllChildren();
        return;
    }
    box->perform([this, grade] { showGradeRewards(grade); }, kSettle, {.tag = kGradeTag});
}

void HonorBattleRank::showGradeRewards(const Grade3v3Row& grade) {
    const auto grid = root->child("panel1/img_grade/panel_rewards");
    grid->removeAllChildren();
    int index = 0;
    for (const auto& reward : grade->reward_text()) {
        const auto icon = helper::component::createItemIcon(reward.item_id, {.count = std::int64_t{reward.count}});
        const Vec2 step = Vec2(icon->size().width, icon->size().height) * kIconScale + Vec2(kGridGap, kGridGap);
        icon->scale(kIconScale)
            .pos({kGridLeft + (index % 2) * step.x, grid->size().height - kGridLeft - (index / 2) * step.y});
        grid->addChild(icon);
        ++index;
    }
}

// Fills a cloned row for the player's own entry as well as for the list. Places 1 to 3 show a
// medal picture and the others a number; both nodes are set each time, whatever the model had
// visible. The record's value_1 is a rank counted from 0 and value_2 the score.
void HonorBattleRank::createRankRow(Widget& row, int place, const LogicMsg_pb::TopTenSingleRcd& record) const {
    const bool medal = place >= 1 && place <= 3;
    row.child("img_medal")->visible(medal);
    row.child("atlas_rank")->visible(!medal);
    if (medal) {
        row.child<Image>("img_medal")->texture(fmt::format("#ui/public/rank{}.png", place));
    } else {
        row.child<DigitStrip>("atlas_rank")->text(std::to_string(place));
        // Three digits and more are shrunk to 0.4; place 99 keeps its full size.
        row.child("atlas_rank")->scale(place > 99 ? 0.4 : 1);
    }
    row.child<Text>("label_name")->setRich("<w>" + literal(record.player_name()));
    row.child<Text>("label_level")->text(fmt::format("Lv.{}", record.level()));
    const auto grade = csv<Grade3v3Row>(honor::gradeNumber(record.value_1()));
    row.child<Text>("label_grade")->text(grade ? grade->name() : std::string());
    row.child<Text>("label_score")->text(std::to_string(record.value_2()));
    const auto half = row.child<Image>("clip/img_half");
    // The picture is asked for only when the hero has a table row; otherwise the node is hidden
    // and the rest of the row still shows.
    const bool known = static_cast<bool>(csv<MercenaryRow>(record.hero_id()));
    half->visible(known);
    if (known) half->texture(helper::logic::getHeroHalf(record.hero_id()));
}

void HonorBattleRank::onRankListResp(const LogicMsg_pb::TopTenMsg& reply) {
    showRankList(reply);
}

void HonorBattleRank::showRankList(const LogicMsg_pb::TopTenMsg& reply) {
    const auto list = root->child<ListView>("panel2/list");
    const auto model = root->child<Widget>("panel2/row");
    list->removeAllItems();
    // An index of 0 or less means no own place, so no own row is put on top. The own row is added
    // at once, before the timed ones, and keeps its mark visible.
    if (reply.my_index() > 0) {
        const auto own = clone(model);
        own->show();
        createRankRow(*own, reply.my_index(), reply.my_info());
        own->child("img_self")->show();
        list->pushItem(own);
    }
    auto next = std::make_shared<int>(0);
    // The reply is a reference that the timed steps can't rely on after this call, so they share a
    // copy. The counter is shared too, as the step is a const lambda that must advance it.
    const auto records = std::make_shared<LogicMsg_pb::TopTenMsg>(reply);
    // A timer left from an earlier reply would go on adding its own records to the list just
    // cleared.
    list->stop(kRowTimerTag);
    // Adds one record per step and ends the timer at the first step past the last record; an empty
    // list ends it on the first step. A row starts at scale 0 and waits longer the lower its
    // place: 0.05 seconds for the first, 0.5 for the tenth.
    const auto add_row = [this, list, model, next, records] {
        if (*next >= records->list_size()) {
            list->stop(kRowTimerTag);
            return;
        }
        const int place = *next + 1;
        const auto row = clone(model);
        row->show();
        row->child("img_self")->hide();
        createRankRow(*row, place, records->list(*next));
        row->scale(0).run(act::sequence({act::delay(place * 0.05), act::scaleTo(0.1, 1)}));
        list->pushItem(row);
        ++*next;
    };
    list->run(act::forever(act::sequence({act::delay(kRowStep), act::call(std::function<void()>(add_row))})),
              kRowTimerTag);

    const auto bottom = root->child("img_bottom");
    bottom->show();
    // A reward time already past counts as 0. Part of a day counts as a whole one: 90000 seconds
    // left read as 2 days, 86400 as 1.
    const auto left = std::max<std::int64_t>(0, reply.reward_time() - state::comm().serverTime());
    const auto label = bottom->child<Text>("label_time");
    label->setRich(LANG("HONOR_RANK_RWD_TIME", {{"days", static_cast<std::int64_t>(std::ceil(double(left) / kDay))}}));
    // The mark leads the line, which reads from the right in the right-to-left edition.
    std::vector<Ref<Node>> line{bottom->child("img_mark"), label};
    if (!ISLEFT()) std::ranges::reverse(line);
    helper::layout::link(helper::layout::LinkMode::Center, 0, kMarkGap, line);
}

}  // namespace korvane
