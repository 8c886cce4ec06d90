#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Signal.h"
#include "engine/base/TypeMap.h"
#include "engine/input/Touch.h"
#include "engine/render/Canvas.h"

namespace engine {

class Node;
class RunningAction;
struct TextInput;

enum class NodeEvent { Enter, TransitionEnd, Exit, Cleanup };

/// What a node shows by itself, for tools and tests that look at a screen.
struct Inspection {
    struct Words {
        std::string text;
        bool cut_off = false;
    };

    std::vector<Words> texts;
    std::vector<std::string> pictures;
    std::vector<std::string> missing_pictures;
};

struct PerformOptions {
    /// Negative repeats for ever.
    int count = 1;
    std::optional<int> tag;
    /// Call and then wait, in place of wait and then call.
    bool call_first = false;
};

/// Makes a node. It lives while it has a parent or a keeper (`Kept`); an orphan dies at the end of the frame.
template <class T, class... Args>
Ref<T> make(Args&&... args);

/// An element of the scene graph. Its own space runs from (0, 0) to its size; the anchor is the point of it,
/// in fractions of the size, that stands at its position in the parent's space and that it turns and scales about.
class Node : public Object {
public:
    Node();
    /// Copies the properties, and the states that are a `CopiedValue`, and neither the children nor the actions. See
    /// `clone`.
    Node(const Node& other);
    ~Node() override;

    // Identity.
    const std::string& name() const { return props.name; }
    Node& name(std::string name) { return assign(props.name, std::move(name)); }
    int tag() const { return props.tag; }
    Node& tag(int tag) { return assign(props.tag, tag); }
    /// The names from the root down, for messages; a node without a name shows its class.
    std::string path() const;
    std::string className() const;

    /// The node's own value of a small struct, made on first use. For services that work on any node. A clone keeps a
    /// copy of one whose type is a `CopiedValue`.
    template <class T>
    T& state() {
        return states.get<T>();
    }
    template <class T>
    T* findState() const {
        return states.find<T>();
    }

    // Geometry.
    Vec2 pos() const { return props.pos; }
    Node& pos(Vec2 pos) { return assign(props.pos, pos); }
    Node& pos(double x, double y) { return pos({x, y}); }
    double px() const { return props.pos.x; }
    Node& px(double x) { return assign(props.pos.x, x); }
    double py() const { return props.pos.y; }
    Node& py(double y) { return assign(props.pos.y, y); }
    Size size() const { return props.size; }
    Node& size(Size size);
    Node& size(double width, double height) { return size({width, height}); }
    Vec2 anchor() const { return props.anchor; }
    Node& anchor(Vec2 anchor) { return assign(props.anchor, anchor); }
    Node& anchor(double x, double y) { return anchor({x, y}); }
    double scale() const { return props.scale.x; }
    Node& scale(double both) { return scale(both, both); }
    Node& scale(double x, double y) { return assign(props.scale, Vec2(x, y)); }
    double scaleX() const { return props.scale.x; }
    Node& scaleX(double x) { return assign(props.scale.x, x); }
    double scaleY() const { return props.scale.y; }
    Node& scaleY(double y) { return assign(props.scale.y, y); }
    /// Degrees, clockwise.
    double rotation() const { return props.rotation; }
    Node& rotation(double degrees) { return assign(props.rotation, degrees); }
    /// Degrees about the vertical axis.
    double spin() const { return props.spin; }
    Node& spin(double degrees) { return assign(props.spin, degrees); }

    Transform toParent() const;
    Transform toScreen() const;
    /// The upright box around the node, in its parent's space.
    Rect box() const { return toParent().bounds(Rect(size())); }
    Rect worldBox() const { return toScreen().bounds(Rect(size())); }
    Vec2 toWorld(Vec2 local) const { return toScreen().apply(local); }
    Vec2 toLocal(Vec2 world) const;

    // Appearance. Flips, blending and the filter touch only what the node itself draws, not its children.
    bool visible() const { return props.visible; }
    Node& visible(bool on) { return assign(props.visible, on); }
    Node& show() { return visible(true); }
    Node& hide() { return visible(false); }
    /// On stage and visible, like all its ancestors.
    bool showing() const;
    Color color() const { return props.color.withAlpha(255); }
    /// The colour's alpha is ignored; see `opacity`.
    Node& color(Color color) { return assign(props.color, color.withAlpha(props.color.a)); }
    int opacity() const { return props.color.a; }
    Node& opacity(double of_255) { return assign(props.color.a, toChannel(of_255)); }
    Node& cascadeColor(bool on) { return assign(props.cascade_color, on); }
    Node& cascadeOpacity(bool on) { return assign(props.cascade_opacity, on); }
    /// The colour and opacity after the ancestors' have cascaded.
    Color shownColor() const { return inheritedColor() * props.color; }
    bool flipX() const { return props.flip_x; }
    Node& flipX(bool on) { return assign(props.flip_x, on); }
    bool flipY() const { return props.flip_y; }
    Node& flipY(bool on) { return assign(props.flip_y, on); }
    Node& additive(bool on) { return assign(props.additive, on); }
    const std::optional<GreyFilter>& greyFilter() const { return props.grey; }
    Node& greyFilter(std::optional<GreyFilter> filter) { return assign(props.grey, filter); }
    /// Whether the node and its children are cut off, for the eye and the finger, at the node's edges.
    bool clips() const { return props.clips; }
    Node& clips(bool on) { return assign(props.clips, on); }

