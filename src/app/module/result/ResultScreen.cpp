/*
 * Supplies what the result pop-ups share: loading the layout, wiring the OK button to the exit,
 * entrances, victory effects and reward lists. Entrances and effects queue actions on nodes and
 * return at once, so their order on screen comes from delays and not from the order of calls.
 * `addIcons` puts icons into list slots and returns them, and `slideIn` animates those same nodes.
 */
#include "app/module/result/ResultScreen.h"

#include <algorithm>

#include "app/comm/Bounds.h"
#include "app/config/Config.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/LogicEffects.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "engine/action/Actions.h"
#include "native/BattleEngine.h"

namespace korvane {
namespace {

// An id without an item row gets no light.
bool deservesLight(int item_id) {
    using namespace ConfigMsg_pb;
    constexpr int kLitTypes[] = {ITEM_TYPE_EQUIP, ITEM_TYPE_GUN_PIECE, ITEM_TYPE_GUN, ITEM_TYPE_CARRIER,
                                 ITEM_TYPE_CARRIER_PIECE};
    const auto item = csv<ItemRow>(item_id);
    return item && std::ranges::count(kLitTypes, item->item_type()) > 0;
}

}  // namespace

ResultScreen::ResultScreen(std::string_view layout) : main_node(Layouts::loadJson(*this, layout)) {
    get<Widget>("btn_ok")->onTouch(ClickServices::commClickHandler(this, &ResultScreen::onBtnOK));
}

void ResultScreen::onBtnOK() {
    battleEngine().cpp_ExitScene();
}

// The destination is named first, because the exit call takes none of its own.
void ResultScreen::backToScene(std::string_view name) {
    battleEngine().cpp_BackToWhere(name);
    battleEngine().cpp_ExitScene();
}

void ResultScreen::setText(Ref<Node> label, std::string text) {
    if (!label.as<Text>()) fail("{} is no label", label->path());
    label.as<Text>()->text(std::move(text));
}

void ResultScreen::showStageName(std::string_view label, int pass_id) {
    if (const auto stage = csv<EnemyTeamRow>(pass_id)) setText(get(label), std::string(stage->name()));
}

void ResultScreen::dropIn() {
    constexpr Vec2 kHeight{0, 800};
    // The node is lifted by 800 while hidden, shown there and lowered by the same amount, so it
    // ends where the layout put it.
    main_node->hide().run(act::sequence(
        {act::moveBy(0.01, kHeight), act::show(), act::ease(act::moveBy(0.5, -kHeight), easing::backOut)}));
}

void ResultScreen::celebrate() {
    shine();
    helper::particle::create("particle/ui/win_fire1")->pos(0, 0).addTo(main_node);
    helper::particle::create("particle/ui/win_fire2")->pos(main_node->size().width, 0).addTo(main_node);
}

void ResultScreen::launchFireworks() {
    constexpr int kBursts = 8;
    shine();
    perform([this] { helper::logic::playWinFireworks(this, kBursts); }, 1);
}

// Each call adds another endless rotation, and `celebrate` and `launchFireworks` already make one,
// so use just one of the three per screen.
void ResultScreen::shine() {
    get("img_light")->show().run(act::forever(act::rotateBy(1, 15)));
}

void ResultScreen::showOkAfter(double seconds) {
    get("btn_ok")->hide().run(act::sequence({act::delay(seconds), act::show()}));
}

Ref<Node> ResultScreen::addIcon(Ref<ListView> list, int item_id, std::int64_t count, const IconLook& look) {
    constexpr Size kRoomForName{20, 56};
    ItemIconOptions options{.count = count, .tip = true};
    if (look.light && deservesLight(item_id)) options.light = ItemIconOptions::Light::Normal;
    if (look.name) options.name_size = 20;
    const auto icon = helper::component::createItemIcon(item_id, options);
    // An icon of 100 by 100 at scale 0.8 takes a cell of 80 by 80. With a name the slot becomes
    // 100 by 136 and the icon's centre lies at (50, 96), which leaves the lower 56 for the name.
    const Size cell(icon->size().width * look.scale, icon->size().height * look.scale);
    const Size room = look.name ? Size(cell.width + kRoomForName.width, cell.height + kRoomForName.height) : cell;

    // The icon moves within a slot, where the list does not put it back.
    const auto slot = make<Widget>();
    list->pushItem(slot->size(room));
    return icon->scale(look.scale).pos(room.width / 2, room.height - cell.height / 2).addTo(slot);
}

std::vector<Ref<Node>> ResultScreen::addIcons(Ref<ListView> list, const Rewards& rewards, const IconLook& look) {
    std::vector<Ref<Node>> icons;
    for (const auto& entry : rewards.list()) icons.push_back(addIcon(list, entry.type_id(), entry.num(), look));
    return icons;
}

void ResultScreen::slideIn(const std::vector<Ref<Node>>& icons, const Slide& slide) {
    const Vec2 run_up(slide.distance, 0);
    double delay = 0.5 + slide.first_delay;
    for (std::size_t index = 0; index < icons.size(); ++index) {
        // The zero-time move happens while the icon is hidden, and the eased move takes back the
        // same distance, so the icon ends in the middle of its slot.
        icons[index]->hide().run(act::sequence({act::delay(delay), act::moveBy(0, run_up), act::show(),
                                                act::ease(act::moveBy(1, -run_up), easing::backIn)}));
        // With the default slide the first icon starts at 1.5 seconds, the second at 1.65 and the
        // tenth at 2.85; later ones also start at 2.85.
        if (index + 1 < static_cast<std::size_t>(kMostSlidingIcons)) delay += slide.interval;
    }
}

// Two levels and 40 percent give two fills from 1 to 100 and one from 1 to 40, a second each.
// Without levels only the last fill runs; without a percentage the bar stays at the end of the
// last full one.
void ResultScreen::fillLevelBar(Ref<Bar> bar, double delay, std::int64_t levels, std::optional<double> percent) {
    if (!ISLEFT()) bar->from(Bar::From::Right);
    std::vector steps{act::delay(delay)};
    if (levels > 0) steps.push_back(act::repeat(act::progressFromTo(1, 1, 100), clampToInt(levels)));
    if (percent) steps.push_back(act::progressFromTo(1, 1, *percent));
    bar->run(act::sequence(std::move(steps)));
}

}  // namespace korvane
