/*
 * Fills the cells of the effects page, each with a small scene for one feature of the renderer or
 * the actions. setUpEffects() looks up a stage node for each name in its table and hands it to the
 * matching function, which adds nodes and, where the scene moves, starts endless actions on them.
 * The scenes share only the helpers and colours at the top, so their order does not matter.
 */
#include "engine/action/Actions.h"
#include "engine/demo/Pages.h"
#include "engine/render/Parallax.h"
#include "engine/render/RadialProgress.h"
#include "engine/render/Shapes.h"
#include "engine/render/StencilClip.h"

namespace engine::demo {
namespace {

constexpr Color kGold{255, 215, 90};
constexpr Color kGreen{146, 224, 92};
constexpr Color kBlue{108, 196, 245};

// The offset counts from the parent's centre, so the parent needs its size before the call.
Node& addPicture(Node& parent, std::string_view name, Vec2 offset = {}) {
    return parent.add<Sprite>(name)->pos(parent.size().center() + offset);
}

Action loop(std::vector<Action> steps) {
    return act::forever(act::sequence(std::move(steps)));
}

// The way back undoes the way out, so the node does not drift as the loop repeats.
Action sway(double seconds, Vec2 offset) {
    return loop({act::ease(act::moveBy(seconds, offset), easing::sineInOut),
                 act::ease(act::moveBy(seconds, -offset), easing::sineInOut)});
}

Action revolve(double seconds) {
    return act::forever(act::rotateBy(seconds, 360));
}

std::vector<Vec2> star(double radius) {
    std::vector<Vec2> corners;
    // Ten corners 36 degrees apart alternate between the full and half radius: star(32) puts them
    // at 32, 16, 32 and so on, which makes five points.
    for (int i = 0; i < 10; ++i) corners.push_back(Transform::rotation(36 * i).apply({0, i % 2 ? radius / 2 : radius}));
    return corners;
}

void showAdditive(Node& stage) {
    addPicture(stage, "ui/public/shine.png").scale(0.7).additive(true).run(revolve(12));
    addPicture(stage, "demo/icon_4.png");
    // Starts 60 left of the centre and swings 120, so it turns back 60 right of it.
    addPicture(stage, "ui/public/glow.png", {-60, 0}).additive(true).run(sway(1.5, {120, 0}));
}

void showGrey(Node& stage) {
    addPicture(stage, "demo/icon_5.png", {-42, 0});
    addPicture(stage, "demo/icon_5.png", {42, 0}).greyFilter(GreyFilter());
}

void showDial(Node& stage) {
    // The grey copy stays beneath as the track that the dial fills: 2.4 s from 0 to 100, then a
    // rest of 0.4 s.
    addPicture(stage, "demo/dial.png").color({70, 70, 70});
    const auto dial = stage.add<RadialProgress>("demo/dial.png");
    dial->pos(stage.size().center()).run(loop({act::progressFromTo(2.4, 0, 100), act::delay(0.4)}));
}

void showShapes(Node& stage) {
    stage.add<Shapes>()->polygon(star(32), kGold).outline(star(32), 2, kWhite).pos(42, 50);
    stage.add<Shapes>()
        ->circle({112, 50}, 24, 3, kBlue)
        .dot({112, 50}, 10, kBlue)
        .line({150, 22}, {174, 80}, 6, kGreen);
}

void showClip(Node& stage) {
    const auto window = stage.add<Node>();
    window->size(70, 70).anchor(kCenter).pos(stage.size().center()).clips(true).run(revolve(9));
    // Turns against the window at the same rate, so the picture stays upright while its clipped
    // edge revolves. The two durations must stay equal.
    addPicture(*window, "demo/land_1.jpg").scale(0.35).run(act::forever(act::rotateBy(9, -360)));
}

void showStencil(Node& stage) {
    const auto stencil = make<Shapes>();
    stencil->polygon(star(50), kWhite).pos(stage.size().center()).run(revolve(10));
    addPicture(stage.add<StencilClip>(stencil)->size(stage.size()), "demo/land_2.jpg").scale(0.35);
}

void showHole(Node& stage) {
    addPicture(stage, "demo/land_1.jpg").scale(0.35);
    const auto hole = make<Shapes>();
    hole->dot({45, 48}, 36, kWhite).run(sway(2, {100, 0}));
    stage.add<StencilClip>(hole)->inverted(true).add<Shapes>()->rect(Rect(stage.size()), kBlack.withAlpha(190));
}

void showParallax(Node& stage) {
    const auto world = stage.add<Parallax>();
    // The layers follow the node's place on the screen, so that is taken off their offsets.
    const auto add_layer = [&, origin = world->toWorld({})](Ref<Node> layer, double speed) {
        // The slower the layer, the more of the origin is added back: with origin.x at 200 it is
        // 180 for speed 0.1, 110 for 0.45 and 0 for 1.
        world->addLayer(layer, 0, {speed, 0}, {stage.size().width / 2 + origin.x * (1 - speed), origin.y + 50});
    };
    add_layer(make<Sprite>("demo/land_1.jpg")->anchor(0.5, 0.7).scale(0.5), 0.1);
    add_layer(make<Sprite>("demo/ridge_1.png")->anchor(0.5, 0.7), 0.45);
    add_layer(make<Sprite>("demo/ridge_2.png")->anchor(0.5, 0.65), 1);
    world->run(sway(4, {-170, 0}));
}

void showSpin(Node& stage) {
    addPicture(stage, "demo/icon_2.png", {-42, 0}).run(act::forever(act::spinBy(3, 360)));
    addPicture(stage, "demo/icon_6.png", {42, 0}).run(loop({act::delay(1.5), act::blink(1, 3)}));
}

void showEasings(Node& stage) {
    double y = 84;
    for (const auto& curve :
         std::vector<act::Easing>{easing::sineInOut, easing::backOut, easing::bounceOut, easing::elasticOut()}) {
        stage.add<Shapes>()->line({24, y}, {140, y}, 2, kWhite.withAlpha(60));
        stage.add<Shapes>()
            ->dot({24, y}, 8, kGold)
            .run(loop({act::ease(act::moveBy(1.6, {116, 0}), curve), act::delay(0.3), act::moveBy(0.4, {-116, 0})}));
        y -= 22;
    }
}

void showPaths(Node& stage) {
    // The last post repeats the first, so each round of the spline ends where the next begins.
    const std::vector<Vec2> posts{{24, 60}, {70, 86}, {120, 56}, {166, 84}, {100, 70}, {24, 60}};
    for (const auto& post : posts) stage.add<Shapes>()->dot(post, 3, kWhite.withAlpha(90));
    stage.add<Sprite>("ui/public/diamond_small.png")->pos(posts[0]).run(act::forever(act::splineTo(4, posts)));
    stage.add<Sprite>("ui/public/coin_small.png")
        ->pos(24, 20)
        .run(loop({act::jumpBy(2, {142, 0}, 24, 4), act::jumpBy(2, {-142, 0}, 24, 4)}));
}

void showCascade(Node& stage) {
    auto& group = stage.add<Node>()->size(stage.size()).cascadeOpacity(true).cascadeColor(true);
    for (int i = 0; i < 3; ++i)
        addPicture(group, fmt::format("demo/icon_{}.png", i + 1), {58 * (i - 1), 0}).scale(0.75);
    // Both the opacity and the colour are back at full by the end, so a round of 3.5 s joins the
    // next without a jump.
    group.run(loop({act::fadeTo(1.5, 60), act::fadeIn(0.5), act::tintTo(1, {255, 90, 90}), act::tintTo(0.5, kWhite)}));
}

}  // namespace

void setUpEffects(Ref<Node> page, Report) {
    const std::pair<std::string, void (*)(Node&)> cells[] = {
        {"additive", showAdditive}, {"grey", showGrey},       {"dial", showDial},  {"shapes", showShapes},
        {"clip", showClip},         {"stencil", showStencil}, {"hole", showHole},  {"parallax", showParallax},
        {"spin", showSpin},         {"easing", showEasings},  {"path", showPaths}, {"cascade", showCascade}};
    // The names are paths in the page's layout, so renaming a cell there means renaming it here.
    for (const auto& [name, show] : cells) show(*page->child(name + "/stage"));
}

}  // namespace engine::demo