    // Order. Children below 0 are drawn behind their parent; equals in the order of arrival.
    int zOrder() const { return props.z_order; }
    /// Setting it, even to the same value, puts the node in front of its equals.
    Node& zOrder(int z);
    /// Other than 0, it lifts the node with its children out of the tree's order, and out of any clipping.
    int globalZOrder() const { return props.global_z; }
    Node& globalZOrder(int z);

    // The tree. A scrolling node stands for its inner container in all that concerns children.
    Ref<Node> parent() const { return parent_node; }
    /// A copy of the list, in drawing order: it may be walked while children come and go.
    std::vector<Ref<Node>> children() const;
    /// The children as they really hang: for a scrolling node, its inner container and what is pinned to it.
    std::vector<Ref<Node>> ownChildren() const;
    /// The descendant at a path of names such as "img_bg/btn_ok". When there is none the handle is empty,
    /// and names the path if it is used. A node of another class than `T` is an error.
    template <class T = Node>
    Ref<T> child(std::string_view path) const;
    Ref<Node> childByTag(int tag) const;

    /// A child that has a parent already moves over, and keeps its actions.
    Node& addChild(Ref<Node> child);
    Node& addChild(Ref<Node> child, int z);
    Node& addTo(Ref<Node> parent);
    Node& addTo(Ref<Node> parent, int z);
    /// Makes a child.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        auto node = make<T>(std::forward<Args>(args)...);
        addChild(node);
        return node;
    }
    /// Takes the node off stage and cleans it up. It can still be used until the end of the frame.
    void removeFromParent();
    /// Removes the child at that path, if there is one.
    void removeChild(std::string_view path);
    void removeAllChildren();

    bool onStage() const { return on_stage; }
    /// Has the memory bring in the first `bytes` of this node while the frame is busy with others. The frame reaches
    /// nodes and actions through pointers, and without this it would wait for each in turn once the scene outgrows the
    /// caches.
    void prefetch(std::size_t bytes) const;
    /// For others who must know when the node enters, exits or is cleaned up.
    Signal<NodeEvent>& events() { return state<Signal<NodeEvent>>(); }

    // Actions. They advance while the node is on stage, and end with its clean-up.
    Node& run(Action action, std::optional<int> tag = std::nullopt);
    /// Stops every action but those tagged `kPersistentActionTag`.
    Node& stop();
    Node& stop(int tag);
    bool acting(std::optional<int> tag = std::nullopt) const;
    bool paused() const { return actions_paused; }
    Node& paused(bool on) { return assign(actions_paused, on); }
    /// Calls back after `delay` seconds, as an action; without a delay, at once and only once.
    Node& perform(std::function<void()> callback, double delay, PerformOptions options = {});

    // Input.
    /// Whether it takes touches: it has been made touchable, and nothing holds it.
    bool touchable() const { return props.touchable && hold_count == 0; }
    Node& touchable(bool on) { return assign(props.touchable, on); }
    /// Keeps the node from touches while something waits on its behalf, whatever it is made meanwhile: once every
    /// hold has been let go, it is as it was last made. A copy starts free.
    Node& hold(bool on);
    bool held() const { return hold_count > 0; }
    /// Whether a screen point lies in the node and is not clipped away.
    bool hitTest(Vec2 world) const;
    /// Whether the node, if touchable, would keep a touch at that point from the nodes below. For tools that must
    /// know without touching; a class whose `claimTouch` decides otherwise overrides it.
    virtual bool blocksTouch(Vec2 world) const { return hitTest(world); }

    virtual void inspect(Inspection&) const {}
    /// Draws the node with its children. `outer` maps the parent's space to the screen.
    void render(Canvas& canvas, const Transform& outer, Color inherited);

protected:
    // Each of these runs under the error guard, for the children before their parent.
    virtual void onEnter() {}
    /// After `onEnter`, once no scene transition is under way.
    virtual void onTransitionEnd() {}
    virtual void onExit() {}
    /// The node was removed, or its scene replaced.
    virtual void onCleanup() {}

    /// Runs in every frame on stage, after `updates(true)`.
    virtual void update(double /*seconds*/) {}
    void updates(bool on);
    virtual void onResize() {}
    virtual void onChildrenChanged() {}

    /// Draws what the node itself shows, in its own space.
    virtual void draw(Canvas&, const Paint&) {}
    /// Draws the node among its children; override it to wrap them in an effect.
    virtual void drawTree(Canvas& canvas, const Paint& paint);

