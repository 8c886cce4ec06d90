/*
 * Puts three or four hens on the ground and lets each armature run its own cycle of movements. The
 * end of a pass leads to `henArmatureEvent`, which counts passes in the armature's state and picks
 * the next movement. A tap cuts in with a fright or a broken egg, and the cycle then returns to
 * standing.
 */
#include "app/module/main/city/life/MainCityHen.h"

#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/MusicHelper.h"

namespace korvane {
namespace {

constexpr auto kStand = "stand_090_01";
constexpr auto kEat = "stand_090_02";
constexpr auto kScared = "stand_090_03";
constexpr auto kSeeEgg = "stand_090_04";
constexpr auto kLayEgg = "attack_090_01";
constexpr auto kEggBreak = "attack_090_02";

/// The chance in 100 that a hen with the choice lays no egg.
constexpr int kNoEgg = 85;

struct Passes {
    int stand_num = 0;
    int eat_num = 0;
    int scared_num = 0;
};

/// Counts a pass, and starts again at the limit.
bool reaches(int& passes, int limit) {
    // With a limit of 6 the count runs 1, 2, 3, 4, 5, 0, and the sixth pass reports true.
    passes = (passes + 1) % limit;
    return passes == 0;
}

void play(Armature& body, std::string_view movement) {
    // The two egg movements play once; the rest loop until something replaces them.
    body.play(movement, movement != kLayEgg && movement != kEggBreak);
}

}  // namespace

MainCityHen::MainCityHen(const Ref<Node>& main_node, TapCallback click_callback)
    : CityLife(main_node), click_callback(std::move(click_callback)) {}

void MainCityHen::createHen() {
    panel_run->perform(handler(this, &MainCityHen::addHen), 0.1, {.count = draw(3, 4)});
}

void MainCityHen::addHen() {
    const auto body = helper::armature::createByName("muji", {henArmatureEvent});
    const auto hen = addFigure("hen", {body->size().width * 1.5, body->size().height});
    body->name("armature").anchor(0, 0).addTo(hen);
    hen->onTouch(handler(this, &MainCityHen::onHenClick)).scaleX(percentChance(50) ? -1 : 1);
    hen->pos(spotApart(hens, 250, [this] { return fixPos(100); }));
    objZorder(*hen);
    hens.push_back(hen);

    const auto* pastime = percentChance(50) ? kStand : kEat;
    // A new hen starts with an egg in 15 of 100 cases, and stands or eats in 42.5 each.
    play(*body, percentChance(kNoEgg) ? pastime : kLayEgg);
}

void MainCityHen::henArmatureEvent(Armature& body, MovementEvent event, const std::string& movement) {
    if (event == MovementEvent::Start) return;
    auto& passes = body.state<Passes>();
    // After laying, the hen loops `kSeeEgg`, for which no branch exists here, so it stays with its
    // egg until a tap.
    if (movement == kLayEgg) {
        play(body, kSeeEgg);
    } else if (movement == kStand && reaches(passes.stand_num, 6)) {
        play(body, percentChance(kNoEgg) ? kEat : kLayEgg);
    } else if (movement == kEggBreak || (movement == kScared && reaches(passes.scared_num, 2)) ||
               (movement == kEat && reaches(passes.eat_num, 2))) {
        play(body, kStand);
    }
}

void MainCityHen::onHenClick(const TouchEvent& event) {
    if (event.phase != TouchPhase::Began) return;
    const auto body = event.sender->child<Armature>("armature");
    const auto movement = body->movement();
    if (movement == kStand || movement == kEat) {
        helper::music::playSound("city_hen_scared");
        play(*body, kScared);
    } else if (movement == kLayEgg || movement == kSeeEgg) {
        helper::music::playSound("city_egg_break");
        play(*body, kEggBreak);
    }
    // Reported for each touch that begins, even when the hen's movement does not change.
    click_callback(event.sender);
}

}  // namespace korvane
