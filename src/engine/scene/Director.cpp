/*
 * Moves scenes through `pending`, `current` and `leaving`: `replaceScene` only fills the first,
 * and `step` does the change at the start of a frame. Nodes without a parent or keeper wait in
 * `orphans` until `collectOrphans` deletes them, so none dies there while actions are still
 * advancing.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/action/RunningAction.h"
#include "engine/base/Runtime.h"
#include "engine/render/PictureCache.h"
#include "engine/text/LabelCache.h"

namespace engine {
namespace {

Director* instance = nullptr;

}  // namespace

Director::Director(Size screen) : screen(screen) {
    // Thrown before `instance` is set, so the existing director stays in place.
    if (instance) fail("a director exists already");
    instance = this;
}

Director::~Director() {
    // Nodes may use the services as they die, and services may keep nodes.
    clear();
    services.clear();
    collectOrphans();
    // Comes last, so that `director()` still answers while nodes and services end.
    instance = nullptr;
}

void Director::clear() {
    for (auto* root : {&leaving, &current, &overlay_node, &pending}) retire(*root);
    collectOrphans();
    // The callbacks of the dead may have kept further nodes.
    actions.clear();
    runtime().scheduler.dropEnded();
    collectOrphans();
}

void Director::replaceScene(Ref<Node> next, Transition how) {
    if (next->parent() || next->onStage()) fail("{} is in use and cannot become the scene", next->path());
    // Asking for the same node again keeps it and changes only the transition.
    if (pending != next) retire(pending);
    pending = next;
    pending_transition = how;
}

void Director::overlay(Ref<Node> node) {
    retire(overlay_node);
    overlay_node = node;
    if (node) node->enter();
}

void Director::step(double seconds) {
    // A newly pending scene cuts a running transition short. Otherwise, with 0.5 seconds and steps
    // of 0.2, it ends in the third step after the one that began it.
    if (leaving && (pending || (transition_elapsed += seconds) >= transition.seconds)) endSceneChange();
    if (pending) beginSceneChange();
    runtime().scheduler.update(seconds);
    advanceActions(seconds);
    collectOrphans();
}

void Director::beginSceneChange() {
    input.cancel();
    // Emptied first, so that a scene asked for while this one enters stays pending for the next
    // frame.
    const auto next = std::exchange(pending, {});
    transition = pending_transition;
    transition_elapsed = 0;
    if (transition.kind == Transition::Kind::None || transition.seconds <= 0) {
        if (current) current->exit();
        retire(current);
    }
    // Without a transition `current` is empty by now, so `leaving` is too and the new scene's
    // transition ends at once below.
    leaving = std::exchange(current, next);
    entering = true;
    next->enter();
    entering = false;
    if (!leaving) next->endTransition();
}

void Director::endSceneChange() {
    retire(leaving);
    current->endTransition();
}

void Director::retire(Kept<Node>& root) {
    // The root is empty before the node's handlers run, while the local handle still holds the
    // node.
    if (const auto node = std::exchange(root, {})) {
        node->exit();
        node->cleanup();
    }
}

void Director::advanceActions(double seconds) {
    // Actions that start meanwhile lie beyond this count and wait for the next frame. Each action, and then its node,
    // is asked of the memory a few turns ahead (see `Node::prefetch`).
    constexpr std::size_t kActionsAhead = 8;
    constexpr std::size_t kNodesAhead = 4;
    const std::size_t count = actions.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kActionsAhead < count) __builtin_prefetch(actions[i + kActionsAhead].get());
        // By its turn, an action's object was asked for eight turns before and its node four.
        if (i + kNodesAhead < count) actions[i + kNodesAhead]->prefetchNode();
        actions[i]->advance(seconds);
    }
    // Finished actions go only now, as erasing within the loop would shift the indices.
    std::erase_if(actions, [](const auto& action) { return !action->active(); });
}

void Director::collectOrphans() {
    // A node's death orphans its children, which join the list.
    while (!orphans.empty()) {
        // Takes the whole list out, because deleting a node may add to `orphans` during the loop.
        for (const auto& node : std::exchange(orphans, {})) {
            if (node && !node->parent_node && node->keepers == 0) delete node.get();
        }
    }
}

void Director::draw(Canvas& canvas) {
    service<LabelCache>().beginFrame();
    trimSheets();
    const auto drawing = [&canvas](Node& root) {
        return [&canvas, &root](const Transform& outer) { drawRoot(canvas, root, outer); };
    };
    if (leaving) {
        // `leaving` is set only for transitions longer than zero, so the division holds: 0.1 of
        // 0.5 seconds gives 0.2.
        transition.draw(canvas, screen, transition_elapsed / transition.seconds, drawing(*leaving), drawing(*current));
    } else if (current) {
        drawRoot(canvas, *current, {});
    }
    if (overlay_node) drawRoot(canvas, *overlay_node, {});
}

void Director::drawRoot(Canvas& canvas, Node& root, const Transform& outer) {
    for (auto* layer : root.layers()) {
        const auto* parent = layer->parent_node;
        // A layer may lie deep in the tree, so its parent's place on the screen is applied here;
        // the root has none.
        layer->render(canvas, parent ? outer * parent->toScreen() : outer, layer->inheritedColor());
    }
}

std::vector<Ref<Node>> Director::touchOrder() const {
    std::vector<Ref<Node>> nodes;
    if (changingScene() || pending) return nodes;
    for (auto* root : {current.get(), overlay_node.get()}) {
        if (!root) continue;
        for (auto* layer : root->layers()) layer->collectTouchable(nodes);
    }
    // The overlay was collected last, so reversing puts it in front of the scene.
    std::ranges::reverse(nodes);
    return nodes;
}

Director& director() {
    if (!instance) fail("there is no director");
    return *instance;
}

}  // namespace engine
