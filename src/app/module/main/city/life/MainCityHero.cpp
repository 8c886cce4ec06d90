/*
 * Brings the unlocked heroes out one at a time and lets them live on the ground. `heroCreate`
 * queues them, and a repeating timer calls `createNext`, which puts a hero either at its fixed
 * post or at a random spot. Those at a random spot stand, walk and fool about, driven by the
 * events of their armature. Heroes at a post may carry a bubble; a tap on it sends a request, and
 * the granted reply removes the bubble.
 */
#include "app/module/main/city/life/MainCityHero.h"

#include <algorithm>
#include <cmath>

#include "app/face/Click.h"
#include "app/global/HeroManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/HeroFigure.h"
#include "app/module/main/city/life/Finds.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Image.h"

namespace korvane {
namespace {

constexpr auto kNormalStance = "stand_090_01";
constexpr auto kFunnyStance = "stand_090_02";
constexpr auto kSpecialStance = "stand_090_03";
constexpr auto kWalk = "run_090_01";
constexpr auto kBubbleFrame = "#ui/main/city_point_pop_bg.png";

constexpr double kFirstDelay = 10;
constexpr double kInterval = 0.5;
// Distance per second: a goal 500 away takes 2.5 seconds.
constexpr double kWalkingSpeed = 200;
/// A hero whose post is this high in the middle layer has its natural size.
constexpr double kNaturalDepth = 125;

// Ties a hero's `pic` to its post, given in the middle layer's coordinates. A hero whose `pic` has
// no row here does not come out.
struct CityFigure {
    std::string_view pic;
    Vec2 post;
    bool mirrored_with_bubble = false;
};

constexpr CityFigure kFigures[] = {
    {"rook", {295, 112}},    {"brann", {1508, 152}, true}, {"volt", {1385, 152}},
    {"corvin", {1931, 155}}, {"recruit", {880, 280}},      {"vera", {1006, 154}},
    {"wren", {700, 158}},    {"ember", {1790, 155}},       {"iris", {1961, 155}},
};

// Kept in the figure's state. `stand_count` counts finished loops of standing, and at
// `next_stand_count` the hero does something else. It starts at 0 to 2, so the first change comes
// after three, two or one loops and the heroes do not move in step.
struct Walker {
    int mercenary_id = 0;
    int stand_count = 0;
    int next_stand_count = 3;
};

}  // namespace

MainCityHero::MainCityHero(const Ref<Node>& main_node) : CityLife(main_node) {}

std::deque<MainCityHero::Hero> MainCityHero::getHeroList() {
    std::deque<Hero> unlocked;
    for (const auto& hero : state::hero().getHeroList()) {
        if (hero->unlock() == 1) unlocked.push_back({hero->id(), hero->mercenary_id()});
    }
    return unlocked;
}

void MainCityHero::heroCreate() {
    indoors = getHeroList();
    bubbles_left = state::player().flag_city_point();
    const auto start = [this] {
        panel_run->perform(handler(this, &MainCityHero::createNext), kInterval, {.count = -1});
    };
    panel_run->perform(owned(this, start), kFirstDelay);
}

void MainCityHero::createNext() {
    // While the bubble's picture cannot be found nobody leaves the queue, and the next tick tries
    // again.
    if (indoors.empty() || !findPicture(kBubbleFrame)) return;
    const auto hero = indoors.front();
    // Taken out before the checks, so a hero that fails one is passed over and does not block
    // those behind it.
    indoors.pop_front();
    // The list was taken a while ago: a hero that has gone since, or whose record now names no row, stays indoors.
    const auto held = state::hero().getHero(hero.id);
    const auto row = held ? csv<MercenaryRow>(held->mercenary_id()) : MercenaryRow();
    if (!row) return;
    const auto* look = std::ranges::find(kFigures, row->pic(), &CityFigure::pic);
    if (look == std::end(kFigures)) return;

    const auto body = helper::armature::createHero(hero.id, {handler(this, &MainCityHero::heroArmatureEvent)});
    if (!body) return;
    const auto figure = addFigure(body->data().name, {row->resource_width(), row->resource_height()});
    body->anchor(0.1, 0).addTo(figure);

    // A random spot for now; `standAtPost` replaces it for a hero at its post.
    figure->pos(draw(0, panel_run->size().width), draw(0, panel_run->size().height));
    figure->state<Walker>() = {.mercenary_id = held->mercenary_id(), .stand_count = draw(0, 2)};
    // Walking changes the height, so the depth is brought up to date all the time.
    figure->perform([figure] { objZorder(*figure); }, 0.01, {.count = -1});
    heros.push_back(figure);

    const bool has_bubble = bubbles_left > 0;
    // Bubbles are given out at posts only, hence the higher chance while some are left. A hero
    // that misses its post leaves the bubble to a later one.
    const bool at_post = percentChance(has_bubble ? 80 : 20);
    body->play(at_post ? kSpecialStance : kNormalStance, true);
    if (!at_post) return;
    standAtPost(*figure, look->post, has_bubble && look->mirrored_with_bubble);
    if (has_bubble) giveBubble(figure);
}

void MainCityHero::standAtPost(Node& figure, Vec2 post, bool mirrored) const {
    // Higher posts are farther away: a height of 152 gives about 0.94, 280 about 0.79, and 112
    // slightly more than 1. A negative horizontal scale mirrors the hero.
    const double scale = std::pow(kNaturalDepth / post.y, 0.3);
    figure.pos(panel_run->toLocal(panel_middle->toWorld(post))).scale(mirrored ? -scale : scale, scale);
}

void MainCityHero::giveBubble(Ref<Widget> figure) {
    --bubbles_left;
    const auto onHeroClick = ClickServices::tintClickHandler(this, [this, id = figure->state<Walker>().mercenary_id] {
        find.send(city::findRequest(city::Find::Bubble, id), id);
    });
    // Hero and bubble share one handler, so a tap on either makes the claim.
    figure->onTouch(onHeroClick);

    const auto bob = [](double rise, double scale) {
        return act::spawn({act::moveBy(1, {0, rise}), act::scaleTo(1, scale)});
    };
    const auto pop = figure->add<Image>(kBubbleFrame);
    pop->onTouch(onHeroClick).name("pop").anchor(0.5, 0).pos(figure->size().at({0.5, 1}) + Vec2(0, 20)).scale(0.8);
    // The two halves cancel out, so the bubble returns to its height and size after each round.
    pop->run(act::forever(act::sequence({bob(10, 1), bob(-10, 0.8)})));
    pop->add<Sprite>(city::kDiamondFrame)->pos(pop->size().center() + Vec2(0, 3));
}

void MainCityHero::heroArmatureEvent(Armature& body, MovementEvent event, const std::string& movement) {
    // Reached when the funny stance, which plays once, has ended. A hero at its post loops
    // `kSpecialStance`, fails the next test and so stays there.
    if (event == MovementEvent::Complete) body.play(kNormalStance, true);
    if (event != MovementEvent::LoopComplete || movement != kNormalStance) return;

    auto& walker = body.parent()->state<Walker>();
    if (++walker.stand_count < walker.next_stand_count) return;
    walker.stand_count = 0;
    walker.next_stand_count = draw(1, 5);
    // In 85 of 100 cases it walks, otherwise it plays the funny stance.
    if (percentChance(85)) return walk(body);
    body.play(kFunnyStance, false);
}

void MainCityHero::walk(Ref<Armature> body) const {
    const auto figure = body->parent();
    const Vec2 goal(draw(0, panel_run->size().width), draw(0, panel_run->size().height));
    // As this loop is not the normal stance, its passes are not counted and no second walk begins
    // on the way.
    body->play(kWalk, true);
    figure->scaleX(goal.x > figure->px() ? 1 : -1);
    figure->run(act::sequence({act::moveTo((goal - figure->pos()).length() / kWalkingSpeed, goal),
                               act::call([body] { body->play(kNormalStance, true); })}));
}

void MainCityHero::onPointGetResp(const Base_pb::Int32IDValue& claim, int mercenary_id) {
    if (!city::acceptFind(city::Find::Bubble, claim)) return;
    const auto figure = std::ranges::find(heros, mercenary_id,
                                          [](const Ref<Node>& hero) { return hero->state<Walker>().mercenary_id; });
    // Without a matching figure there is no bubble to remove, though the player has already been
    // told of the find.
    if (figure == heros.end()) return;
    (*figure)->touchable(false);
    // The bobbing is stopped first, since it would go on moving and scaling the bubble against the
    // farewell.
    if (const auto pop = (*figure)->child("pop")) pop->touchable(false).stop().run(city::collectAction(0.2));
}

}  // namespace korvane
