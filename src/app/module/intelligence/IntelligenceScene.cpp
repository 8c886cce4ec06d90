/*
 * Runs a scene in two phases: a daily envelope that yields an item, then the week's stage with its
 * rewards and challenge button. If today's envelope is still closed, a tap sends day_get, the
 * answer starts the item's flight, and the receive button leads to showUI; if it was opened
 * already, onEnter goes to showUI after a short delay. The null or set panel_get carries that
 * choice from the constructor to onEnter. Once shown, the panels follow the player's flags and the
 * item count.
 */
#include "app/module/intelligence/IntelligenceScene.h"

#include <array>

#include "app/comm/Bounds.h"
#include "app/component/CommProperty.h"
#include "app/component/RecordView.h"
#include "app/component/TopBar.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/csv/rows/IntelligenceRewardRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

// The item that flies out of the envelope, and that onBtnChallenge requires the player to hold.
constexpr int kItem = 1400;
constexpr int kBarZ = 1000;
// The mask lies just above the envelope and below the panels, so showing it covers the envelope
// alone.
constexpr int kMaskZ = -2;
constexpr int kEnvelopeZ = -3;
constexpr double kEnvelopeLower = 20;
constexpr double kFade = 0.3;
constexpr double kShowDelay = 0.3;
constexpr double kFlight = 1.5;
constexpr double kSettle = 0.2;
constexpr double kFlyScale = 1.5;
constexpr double kTurn = 0.5;
constexpr int kTurns = 3;
constexpr auto kOpenPicture = "ui/asset/intelligence_envelope_open.png";
constexpr auto kClosedPicture = "ui/asset/intelligence_envelope_close.png";
// The frame in which the flight path is written; doFly shifts the points to fit the real screen.
constexpr Size kDesign{960, 640};

/// The item's way out of the envelope, in the design frame: out to the left, up, round to the right and back.
constexpr std::array<Vec2, 19> kFlightPath{{{480, 320},
                                            {477, 303},
                                            {469, 294},
                                            {456, 287},
                                            {437, 288},
                                            {420, 290},
                                            {394, 303},
                                            {370, 329},
                                            {349, 367},
                                            {338, 415},
                                            {344, 474},
                                            {397, 480},
                                            {419, 478},
                                            {468, 464},
                                            {528, 436},
                                            {578, 400},
                                            {604, 331},
                                            {552, 309},
                                            {480, 320}}};

Vec2 envelopePlace() {
    return screenSize().center() - Vec2{0, kEnvelopeLower};
}

// What the scene shows of the week and the day, read from the player's flags whenever it draws.

/// The week's stage.
int pass_id() {
    return state::player().getPlayerFlag().intelligence_pass_id();
}

/// Whether today's envelope has been opened.
bool has_get_item() {
    return state::player().getPlayerFlag().intelligence_day_get() == 1;
}

/// The challenges left today.
int challenge_times() {
    const auto& flags = state::player().getPlayerFlag();
    return timesLeft(flags.intelligence_times_max(), flags.intelligence_times());
}

/// The player's best score this week.
int week_score() {
    return state::player().getPlayerFlag().intelligence_week_high_score();
}

// The score rewards of the current week's stage, in order of id. The stage is read on each call,
// so a call after the flags change gives the new week's rows. With stage 7, rows 3 and 1 of stage
// 7 and row 2 of stage 8 come out as 1, 3.
std::vector<IntelligenceRewardRow> scoreRows() {
    auto rows = csvAll<IntelligenceRewardRow>();
    std::erase_if(rows, [](const IntelligenceRewardRow& row) { return row->pass_id() != pass_id(); });
    std::ranges::sort(rows, {}, [](const IntelligenceRewardRow& row) { return row->id(); });
    return rows;
}

}  // namespace

IntelligenceScene::IntelligenceScene(IntelligenceArgs)
    : day_get(this, GameCmd_pb::INTELLIGENCE_DAY_GET, [this] { onDayGetResp(); }) {
    name("IntelligenceScene");
    root = Layouts::loadJson(*this, "Intelligence.csb");
    // The panels stay hidden until showUI has filled them.
    root->hide();
    root->child("item_template")->hide();
    root->child("score_template")->hide();
    panel_get = root->child<Widget>("panel_get");
    // The flag is read once, here. From then on a null panel_get stands for an envelope already
    // opened, which is how onEnter knows what to draw.
    if (has_get_item()) {
        panel_get->removeFromParent();
        panel_get = nullptr;
    } else {
        // The panel moves from root to the scene itself, because root is still hidden when the
        // panel has to appear. The panel_get reference keeps it alive between the two parents.
        panel_get->removeFromParent();
        panel_get->pos(envelopePlace()).hide();
        addChild(panel_get);
        panel_get->child<Widget>("box/btn")->onTouch(
            ClickServices::commClickHandler(this, &IntelligenceScene::onBtnGetItem));
    }
    add<TopBar>(owned(this, [] {
        Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade, kFade});
    }))->zOrder(kBarZ);
    mask = make<PopupLayer>();
    mask->name("mask");
    mask->hide();
    addChild(mask, kMaskZ);
    root->child<Widget>("img_rule")->onTouch(ClickServices::commClickHandler(this, &IntelligenceScene::onBtnRule));
    root->child<Widget>("btn_challenge")
        ->onTouch(ClickServices::commClickHandler(this, &IntelligenceScene::onBtnChallenge));
    // A refused opening leaves the envelope closed until the scene is entered again.
    day_get.onFailure([](RequestEnd) {});
}

