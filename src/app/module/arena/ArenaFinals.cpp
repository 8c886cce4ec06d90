/*
 * Draws the tournament's last stages as named nodes on a scene it refers to but does not own. It
 * keeps no pointers to these nodes: each method finds its node again by name, so the names tie
 * showing, updating and dropping together. A pairing is rebuilt at each showing, while the
 * champion's panel is made once and then refreshed until dropped.
 */
#include "app/module/arena/ArenaFinals.h"

#include "app/comm/PicturePaths.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PlayerManager.h"
#include "engine/action/Actions.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kFigureFade = 0.2;
constexpr auto kVsNode = "VsNode";
constexpr auto kChampionNode = "ArenaChampion";

}  // namespace

// The node must be an image. With `fade` it starts out transparent and fades in, so repeated calls
// replay the fade.
void tournament::setFigure(Ref<Node> node, int hero_id, bool fade) {
    const auto image = node.as<Image>();
    image->texture(helper::logic::getHeroHalf(hero_id));
    if (fade) image->opacity(0).run(act::fadeIn(kFigureFade));
}

void ArenaFinals::showPairing(const tournament::Seats& pairing) {
    // The old node goes first, so two pairings never lie under the same name.
    dropPairing();
    const auto node = Layouts::loadJson(scene, "ArenaFinals.csb");
    // dropPairing finds the node by this name alone.
    node->name(kVsNode);
    const auto bet = state::player().flag_tour_guess();
    for (std::size_t side = 0; side < 2; ++side) {
        const auto i = side + 1;
        const tournament::Seat none;
        // A missing second seat becomes the default one with account id 0, and the side then shows
        // its `empty` picture in place of figure, name and plate.
        const auto& entry = side < pairing.size() ? pairing[side] : none;
        const bool present = entry.account_id() != 0;
        const auto half = node->child(fmt::format("half_{}", i));
        const auto name = node->child<Text>(fmt::format("title/name{}", i));
        half->visible(present);
        name->visible(present);
        node->child(fmt::format("title/plate{}", i))->visible(present);
        node->child(fmt::format("empty{}", i))->visible(!present);
        // An empty seat's id is 0, so without `present` a bet of 0 would mark it.
        node->child(fmt::format("quiz{}", i))->visible(present && bet == entry.account_id());
        if (!present) continue;
        tournament::setFigure(half, entry.hero_id(), true);
        name->text(entry.name());
        name->color(tournament::isOwn(entry) ? COLOR_GREEN : kWhite);
    }
}

void ArenaFinals::dropPairing() {
    scene.removeChild(kVsNode);
}

// Safe to repeat only in the sense that the panel is reused: the buttons keep the handlers from
// the call that made it. After dropChampion the next call builds a new panel with new handlers.
void ArenaFinals::showChampion(const tournament::Seat& champion, std::optional<std::int64_t> seconds_left,
                               std::function<void()> on_gift, std::function<void()> on_rank) {
    Ref<Node> panel = scene.child(kChampionNode);
    if (!panel) {
        panel = Layouts::loadJson("ArenaChampion.csb");
        panel->name(kChampionNode).anchor({0.5, 0}).pos({screenSize().width / 2, 0});
        scene.addChild(panel);
        panel->child<Widget>("btn_gift")->onTouch(ClickServices::commClickHandler(&scene, [on_gift](Ref<Widget>) {
            on_gift();
        }));
        panel->child<Widget>("btn_rank")->onTouch(ClickServices::commClickHandler(&scene, [on_rank](Ref<Widget>) {
            on_rank();
        }));
    }
    // Without a champion the figure, name, plate and gift button are hidden, but the ranking
    // button stays. The parts are switched both ways, so a later call with a champion brings them
    // back.
    const bool has = champion.account_id() != 0;
    panel->child("half")->visible(has);
    panel->child("name")->visible(has);
    panel->child("name_plate")->visible(has);
    panel->child("btn_gift")->visible(has);
    if (has) {
        tournament::setFigure(panel->child("half"), champion.hero_id(), true);
        const auto name = panel->child<Text>("name");
        name->text(champion.name());
        name->color(tournament::isOwn(champion) ? COLOR_GREEN : kWhite);
    }
    // An absent time leaves the clock's text as it was.
    if (seconds_left) showTimeLeft(*seconds_left);
}

void ArenaFinals::dropChampion() {
    scene.removeChild(kChampionNode);
}

void ArenaFinals::showTimeLeft(std::int64_t seconds) {
    // Does nothing when no champion's panel is up, so a ticking clock need not check first.
    if (const auto panel = scene.child(kChampionNode))
        panel->child<DigitStrip>("time_plate/time")->text(tournament::longClock(seconds));
}

// Call this only while the champion's panel is up, since the button is looked up through it.
Ref<Widget> ArenaFinals::giftButton() const {
    return scene.child(kChampionNode)->child<Widget>("btn_gift");
}

}  // namespace korvane
