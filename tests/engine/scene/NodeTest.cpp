/*
 * Puts nodes on a stage, moves and removes them, and checks who lives, who hears of it and when. A
 * Ref only points at a node and turns empty when the node ends, while a Kept holds it; a node with
 * neither parent nor keeper ends with the frame. That is why the tests call frame or wait between
 * a removal and the check of its effect. Stage events are gathered in a journal whose order is
 * compared word for word.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/widget/Widget.h"
#include "tests/support/stage/StageTest.h"

namespace engine {
namespace {

using support::failsWith;
using testing::ElementsAre;
using testing::IsEmpty;

class NodeTest : public support::StageTest {
protected:
    /// A node whose stage events are written to `journal`.
    Ref<Node> watched(const std::string& name) {
        // The names stand in the order of the NodeEvent values, which serve as the index. A value
        // beyond the four would make at() throw.
        static constexpr std::array kEvents{"enter", "settled", "exit", "cleanup"};
        const auto node = make<Layer>();
        node->name(name).events().connect(&watcher, [this, name](NodeEvent event) {
            journal.push_back(name + " " + kEvents.at(static_cast<std::size_t>(event)));
        });
        return node;
    }
    // Empties the journal as it returns it, so each check sees only what happened since the one
    // before.
    std::vector<std::string> takeJournal() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
    // Named as the receiver of each connection. Members are destroyed in reverse order, so it goes
    // before the journal that the handlers write to.
    Object watcher;
};

TEST_F(NodeTest, OrphansDieAtTheEndOfTheFrameUnlessKept) {
    const auto popup = scene->add<Node>();
    const auto label = popup->add<Node>();
    label->name("label");
    Kept<Node> model = make<Node>();
    const Ref<Node> model_ref = model;

    popup->removeFromParent();
    // Removal alone ends nothing yet: code still running in this frame may use both handles.
    EXPECT_TRUE(popup && label);
    frame();
    EXPECT_FALSE(popup || label);
    // The failure quotes the name given earlier, so it must remain known after the node itself is
    // gone.
    EXPECT_THAT([&] { label->show(); }, failsWith("\"label\" was used after its end"));

    EXPECT_TRUE(model_ref);
    model = {};
    frame();
    EXPECT_FALSE(model_ref);
}

TEST_F(NodeTest, ARemovedNodesTimersKeepStillUntilItIsAddedAgain) {
    const auto popup = scene->add<Node>();
    const auto child = popup->add<Node>();
    // Without this the popup would end with the frame in which it is removed and could not be
    // added again.
    Kept<Node> keep = popup;
    int ticks = 0;
    runtime.scheduler.every(child.get(), 1, [&] { ++ticks; });
    wait(1);
    EXPECT_EQ(ticks, 1);

    // The handle still works until the end of the frame, but what the node owns ends with its removal.
    popup->removeFromParent();
    EXPECT_TRUE(Owner(child.get()).alive());
    EXPECT_FALSE(Owner(child.get()).serving());
    wait(2);
    EXPECT_EQ(ticks, 1);

    // Moving a node elsewhere is no removal.
    scene->addChild(popup);
    wait(1);
    // One tick more and not three: the two seconds spent off the stage are not made up for.
    EXPECT_EQ(ticks, 2);
    const auto other = scene->add<Node>();
    // The popup is handed over without being removed first, and its child's timer goes on.
    other->addChild(popup);
    wait(1);
    EXPECT_EQ(ticks, 3);
}

TEST_F(NodeTest, AConstructorThatThrowsLeavesNothingBehind) {
    struct Broken : Node {
        Broken(Ref<Node> parent, Ref<Node>& part) {
            part = add<Node>();
            // By the time the constructor throws, the half-built node has a child, a parent and a
            // running action. Each of those could go on pointing at memory that is already freed,
            // so all must be undone.
            addTo(parent).run(act::fadeOut(1));
            fail("no layout");
        }
    };
    Ref<Node> part;
    EXPECT_THAT([&] { make<Broken>(scene, part); }, failsWith("no layout"));
    frame();
    EXPECT_THAT(scene->children(), IsEmpty());
    EXPECT_FALSE(part);
}

TEST_F(NodeTest, AMissingChildIsEmptyAndNamesItsPathWhenUsed) {
    scene->add<Node>()->name("bg").add<Widget>()->name("ok");
    EXPECT_TRUE(scene->child<Widget>("bg/ok"));
    // A plain name looks among direct children only; the deeper "ok" needs its path.
    EXPECT_FALSE(scene->child("ok"));
    // A missing child fails when it is used, but a child of the wrong type fails during the lookup
    // itself.
    EXPECT_THAT([&] { scene->child<Widget>("bg/no")->hide(); }, failsWith("bg/no"));
    EXPECT_THAT([&] { scene->child<Widget>("bg"); }, failsWith("is a Node, not a Widget"));
}

TEST_F(NodeTest, ChildrenEnterFirstAndAMoveKeepsActions) {
    const auto box = watched("box");
    box->addChild(watched("part")).run(act::moveBy(1, {60, 0})).addTo(scene);
    // Settled comes only after the whole tree has entered, so a handler for it finds parent and
    // children on the stage.
    EXPECT_THAT(takeJournal(), ElementsAre("part enter", "box enter", "part settled", "box settled"));

    scene->add<Node>()->addChild(box);
    EXPECT_THAT(takeJournal(), testing::Not(testing::Contains("box cleanup")));
    // The action was started under the old parent and still has to cover its full 60 points under
    // the new one.
    wait(1);
    EXPECT_DOUBLE_EQ(box->px(), 60);

    box->removeFromParent();
    EXPECT_THAT(takeJournal(), ElementsAre("part exit", "box exit", "part cleanup", "box cleanup"));
}

TEST_F(NodeTest, ATransitionKeepsBothScenesUntilItsEndAndTheOverlayOutlivesThem) {
    stage.overlay(make<Layer>());
    stage.replaceScene(watched("first"));
    frame();
    takeJournal();

    // Replaced before a frame could show it, this scene never enters and is only cleaned up.
    stage.replaceScene(watched("skipped"));
    stage.replaceScene(watched("second"), {Transition::Kind::Fade, 0.5});
    wait(0.4);
    // At 0.4 of 0.5 seconds the new scene has entered but not settled, and the old one has not
    // left. Both changes come when the fade ends.
    EXPECT_THAT(takeJournal(), ElementsAre("skipped cleanup", "second enter"));
    wait(0.2);
    EXPECT_THAT(takeJournal(), ElementsAre("first exit", "first cleanup", "second settled"));
    EXPECT_TRUE(stage.overlay()->onStage());
}

TEST_F(NodeTest, SpacesConvertThroughAnchorScaleAndRotation) {
    const auto outer = scene->add<Node>();
    outer->size(100, 40).anchor(kCenter).pos(200, 100).scale(-2, 1).rotation(90);
    const auto inner = outer->add<Node>();
    inner->pos(100, 20);
    // The point (100, 20) is (50, 0) from the anchor in the middle. Scaling by -2 makes it (-100,
    // 0), a clockwise quarter turn (0, 100), and the position (200, 100) brings it to (200, 200).
    EXPECT_LT((inner->toWorld({0, 0}) - Vec2(200, 200)).length(), 1e-9);
    EXPECT_LT((inner->toLocal(inner->toWorld({3, 7})) - Vec2(3, 7)).length(), 1e-9);
    // The width of 100, doubled by the scale, stands upright after the quarter turn.
    EXPECT_NEAR(outer->box().height, 200, 1e-9);
}

TEST_F(NodeTest, ACloneHasTheChildrenAndHandlersOfItsOriginal) {
    const auto model = make<Widget>();
    Ref<Widget> touched;
    model->add<Widget>()->onTouch([&](const TouchEvent& event) { touched = event.sender; }).name("buy").size(20, 20);
    const auto twin = clone(model);
    twin->pos(100, 100).addTo(scene);
    tap({100, 100});
    // The sender must be the twin's own button, not the model's. Two empty handles could also be
    // equal, hence the test that one was touched at all.
    EXPECT_TRUE(touched && touched == twin->child("buy"));
}

}  // namespace
}  // namespace engine
