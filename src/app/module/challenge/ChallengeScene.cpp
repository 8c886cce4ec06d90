/*
 * Builds a scrolling dock of activity rows and sends the player into the one tapped. The
 * constructor filters and sorts the rows, then judges each once into greyed, which keeps the order
 * of rows so that one place serves both. fillRow draws from that stored grey, while onRowTap
 * weighs it together with a fresh moment(). Shortly after onEnter, bringIntoView scrolls to the
 * tutorial step's row or else to position, which counts from 1 where places count from 0.
 */
#include "app/module/challenge/ChallengeScene.h"

#include "app/comm/ChallengeRules.h"
#include "app/component/TopBar.h"
#include "app/config/Colors.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/config/Module.h"
#include "app/face/FeatureGates.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kBarZ = 1000;
constexpr int kDockZ = 500;
constexpr double kFade = 0.3;
/// The arrows stand beside the dock's ends, clear of its rows, and bob inside the narrowest screen.
constexpr double kArrowSpread = 892;
constexpr double kViewDelay = 0.3;
constexpr double kSpotDelay = 0.6;
constexpr int kInView = 3;
/// The rows looked at for a tutorial step's own.
constexpr int kRowsScanned = 4;
constexpr double kIconScale = 0.6;

struct HubStep {
    int step;
    std::string_view scene;
    bool is_last;
};
// Each step names the scene whose row is lit for it, and is_last is handed on to the mask. The
// numbers must match those given to checkGuide in bringIntoView: a step listed only there would be
// treated as no step.
constexpr HubStep kSteps[] = {
    {137, "WorldBossScene", true}, {139, "RichmanScene", false}, {143, "ArenaScene", true},
    {122, "ExerciseScene", false}, {180, "IndianaScene", true},
};

// A scene named here must pass its feature gate before onRowTap goes on to entryRefusal; a scene
// without an entry gets nullopt and goes straight to that second test.
std::optional<Module> gateOf(std::string_view scene) {
    if (scene == "WorldBossScene") return Module::WORLD_BOSS;
    if (scene == "RichmanScene") return Module::RICHMAN;
    if (scene == "ArenaScene") return Module::BIG_ARENA;
    if (scene == "ExerciseScene") return Module::SPECIAL_BATTLE;
    if (scene == "IndianaScene") return Module::DOUBLE_BATTLE;
    return std::nullopt;
}

challenge::RowState stateOf(const ActivitiesRow& row) {
    return {row->scene(), row->player_lv(), row->everyday_time(), row->keep_time()};
}

// Each call is a new reading of the server's time in the runtime's zone. The constructor shares
// one reading among the rows, so they are judged at the same instant, and a tap takes another.
challenge::Moment moment() {
    const auto& player = state::player();
    const auto now = state::comm().serverTime();
    const auto local = runtime().zone.calendar(now);
    return {{local.tm_hour, local.tm_min}, player.level(), challenge::zoneAgeDays(now, player.flag_server_open_time())};
}

std::string amountPicture(cells::Abundance::Size size) {
    switch (size) {
        case cells::Abundance::Small: return "ui/font/bit.png";
        case cells::Abundance::Medium: return "ui/font/middle.png";
        case cells::Abundance::Large: return "ui/font/large.png";
    }
    // Reached only by a value outside the enumerators, which then shows the small picture.
    return "ui/font/bit.png";
}

std::string twoDigits(int value) {
    return fmt::format("{:02}", value);
}

}  // namespace

ChallengeScene::ChallengeScene(ChallengeArgs args) : position(args.position) {
    name("ChallengeScene");
    helper::logic::addMapSprite(this, "hero_bg.jpg");
    add<TopBar>(owned(this, [] {
        Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade, kFade});
    }))->zOrder(kBarZ);
    const auto root = Layouts::loadJson(*this, "Challenge.csb");
    const auto placeholder = root->child("list");
    const auto model = root->child<Widget>("row_model");
    // Taken out of the layout and given the group below, the model serves as the dock's pattern
    // instead of showing as a row itself.
    model->removeFromParent();
    const auto group = Layouts::loadJson("ChallengeRow.csb")->child<Widget>("group");
    group->removeFromParent();
    model->addChild(group);

    rows = csvAll<ActivitiesRow>();
    std::erase_if(
        rows, [](const ActivitiesRow& row) { return row->scene() == "IndianaScene" && !config().game.INDIANA_OPEN; });
    std::ranges::sort(rows, {}, [](const ActivitiesRow& row) { return row->id(); });
    const auto now = moment();
    for (std::size_t place = 0; place < rows.size(); ++place) {
        // isGreyed takes the row's number from 1. With no position given, the first row that is
        // not grey becomes it: greys of true, true, false give 3. If every row is grey, it stays
        // empty.
        greyed.push_back(challenge::isGreyed(stateOf(rows[place]), static_cast<int>(place) + 1, now));
        if (!greyed.back() && !position) position = static_cast<int>(place) + 1;
    }

    dock = make<Rows>(model, [this](Widget& cell, const ActivitiesRow& row, int place) { fillRow(cell, row, place); });
    dock->onItemTap([this](const ActivitiesRow& row, int place) { onRowTap(row, place); });
    dock->name("list").size(placeholder->size()).anchor(placeholder->anchor()).pos(placeholder->pos());
    dock->bounce(false);
    root->addChild(dock, kDockZ);
    placeholder->removeFromParent();
    const auto arrows = dock->makeArrows(kArrowSpread);
    arrows->name("page_arrow").pos(dock->pos());
    root->addChild(arrows, kDockZ);
    // Comes last because fillRow reads greyed, and a cell filled before that list was complete
    // would find no entry for its place.
    dock->records(rows);
}

