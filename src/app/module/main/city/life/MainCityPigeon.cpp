/*
 * Fills the city with pigeons: some cross the sky again and again, others stand on the ground and
 * jump away from heroes and fingers. createPigeon makes both kinds one after another, and every
 * pigeon then carries its own endless timer. A flying one keeps its speed and side in a Flight
 * state on the node, which startFlight reads and redraws for each crossing. A standing one is busy
 * while an action with the jump tag runs on it, and both the timer and the touch handler look at
 * that before they start a jump.
 */
#include "app/module/main/city/life/MainCityPigeon.h"

#include <algorithm>
#include <cmath>

#include "app/helper/ui/AnimationHelper.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"

namespace korvane {
namespace {

constexpr auto kFlying = "city_pigeon_fly";
constexpr auto kStanding = "city_pigeon_stand";
constexpr int kFlightTag = 111;
constexpr int kJumpTag = 112;
constexpr double kLeftmostSpot = 200;
constexpr double kJumpSpeed = 300;
/// A hero within this distance, and nearly level with the pigeon, startles it.
constexpr double kStartleDistance = 80;
constexpr double kStartleHeight = 30;
constexpr double kSafeDistance = 200;

struct Flight {
    double speed = 400;
    bool from_left = true;
};

// Only the sign of the scale changes, so a distant pigeon keeps its smaller size and a repeated
// call does not flip it back.
void face(Node& pigeon, bool right) {
    pigeon.scaleX(std::abs(pigeon.scaleX()) * (right ? 1 : -1));
}

}  // namespace

MainCityPigeon::MainCityPigeon(const Ref<Node>& main_node, TapCallback click_callback, HeroFinder get_heros)
    : CityLife(main_node),
      panel_background(panel_middle->parent()->child("panel_background")),
      click_callback(std::move(click_callback)),
      get_heros(std::move(get_heros)) {}

void MainCityPigeon::createPigeon() {
    panel_run->perform(handler(this, &MainCityPigeon::createFlying), 0.05, {.count = draw(4, 7)});
    panel_run->perform(handler(this, &MainCityPigeon::createStanding), 0.1, {.count = draw(3, 5)});
}

void MainCityPigeon::createFlying() {
    const auto pigeon = helper::animation::createByName(kFlying);
    const bool distant = percentChance(50);
    if (distant) {
        pigeon->scale(draw(5, 8) / 10.0).opacity(draw(180, 200));
        // Has to be set before startFlight, which draws the pace from it.
        pigeon->state<Flight>().speed = 300;
    }
    pigeon->addTo(distant ? panel_background : panel_middle);
    pigeon->state<engine::DeliberateOverlap>() = {.reason = "a pigeon flies across the city", .passing = true};
    startFlight(*pigeon);

    const auto turn_round = [this, pigeon] {
        const auto sky = panel_middle->size();
        // Only the far side ends a crossing. The start already lies up to 300 beyond the near
        // side, so testing that as well would restart the flight at once.
        const bool across = pigeon->state<Flight>().from_left ? pigeon->px() > sky.width : pigeon->px() < 0;
        if (across || pigeon->py() > sky.height) startFlight(*pigeon);
    };
    pigeon->perform(owned(this, turn_round), 0.1, {.count = -1});
}

void MainCityPigeon::startFlight(Node& pigeon) const {
    const auto sky = panel_middle->size();
    auto& flight = pigeon.state<Flight>();
    flight.from_left = percentChance(50);
    const Vec2 start(flight.from_left ? draw(-300, 0) : draw(sky.width, sky.width + 300),
                     draw(sky.height / 2, sky.height - 50));
    // The way is 800 longer than the sky is wide, so even the furthest start ends beyond the far
    // side. With a sky 2000 wide, a start at -300 ends at 2500, and the timer sees the pigeon
    // across before the move runs out.
    const Vec2 way((sky.width + 800) * (flight.from_left ? 1 : -1), draw(-200, 200));
    face(pigeon, flight.from_left);
    pigeon.stop(kFlightTag).pos(start);
    pigeon.run(act::moveBy(way.length() / draw(flight.speed - 20, flight.speed + 20), way), kFlightTag);
}

void MainCityPigeon::createStanding() {
    const auto pigeon = addFigure("pigeon", {});
    showPicture(*pigeon, kStanding);
    face(*pigeon, percentChance(50));
    pigeon->onTouch(handler(this, &MainCityPigeon::onPigeonClick)).pos(fixPos(kLeftmostSpot));
    objZorder(*pigeon);
    pigeon->perform(owned(this, [this, pigeon] { checkJump(*pigeon); }), 0.05, {.count = -1});
}

// Swaps the picture inside the figure, which itself stays and so keeps its place, mirroring, touch
// handler and running actions.
void MainCityPigeon::showPicture(Node& pigeon, std::string_view animation) {
    const auto picture = helper::animation::createByName(animation);
    pigeon.removeAllChildren();
    pigeon.size(picture->size());
    picture->pos(pigeon.size().center()).addTo(pigeon);
}

void MainCityPigeon::checkJump(Node& pigeon) const {
    objZorder(pigeon);
    const auto startles = [&](const Ref<Node>& hero) {
        const auto gap = hero->pos() - pigeon.pos();
        // Both limits count: a hero 70 to the side and 35 higher is about 78 away, yet does not
        // startle it.
        return gap.length() < kStartleDistance && std::abs(gap.y) < kStartleHeight;
    };
    if (!pigeon.acting(kJumpTag) && std::ranges::any_of(get_heros(), startles)) doJump(pigeon);
}

void MainCityPigeon::doJump(Node& pigeon) const {
    constexpr int kTries = 100;
    const auto heros = get_heros();
    // If every try lands near a hero, the pigeon stays where it is, and the next check may try
    // again.
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const auto spot = fixPos(kLeftmostSpot);
        const auto near = [&](const Ref<Node>& hero) { return (hero->pos() - spot).length() < kSafeDistance; };
        if (std::ranges::any_of(heros, near)) continue;

        const double distance = (spot - pigeon.pos()).length();
        showPicture(pigeon, kFlying);
        face(pigeon, spot.x > pigeon.px());
        const auto land = act::call([](Node& landed) { showPicture(landed, kStanding); });
        // The time and height grow with the distance: 600 away takes 2 seconds and rises 200. The
        // landing belongs to the tagged sequence, so the standing picture is back before another
        // jump can start.
        pigeon.run(act::sequence({act::jumpTo(distance / kJumpSpeed, spot, distance / 3, 1), land}), kJumpTag);
        return;
    }
}

void MainCityPigeon::onPigeonClick(const TouchEvent& event) {
    if (event.phase != TouchPhase::Began || event.sender->acting(kJumpTag)) return;
    doJump(*event.sender);
    click_callback(event.sender);
}

}  // namespace korvane
