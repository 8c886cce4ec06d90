#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Transition.h"

namespace engine {

/// The stage: it runs one scene under an overlay, advances time and owns the nodes. One exists at a time,
/// within the life of the runtime, and `director()` finds it.
class Director {
public:
    explicit Director(Size screen);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    /// The running scene; during a transition, the one that is coming in. Empty before the first.
    Ref<Node> scene() const { return current; }
    /// The change begins with the next frame, so a handler of the old scene can carry on. Of several calls
    /// in one frame the last holds. No touch is taken during a transition.
    void replaceScene(Ref<Node> next, Transition transition = {});
    bool changingScene() const { return entering || leaving; }
    /// The scene that will run from the next frame on, if one was asked for.
    Ref<Node> pendingScene() const { return pending; }
    /// How that scene comes in, or else the last scene came.
    const Transition& sceneTransition() const { return pending ? pending_transition : transition; }

    /// Drawn and touched above every scene, and kept across scene changes.
    Ref<Node> overlay() const { return overlay_node; }
    /// An empty handle takes the overlay away.
    void overlay(Ref<Node> node);

    /// Takes the scenes and the overlay off stage and ends every node that nothing else keeps.
    void clear();

    /// One frame: a scene change, the timers, the actions, and then the end of the orphans.
    void step(double seconds);
    void draw(Canvas& canvas);
    /// The visible, touchable nodes from front to back.
    std::vector<Ref<Node>> touchOrder() const;

    /// The one instance of a cache or another service of the stage, made on first use.
    template <class T>
    T& service() {
        return services.get<T>();
    }

    /// What the main loop is to do after this frame. A restart builds the whole application anew.
    enum class Ending { Quit, Restart };
    void end(Ending how) { asked_ending = how; }
    std::optional<Ending> ending() const { return asked_ending; }

    /// In points.
    const Size screen;
    Input input;
    Signal<> entered_background;
    Signal<> entered_foreground;

private:
    friend class Node;

    void beginSceneChange();
    void endSceneChange();
    void advanceActions(double seconds);
    void collectOrphans();
    static void retire(Kept<Node>& root);
    static void drawRoot(Canvas& canvas, Node& root, const Transform& outer);

    TypeMap services;
    std::vector<Ref<Node>> orphans;
    std::vector<std::shared_ptr<RunningAction>> actions;
    int lifted_nodes = 0;

    Kept<Node> current;
    Kept<Node> leaving;
    Kept<Node> pending;
    Kept<Node> overlay_node;
    bool entering = false;
    Transition transition;
    Transition pending_transition;
    double transition_elapsed = 0;
    std::optional<Ending> asked_ending;
};

Director& director();

inline Size screenSize() {
    return director().screen;
}

}  // namespace engine
