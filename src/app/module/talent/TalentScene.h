#pragma once

#include <vector>

#include "app/Prelude.h"
#include "app/global/Record.h"
#include "app/helper/links/HeroArgs.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "engine/scene/Layer.h"

namespace engine {
class Image;
class Panel;
class ScrollView;
class Widget;
}  // namespace engine

namespace korvane {

class PageArrow;
class PropertyView;

/// One hero's talent tree: the hero, stepped through the unlocked ones by the arrows at its head, what all its
/// talents add, and the groups of talents in their columns, each drawn as locked, ready, raisable or full. The
/// pop-ups send the requests and report each new level; the hero record gives the rest.
class TalentScene : public Layer {
public:
    explicit TalentScene(TalentArgs args);

    void onNodeActive(int talent_id, int level);
    void onNodeUp(int talent_id, int level, int max_level);

    /// Ten row slots in two bands; a talent in another one is left out of the tree.
    static constexpr int kSlots = 10;
    /// A place of the tree: the talent's step and slot.
    struct Place {
        int step = 0;
        int slot = 0;
    };
    /// The width that one group's places take: each new step adds its slot's width, and a gap when it keeps the
    /// slot of the step before it, the first counting after slot 0; and room at the end.
    static double groupWidth(const std::vector<Place>& places);

private:
    enum class State { Locked, CanActive, CanUpgrade, Finished };
    struct Node {
        int talent_id = 0;
        int level = 0;
        int max_lv = 0;
        int step = 0;
        State state = State::Locked;
        Ref<Widget> widget;
    };

    /// The hero's panel and the tree keep to the screen's sides, whatever its width.
    void fitToScreen();
    void showHero();
    /// The hero's portrait, name and level, and the arrows to the unlocked heroes beside him, as the session holds
    /// them now.
    void showHead();
    void showHeadArrows();
    void showProperty();
    void resetTalentList();
    /// After a change of the heroes' records: the head shows the hero and the heroes beside him as they are now, and
    /// each node takes its level from the hero's, and is drawn again.
    void showChanges();
    void drawNodes();
    /// The states of a group's nodes, in the group's order, from their steps and levels.
    void checkStates(std::vector<Node*>& group) const;
    void updateItemInfo(Node& node);
    void onItemClick(int talent_id);
    void refreshListArrows();
    void stepHero(bool is_left);
    void onBack();
    Node* findNode(int talent_id);

    Answer<void()> callback;
    Record<LogicMsg_pb::MercenaryInfo> hero;
    bool viewStrlen = false;
    std::vector<std::vector<Node>> groups;

    Ref<Panel> root;
    Ref<ScrollView> list;
    /// Kept out of the tree, which is emptied on every change of hero.
    Kept<Widget> templates[2];
    Ref<PropertyView> property;
    Ref<PageArrow> head_arrows;
    Ref<PageArrow> list_arrows;
};

}  // namespace korvane