void ChallengeScene::onEnter() {
    Layer::onEnter();
    runtime().scheduler.after(this, kViewDelay, [this] { bringIntoView(); });
}

void ChallengeScene::fillRow(Widget& cell, const ActivitiesRow& row, int place) {
    const auto group = cell.child("group");
    const auto picture = group->child<Image>("bg/img");
    picture->texture(row->icon());
    const auto title = group->child<Image>("bg/name");
    title->texture(fmt::format("ui/font/{}", row->title()));
    const auto description = group->child<Text>("bg/des");
    description->text(row->dec());
    const auto window = challenge::windowOf(row->everyday_time(), row->keep_time());
    group->child<Text>("bg/time")->text(LANG("CHALLENGE_TIME", {{"begin_hour", twoDigits(window.begin.hour)},
                                                                {"begin_min", twoDigits(window.begin.minute)},
                                                                {"end_hour", twoDigits(window.end.hour)},
                                                                {"end_min", twoDigits(window.end.minute)}}));
    const bool grey = checkedAt(greyed, place);
    const auto background = group->child<Image>("bg");
    // The greying leaves touch alone, since it is a tap on a grey row that tells the player why it
    // is closed.
    for (const Ref<Node>& node : {Ref<Node>(picture), Ref<Node>(background), Ref<Node>(title)}) {
        gray(node, grey, {.touch = false});
    }
    description->color(grey ? COLOR_GRAY : kWhite);
    group->child("bg/mask")->visible(grey);

    const auto list = group->child<ListView>("list_icon");
    // Makes the filling repeatable: a cell filled twice would otherwise show both sets of icons.
    list->removeAllItems();
    const auto& icons = row->icon_dec();
    for (const auto& [item_id, size] : icons) {
        const auto slot = list->pushItem<Widget>();
        const auto icon = helper::component::createItemIcon(item_id, {.tip = true});
        icon->scale(kIconScale).pos(slot->size().width / 2, slot->size().height / 2);
        slot->addChild(icon);
        const auto amount = slot->child<Image>("font");
        amount->texture(amountPicture(size));
        // The icon joins the slot after this picture and would cover it at an equal order.
        amount->zOrder(1);
    }
    list->size({challenge::rewardListWidth(static_cast<int>(icons.size())), list->size().height});
    helper::component::arrowBesideListView(list);
}

void ChallengeScene::onRowTap(const ActivitiesRow& row, int place) {
    const auto scene = row->scene();
    if (const auto gate = gateOf(scene); gate && !FeatureGates::isModuleOpen(*gate)) return;
    // The row keeps the grey of the moment the hub was made.
    if (const auto refusal = challenge::entryRefusal(stateOf(row), moment(), checkedAt(greyed, place))) {
        return helper::pop::message(LANG(*refusal));
    }
    Router::enterScene(scene, {Transition::Kind::CrossFade, kFade});
}

void ChallengeScene::bringIntoView() {
    auto& guide = state::guide();
    const auto step = guide.checkGuide({137, 139, 143, 122, 180});
    // No entry has the step 0, so being in no tutorial step ends in the plain scroll below.
    const auto hub_step = std::ranges::find(kSteps, step.value_or(0), &HubStep::step);
    if (hub_step == std::end(kSteps)) {
        // Three rows show at once, so places 0 to 2 need no scroll. Position 5 is place 4, and
        // scrolling to place 2 leaves it the last of the three.
        const int lowered = position.value_or(1) - 1;
        if (lowered > kInView - 1) dock->scrollToItem(lowered - (kInView - 1), 0);
        return;
    }
    const auto target = std::ranges::find(rows, hub_step->scene, [](const ActivitiesRow& row) { return row->scene(); });
    if (target == rows.end()) return;
    // One row to the right for each row before the step's own among the first four, which brings it to the front.
    const int place = static_cast<int>(target - rows.begin());
    // The scroll stops at kRowsScanned: place 2 scrolls to 2 and comes to the front, while place 5
    // scrolls to 4 and stands second.
    if (const int steps = std::min(place, kRowsScanned); steps > 0) dock->scrollToItem(steps, 0);
    const auto cell = dock->cellAt(place);
    if (cell) guide.makeMask(*this, cell, {.delay = kSpotDelay, .is_last = hub_step->is_last});
}

}  // namespace korvane