    /// Asked of touchable nodes, front to back, wherever a touch begins.
    virtual TouchClaim claimTouch(const Touch&) { return TouchClaim::Ignore; }
    /// The later phases of a claimed touch.
    virtual void followTouch(const Touch&) {}
    /// Asked of touchable nodes, front to back, until one answers true.
    virtual bool takeWheel(Vec2 /*world*/, Vec2 /*notches*/) { return false; }
    virtual void takeText(const TextInput&) {}

    /// Adds `inner` as a child, and from now on takes the children of `inner` for the node's own.
    void holdChildrenIn(Ref<Node> inner);
    /// Adds a child beside the inner container.
    void attach(Node& child);

    /// A copy without children. A class that can be cloned overrides it with `return copyOf(*this);`.
    virtual Ref<Node> copy() const { return copyOf(*this); }
    template <class T>
    static Ref<Node> copyOf(const T& original) {
        if (typeid(original) != typeid(T)) return nullptr;
        return make<T>(original);
    }

private:
    friend class Director;
    friend class Input;
    template <class>
    friend class Kept;
    template <class T, class... Args>
    friend Ref<T> make(Args&&...);
    template <class T>
    friend Ref<T> clone(const Ref<T>&);

    struct Properties {
        Vec2 pos;
        Size size;
        Vec2 anchor;
        Vec2 scale{1, 1};
        double rotation = 0;
        double spin = 0;
        Color color;
        int z_order = 0;
        int global_z = 0;
        int tag = 0;
        bool visible = true;
        bool cascade_color = false;
        bool cascade_opacity = false;
        bool flip_x = false;
        bool flip_y = false;
        bool additive = false;
        bool clips = false;
        bool touchable = false;
        bool updates = false;
        std::optional<GreyFilter> grey;
        std::string name;
    };

    template <class T>
    Node& assign(T& field, T value) {
        field = std::move(value);
        return *this;
    }

    /// Has the director look at the node at the end of the frame, and end it if nothing holds it then.
    void orphan();
    const Node& container() const { return inner_container ? *inner_container : *this; }
    Node& container() { return inner_container ? *inner_container : *this; }
    Ref<Node> findChild(std::string_view path) const;
    [[noreturn]] void failWrongClass(const std::type_info& wanted) const;
    void insertInOrder(Node& child);
    void detach();
    void unlink();
    Ref<Node> cloneTree() const;

    void enter();
    void endTransition();
    void exit();
    void cleanup();
    void notify(NodeEvent event, void (Node::*hook)());
    void syncUpdateTimer();

    Color inheritedColor() const;
    Color passedColor(Color shown) const;
    void drawSelf(Canvas& canvas, Paint paint);
    /// The parts of this tree that are drawn apart because of their global z-order, itself among them, back to front.
    std::vector<Node*> layers();
    void collectLifted(std::vector<Node*>& lifted);
    void collectTouchable(std::vector<Ref<Node>>& back_to_front);

    // What an action's every step reads of its node lies in the first line of the node's memory, with the position.
    bool on_stage = false;
    bool actions_paused = false;
    int keepers = 0;
    Node* parent_node = nullptr;
    Properties props;
    /// Always sorted by z-order.
    std::vector<Node*> child_nodes;
    Ref<Node> inner_container;
    std::vector<std::shared_ptr<RunningAction>> actions;
    Timer update_timer;
    TypeMap states;
    int hold_count = 0;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    T* node = new T(std::forward<Args>(args)...);
    static_cast<Node*>(node)->orphan();
    return node;
}

/// A deep copy with the touch handlers, and without actions. Descendants that cannot be copied,
/// such as running effects, are left out.
template <class T>
Ref<T> clone(const Ref<T>& original) {
    const Node& node = *original;
    const auto copy = node.cloneTree();
    if (!copy) fail("{} cannot be cloned", node.path());
    return copy.as<T>();
}

template <class T>
Ref<T> Node::child(std::string_view path) const {
    auto found = findChild(path);
    if constexpr (std::is_same_v<T, Node>) {
        return found;
    } else {
        if (!found) return Ref<T>::absent(found);
        auto typed = found.template as<T>();
        if (!typed) found->failWrongClass(typeid(T));
        return typed;
    }
}

/// A handle that keeps a node alive without a parent, such as a list's item template.
template <class T>
class Kept : public Ref<T> {
public:
    Kept() = default;
    template <class U>
    Kept(const Ref<U>& node) : Ref<T>(node) {
        if (Node* held = this->get()) ++held->keepers;
    }
    Kept(const Kept& other) : Kept(static_cast<const Ref<T>&>(other)) {}
    Kept& operator=(Kept other) {
        std::swap<Ref<T>>(*this, other);
        return *this;
    }
    ~Kept() {
        if (Node* held = this->get(); held && --held->keepers == 0) held->orphan();
    }
};

}  // namespace engine