void IntelligenceScene::onEnter() {
    Layer::onEnter();
    helper::logic::addMapSprite(this, "intelligence_bg.jpg");
    // Opened today, as the scene found it when it was made: nothing is left to receive.
    if (!panel_get) {
        // This picture gets no touch handler and is not kept in `envelope`, as there is nothing to
        // open.
        const auto opened = make<Image>(kOpenPicture);
        opened->name("envelope").pos(envelopePlace());
        addChild(opened, kEnvelopeZ);
        perform([this] { showUI(); }, kShowDelay);
        return;
    }
    envelope = make<Image>(kClosedPicture);
    envelope->name("envelope").pos(envelopePlace());
    envelope->touchable(true);
    envelope->onTouch(ClickServices::commClickHandler(this, &IntelligenceScene::onOpenEnvelope));
    addChild(envelope, kEnvelopeZ);
}

void IntelligenceScene::onOpenEnvelope() {
    // Touch goes off before the request is sent, so a second tap cannot ask again while the answer
    // is on its way.
    envelope->touchable(false);
    day_get.send();
}

// Runs on the server's answer, so the envelope is drawn open no sooner than the server has
// replied. The mask then covers it while the item flies above.
void IntelligenceScene::onDayGetResp() {
    envelope.as<Image>()->texture(kOpenPicture);
    mask->show();
    doFly();
}

// Flies the item along the path and brings up the receive panel at its end. The shift centres the
// design frame on the screen: at 1136 by 640 it is (88, 0), so the path's first and last point,
// (480, 320), lands on the screen's centre at (568, 320).
void IntelligenceScene::doFly() {
    const auto shift = Vec2{(screenSize().width - kDesign.width) / 2, (screenSize().height - kDesign.height) / 2};
    std::vector<Vec2> points;
    for (const auto& point : kFlightPath) points.push_back(point + shift);
    fly_item = helper::component::createItemImg(kItem, {.tip = false});
    // Starting from scale 0, the item grows to 1.5 during the flight and then settles to its
    // normal size in another 0.2 seconds.
    fly_item->name("fly_item").scale(0);
    const auto light = helper::particle::create("particle/ui/lottery_gun_light");
    light->pos(fly_item->size().width / 2, fly_item->size().height / 2);
    fly_item->addChild(light);
    addChild(fly_item, 1);
    fly_item->run(act::sequence(
        {act::spawn({act::splineTo(kFlight, points, 0), act::scaleTo(kFlight, kFlyScale)}), act::scaleTo(kSettle, 1)}));
    // The spin runs beside the flight as an action of its own. Three turns of 0.5 seconds last
    // exactly the 1.5 seconds of kFlight, so a change to one of these constants calls for the
    // others to be matched.
    std::vector<Action> turns;
    for (int turn = 0; turn < kTurns; ++turn) turns.push_back(act::spinBy(kTurn, 360));
    fly_item->run(act::sequence(std::move(turns)));
    // The panel appears as the flight ends, while the item is still settling.
    perform([this] { panel_get->show(); }, kFlight);
}

// Sends nothing: the request went out when the envelope was tapped. This clears away the flight's
// leftovers and opens the panels; both references are dropped so that no later step touches the
// removed nodes.
void IntelligenceScene::onBtnGetItem() {
    if (fly_item) fly_item->removeFromParent();
    if (panel_get) panel_get->removeFromParent();
    fly_item = nullptr;
    panel_get = nullptr;
    showUI();
}

