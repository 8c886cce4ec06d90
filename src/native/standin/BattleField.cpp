/*
 * Draws a battle as a still picture: landscape and ground first, then the enemies on the right and
 * the squad on the left, facing each other. Each side is scaled to fit its half of the screen.
 */
#include "native/standin/BattleField.h"

#include "engine/animation/Armature.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace engine;

constexpr double kGround = 168;
/// From the middle of the screen to a side's first figure, and to the end of its room.
constexpr double kFront = 40;
constexpr double kRear = 470;
constexpr double kGap = 30;
constexpr double kLargestScale = 1.1;

void addLandscape(Node& scene, const std::string& terrain) {
    const auto name = fmt::format("map/story_{}.jpg", terrain);
    const auto land = scene.add<Sprite>(findPicture(name) ? name : "map/story_volcano.jpg");
    const auto screen = scene.size();
    // The larger ratio covers the screen in both directions; the smaller would leave a bare strip.
    land->pos(screen.center()).scale(std::max(screen.width / land->size().width, screen.height / land->size().height));
    scene.add<Sprite>("ui/battle/ground.png")->size(screen.width, kGround + 44).anchor(0, 0);
}

/// `facing` is 1 for the side on the left and -1 for the other.
Ref<Node> addSide(Node& scene, const std::vector<BattlePlan::Unit>& units, int facing) {
    const auto side = scene.add<Node>();
    double width = 0;
    for (const auto& unit : units) width += side->add<Armature>(unit.figure)->playIndex(0).size().width + kGap;
    // At least 1 in the divisor keeps a side without units from dividing by zero. A width of 860
    // gives 430 / 860 = 0.5.
    const double scale = std::min(kLargestScale, (kRear - kFront) / std::max(width, 1.0));

    // Centres the row in its room: 300 wide, it runs from 105 to 405, with 65 free at either end.
    double distance = (kFront + kRear - width * scale) / 2;
    auto unit = units.begin();
    for (const auto& figure : side->children()) {
        const double room = (figure->size().width + kGap) * scale;
        const double x = scene.size().width / 2 - facing * (distance + room / 2);
        figure->anchor(0.5, 0).scale(facing * scale, scale).pos(x, kGround);
        // Labels go to the scene and not to `side`, whose children have to stay figures only, in
        // step with `unit`.
        const auto label = scene.add<Text>(unit++->name);
        label->fontSize(16).align(Align::Center).size(room - 6, 44).pos(x, kGround - 30);
        distance += room;
    }
    return side;
}

}  // namespace

Ref<Node> drawBattleField(Node& scene, const BattlePlan& plan) {
    addLandscape(scene, plan.terrain);
    addSide(scene, plan.enemies, -1)->name("enemies");
    return addSide(scene, plan.squad, 1)->name("squad");
}

}  // namespace korvane
