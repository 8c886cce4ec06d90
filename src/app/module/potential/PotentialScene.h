#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/Prelude.h"
#include "app/comm/PotentialUtil.h"
#include "app/config/PotentialBoards.h"
#include "app/global/Record.h"
#include "app/helper/links/HeroArgs.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "engine/scene/Layer.h"

namespace engine {
class Image;
class PageView;
class Panel;
class Widget;
}  // namespace engine

namespace korvane {

class PageArrow;
class TopBar;

/// One hero's potential tree, a page to each layer reached: the nodes on their hexagons with the links between them,
/// what each costs by its colour, and the pop-ups that pay for them. It sends nothing itself, and keeps no level of its
/// own: the hero record, which the pushes keep, gives every node's.
class PotentialScene : public Layer {
public:
    static constexpr auto kName = "PotentialScene";

    explicit PotentialScene(PotentialArgs args);

    /// A node pop-up reports a node's new level on the shown layer. The hero's record, which the push of each step
    /// brings, holds the level, so the layer is drawn from the record again rather than from the report.
    void onNodeUp(int node_id, int level);
    /// Draws the nodes of the shown layer again.
    void updateNowLayer();
    /// After a break's result: the next layer's page, when there is one, the hero's frame and name, and the break's
    /// tutorial step on to the way back.
    void onSuperActive();

    /// The tutorial's steps on the board: a node pop-up closing, and after it the way back.
    void checkGuide2(int node_id);
    void onNodeGuide();

    /// Page coordinates of a hexagon of the board.
    static Vec2 calcNodePos(int row, int col);

private:
    struct NodeView {
        Ref<Widget> widget;
        PotentialUtil::NodeState state;
        /// Its `node` in the layer's list, which requests name.
        int node = 0;
    };
    struct Page {
        int potential_id = 0;
        std::vector<NodeView> nodes;
    };

    /// Now and then a flash somewhere over the board.
    void flash();
    /// The heroes that the grid shows: the unlocked ones, in the session's order.
    static Records<LogicMsg_pb::MercenaryInfo> unlockedHeroes();
    static std::vector<std::int64_t> shownIds();
    /// The place of the chosen hero in the grid; the first where he is not in it.
    int placeOfHero() const;
    /// Lays an icon for each unlocked hero, none chosen.
    void layHeroIcons();
    void buildHeroList();
    /// Lights the icon of that place as the chosen one.
    void markChosen(int index);
    void chooseHero(int index);
    void buildLayer(int layer);
    void drawLink(Ref<Node> page, const PotentialCell& from, const PotentialCell& to);
    void drawNode(NodeView& view, int potential_id);
    void refreshPage(int page);
    void onNodeTap(int page, int place);
    void onPageTurned();
    void showTitle();
    void showPower();
    void showHeroName();
    void slideHeroes(bool in);
    void onBack();
    /// Spotlights a node of the first layer when the tutorial's step is the one that asks for it.
    void guideNode(Ref<Node> page, int node_id);

    Answer<void()> on_close;
    Record<LogicMsg_pb::MercenaryInfo> hero;
    std::vector<Ref<Image>> hero_icons;
    /// The heroes whose icons the grid holds, by id, in their places.
    std::vector<std::int64_t> icon_ids;
    int chosen = -1;
    /// Places from 1, as the pages show them.
    int open_layer = 0;
    int now_layer = 0;
    std::vector<Page> pages;

    Ref<Panel> root;
    Ref<PageView> pageview;
    Ref<Widget> node_template;
    Ref<Node> cur_node_flag;
    Ref<Node> select_box;
    Ref<PageArrow> page_arrows;
    Ref<TopBar> top_bar;
    Ref<Node> hero_panel;
    bool heroes_shown = false;
    /// Where the holder's arrow rests between its nudges.
    std::optional<Vec2> arrow_rest;
};

}  // namespace korvane