void IntelligenceScene::showUI() {
    // The guard keeps a second call, as when the scene is entered again, from adding another item
    // picture, more followers and new lists.
    if (shown) return;
    shown = true;
    // Needed for an envelope opened earlier, where onDayGetResp never ran to show the mask.
    mask->show();
    const auto item = root->child("panel_score/item");
    const auto picture = helper::component::createItemImg(kItem);
    // Fits the picture to the slot's width: a slot of 80 and a picture of 100 give a scale of 0.8.
    // The lower bound of 1 prevents a division by zero when the picture has no width.
    picture->scale(item->size().width / std::max(picture->size().width, 1.0))
        .pos(item->size().width / 2, item->size().height / 2);
    item->addChild(picture);
    showWeek();
    showItemCount();
    follow(state::player().flags_changed, this, &IntelligenceScene::showWeek);
    follow(state::item().changed, this, &IntelligenceScene::showItemCount);
    root->child<ScrollView>("panel_stage/scroll_desc")->jumpToPercent(0);
    initDropReward();
    initScoreReward();
    root->show();
    helper::action::scalePop(root);
}

// Runs at first showing and on each change of the flags, so a new week's stage replaces the old
// one's texts. A stage with no row leaves the title and description empty.
void IntelligenceScene::showWeek() {
    root->child<Text>("panel_score/label_score")->text(std::to_string(week_score()));
    const auto stage = csv<EnemyTeamRow>(pass_id());
    root->child<Text>("panel_stage/label_title")->text(stage ? stage->name() : "");
    root->child<Text>("panel_stage/scroll_desc/label_desc")->setRich(stage ? stage->desc() : "");
}

void IntelligenceScene::showItemCount() {
    const auto count = state::item().getItemNum(kItem);
    // A count of 5 reads "x5" when ISLEFT() holds and "5x" otherwise.
    root->child<Text>("panel_score/label_num")->text(ISLEFT() ? fmt::format("x{}", count) : fmt::format("{}x", count));
}

void IntelligenceScene::initDropReward() {
    const auto show = [](Widget& cell, const helper::logic::RewardPreview& reward, int) {
        // The cell is emptied first, so filling it again does not stack one icon on another.
        cell.removeAllChildren();
        helper::layout::addChildCenter(Ref<Node>(&cell), helper::component::createItemImg(reward.item_id));
    };
    const auto list = RecordView<helper::logic::RewardPreview>::inPlaceOf(root->child<ScrollView>("list_rewards"),
                                                                          root->child<Widget>("item_template"), show);
    // The list is given a function along with the change signal, not a fixed set of records. The
    // function reads pass_id() when called, so it yields the rewards of the stage that is current
    // then.
    list->records(state::player().flags_changed, [] { return helper::logic::getPassRewards(pass_id()); });
    helper::component::arrowListView(list);
    helper::component::rightListView(Ref<CellView>(list));
}

void IntelligenceScene::initScoreReward() {
    const auto show = [](Widget& cell, const IntelligenceRewardRow& row, int place) {
        const auto bg = cell.child("bg");
        // Just the icon's holder is emptied; the labels and the line are parts of the template and
        // are set anew below.
        bg->removeAllChildren();
        helper::layout::addChildCenter(bg, helper::component::createItemImg(row->item_id()));
        cell.child<Text>("label_score")->setRich(LANG("INTELLIGENCE_SCORE_RWD", {{"score", row->score()}}));
        cell.child<Text>("label_num")->setRich(LANG("INTELLIGENCE_SCORE_NUM", {{"num", row->item_num()}}));
        // Separates the rows and leaves the last without a line: of five rows, place 4 gives 5 <
        // 5, so its line is hidden. The count comes from scoreRows(), the same function that
        // supplies the list.
        cell.child("line")->visible(place + 1 < std::ssize(scoreRows()));
    };
    const auto list = RecordView<IntelligenceRewardRow>::inPlaceOf(root->child<ScrollView>("list_scores"),
                                                                   root->child<Widget>("score_template"), show);
    list->records(state::player().flags_changed, scoreRows);
    helper::component::arrowBelowListView(list);
}

void IntelligenceScene::onBtnRule() {
    CommProperty::open(LANG("INTELLIGENCE_RULE_TITLE"))->pushText(LANG("INTELLIGENCE_RULE"));
}

// Challenges left are checked before the item, so a player short of both is told about the
// challenges. Nothing is deducted here; the battle is entered with the week's stage, and this
// scene is named as the one to return to.
void IntelligenceScene::onBtnChallenge() {
    if (challenge_times() < 1) return helper::pop::message(LANG("INTELLIGENCE_TIMES_EMPTY"));
    if (state::item().getItemNum(kItem) <= 0) return helper::pop::message(LANG("INTELLIGENCE_ITEM_EMPTY"));
    helper::links::toBattle(
        pass_id(), {.return_scene = "IntelligenceScene", .list_type = LogicMsg_pb::BATTLE_LIST_TYPE_NIGHTMARE});
}

}  // namespace korvane
