/*
 * Keeps the scene tree in order and takes nodes through their lives on it. Parent and child links
 * are plain pointers that own nothing: a node left without a parent is put on the director's list
 * of orphans. Adding goes through attach, which links first and enters the stage afterwards;
 * leaving goes through detach, which exits first and unlinks afterwards, so handlers see the
 * parent in both. Handlers may change the tree as they run, so the walks that call them go over
 * copies and check parents again.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/action/RunningAction.h"
#include "engine/base/Runtime.h"
#include "engine/base/Strings.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Keeps what follows the last colon: "engine::Node" gives "Node". Without a colon, rfind returns
// npos, and adding 1 wraps to 0, so the whole name stays.
std::string shortName(const std::type_info& type) {
    const auto name = demangle(type.name());
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

Node::Node() = default;

// The copy starts off stage, without parent, children, actions or holds. It takes over the global
// z-order, so it must be counted as lifted here, because its destructor will count it out.
Node::Node(const Node& other) : Object(), props(other.props) {
    states.copyFrom(other.states);
    if (props.global_z != 0) ++director().lifted_nodes;
}

Node::~Node() {
    if (!props.name.empty()) epitaph("node \"" + props.name + "\" was used after its end");
    if (props.global_z != 0) --director().lifted_nodes;
    for (const auto& action : actions) action->stop();
    // Only a node whose constructor threw can still have a parent.
    unlink();
    for (auto* child : child_nodes) {
        // The link is cleared first because orphan does nothing for a node that has a parent.
        // Children are not deleted here, so one that is held elsewhere outlives its parent.
        child->parent_node = nullptr;
        child->orphan();
    }
}

// Holds are counted: after two holds and one release the node is still held. A release too many is
// ignored, so the count cannot fall below 0.
Node& Node::hold(bool on) {
    if (on) {
        ++hold_count;
    } else if (hold_count > 0) {
        --hold_count;
    }
    return *this;
}

std::string Node::path() const {
    const auto own = name().empty() ? "<" + className() + ">" : name();
    return parent_node ? parent_node->path() + "/" + own : own;
}

std::string Node::className() const {
    return shortName(typeid(*this));
}

Node& Node::size(Size size) {
    // The new size is stored before the comparison, so onResize already sees it, and setting an
    // equal size calls nothing.
    if (std::exchange(props.size, size) != size) onResize();
    return *this;
}

Node& Node::zOrder(int z) {
    props.z_order = z;
    if (parent_node) {
        std::erase(parent_node->child_nodes, this);
        parent_node->insertInOrder(*this);
    }
    return *this;
}

Node& Node::globalZOrder(int z) {
    // Counts only changes between zero and non-zero: 0 to 5 adds 1, 5 to 7 adds nothing, 5 to 0
    // takes 1 away. The drawing code skips its search for lifted nodes while the count is 0.
    director().lifted_nodes += (z != 0) - (props.global_z != 0);
    return assign(props.global_z, z);
}

bool Node::showing() const {
    return on_stage && visible() && (!parent_node || parent_node->showing());
}

std::vector<Ref<Node>> Node::children() const {
    return container().ownChildren();
}

std::vector<Ref<Node>> Node::ownChildren() const {
    return {child_nodes.begin(), child_nodes.end()};
}

// Each step searches only the direct children of the current container, so a path never mentions
// inner containers. Among equal names the first in drawing order wins.
Ref<Node> Node::findChild(std::string_view path) const {
    const Node* holder = this;
    Node* found = nullptr;
    for (const auto step : split(path, '/')) {
        const auto& candidates = holder->container().child_nodes;
        const auto match = std::ranges::find_if(candidates, [&](const Node* node) { return node->name() == step; });
        if (match == candidates.end()) {
            return Ref<Node>::absent(fmt::format("no node \"{}\" under {}", path, this->path()));
        }
        holder = found = *match;
    }
    return found;
}

void Node::failWrongClass(const std::type_info& wanted) const {
    fail("{} is a {}, not a {}", path(), className(), shortName(wanted));
}

Ref<Node> Node::childByTag(int tag) const {
    for (auto* child : container().child_nodes) {
        if (child->tag() == tag) return child;
    }
    return Ref<Node>::absent(fmt::format("no node with the tag {} under {}", tag, path()));
}

// The child may hang on the inner container, but the change is reported to this node, which stands
// for it.
Node& Node::addChild(Ref<Node> child) {
    container().attach(*child);
    onChildrenChanged();
    return *this;
}

Node& Node::addChild(Ref<Node> child, int z) {
    child->zOrder(z);
    return addChild(std::move(child));
}

Node& Node::addTo(Ref<Node> parent) {
    parent->addChild(this);
    return *this;
}

Node& Node::addTo(Ref<Node> parent, int z) {
    parent->addChild(this, z);
    return *this;
}

void Node::holdChildrenIn(Ref<Node> inner) {
    attach(*inner);
    inner_container = std::move(inner);
}

void Node::attach(Node& child) {
    // The walk starts at this node, so adding a node to itself fails too. It comes before any
    // detaching, so a refused child stays where it was.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_node) {
        if (ancestor == &child) fail("{} cannot become its own descendant", child.path());
    }
    // An exit handler may give the child yet another parent.
    while (child.parent_node) child.detach();
    child.parent_node = this;
    insertInOrder(child);
    // Off stage, linking is enough: the child enters later, together with this node.
    if (!on_stage) return;
    child.enter();
    if (!director().changingScene()) child.endTransition();
}

void Node::insertInOrder(Node& child) {
    const auto z_of = [](const Node* node) { return node->zOrder(); };
    // Upper bound finds the place after all equals: a new 0 among 0, 0, 1 goes between the second
    // 0 and the 1.
    child_nodes.insert(std::ranges::upper_bound(child_nodes, child.zOrder(), {}, z_of), &child);
}

void Node::removeFromParent() {
    if (!parent_node) return;
    detach();
    // A parent at this point means that an exit handler moved the node. Cleaning up would then
    // stop its actions in its new home.
    if (!parent_node) cleanup();
}

void Node::removeChild(std::string_view path) {
    if (const auto found = findChild(path)) found->removeFromParent();
}

void Node::removeAllChildren() {
    for (const auto& child : children()) {
        // Removing an earlier child may have run handlers that took this one away or moved it.
        if (child->parent_node == &container()) child->removeFromParent();
    }
}

void Node::detach() {
    Node* const former = parent_node;
    // Exits while still linked. If a handler moves the node, the nested detach finds it off stage
    // already, so its exit returns at once.
    exit();
    // An exit handler may have moved the node already.
    if (parent_node != former) return;
    unlink();
    orphan();
    Node* const holder = former->parent_node;
    (holder && holder->inner_container.get() == former ? holder : former)->onChildrenChanged();
}

void Node::unlink() {
    if (parent_node) std::erase(std::exchange(parent_node, nullptr)->child_nodes, this);
}

void Node::orphan() {
    if (!parent_node) director().orphans.emplace_back(this);
}

// A node that cannot be copied is dropped with its whole subtree. Only the container's children
// are walked, so what is pinned beside an inner container is not cloned here.
Ref<Node> Node::cloneTree() const {
    const auto twin = copy();
    if (!twin) return nullptr;
    for (const auto* child : container().child_nodes) {
        if (const auto child_twin = child->cloneTree()) twin->addChild(child_twin);
    }
    return twin;
}

void Node::enter() {
    if (on_stage) return;
    // Set before the children enter, so that a child added by a handler meanwhile enters through
    // attach; a second enter does nothing.
    on_stage = true;
    rest(false);
    syncUpdateTimer();
    for (const auto& child : ownChildren()) {
        // A child's handler may have taken this node off stage or moved a sibling, so both are
        // checked for each child.
        if (on_stage && child->parent_node == this) child->enter();
    }
    if (on_stage) notify(NodeEvent::Enter, &Node::onEnter);
}

void Node::endTransition() {
    for (const auto& child : ownChildren()) child->endTransition();
    if (on_stage) notify(NodeEvent::TransitionEnd, &Node::onTransitionEnd);
}

// Leaves the actions alone, which is how a node keeps them when it moves to another parent;
// cleanup ends them.
void Node::exit() {
    if (!on_stage) return;
    on_stage = false;
    syncUpdateTimer();
    for (const auto& child : ownChildren()) {
        if (child->parent_node == this) child->exit();
    }
    notify(NodeEvent::Exit, &Node::onExit);
}

void Node::cleanup() {
    // The list is emptied before the first stop, so the loop walks its own copy, whatever stopping
    // does to the node.
    for (const auto& action : std::exchange(actions, {})) action->stop();
    for (const auto& child : ownChildren()) {
        if (child->parent_node == this) child->cleanup();
    }
    notify(NodeEvent::Cleanup, &Node::onCleanup);
    rest(true);
}

void Node::notify(NodeEvent event, void (Node::*hook)()) {
    guarded([&] { (this->*hook)(); });
    // Looks the signal up without making one, so nodes that nobody observes do not gain a state.
    if (const auto* observers = findState<Signal<NodeEvent>>()) observers->emit(event);
}

void Node::updates(bool on) {
    props.updates = on;
    syncUpdateTimer();
}

// Can be called at any time: it brings the timer in line with the two flags and leaves a running
// one as it is.
void Node::syncUpdateTimer() {
    if (!props.updates || !on_stage) {
        update_timer.cancel();
    } else if (!update_timer.active()) {
        update_timer = runtime().scheduler.eachFrame(this, [this](double seconds) { update(seconds); });
    }
}

Node& Node::run(Action action, std::optional<int> tag) {
    // Stopping leaves an action in the list, so ended ones are cleared out here.
    std::erase_if(actions, [](const auto& running) { return !running->active(); });
    actions.push_back(std::make_shared<RunningAction>(*this, std::move(action), tag));
    director().actions.push_back(actions.back());
    return *this;
}

Node& Node::stop() {
    for (const auto& action : actions) {
        // An action without a tag differs from every number, so it is stopped here, but stop(tag)
        // never matches it.
        if (action->tag != kPersistentActionTag) action->stop();
    }
    return *this;
}

Node& Node::stop(int tag) {
    for (const auto& action : actions) {
        if (action->tag == tag) action->stop();
    }
    return *this;
}

bool Node::acting(std::optional<int> tag) const {
    return std::ranges::any_of(actions,
                               [&](const auto& action) { return action->active() && (!tag || action->tag == tag); });
}

Node& Node::perform(std::function<void()> callback, double delay, PerformOptions options) {
    // Without a delay the options are ignored, even a negative count.
    if (delay <= 0) {
        callback();
        return *this;
    }
    std::vector steps{act::delay(delay), act::call(std::move(callback))};
    if (options.call_first) std::ranges::reverse(steps);
    const auto round = act::sequence(std::move(steps));
    // A count of 0 is raised to 1. A count of 3 with a delay of 2 calls after 2, 4 and 6 seconds,
    // or at 0, 2 and 4 with call_first.
    return run(options.count < 0 ? act::forever(round) : act::repeat(round, std::max(options.count, 1)), options.tag);
}

}  // namespace engine
