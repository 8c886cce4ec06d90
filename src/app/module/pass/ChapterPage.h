#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/module/pass/StageNode.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// A chapter of a campaign: its stages in the order of their positions; never empty.
struct Chapter {
    Records<PassManager::Score> stages;

    int mapId() const { return stages.front()->map_id(); }
    const Record<PassManager::Score>& firstScore() const { return stages.front(); }
    int fullStars() const;
    /// The place of the stage in the chapter, from 0.
    std::optional<int> placeOf(int stage_id) const;
    /// Works out which of the chapter's boxes have been earned, into the record of its first stage.
    void calcMapStarStatus() const;
};

/// One page of the campaign map: a chapter's stages at their places, and the roads between them. A page is made once
/// and shows one chapter after another.
class ChapterPage : public Panel {
public:
    /// `layout` holds the stage templates.
    ChapterPage(PassKind kind, Ref<Node> layout);

    /// The coordinates of the table `map` begin this far from the left edge of a wide screen.
    static double margin();

    /// Shows the chapter's stages from now on. They come empty, and get their pictures one a frame.
    void show(const Chapter& chapter);
    /// In the order of their positions.
    const std::vector<Ref<StageNode>>& stages() const { return stage_nodes; }
    /// Empty when the chapter shown has no such stage.
    Ref<StageNode> stage(int stage_id) const;
    /// Does nothing the second time for a chapter.
    void createRoad();

private:
    Vec2 getPassPos(int position) const;
    void place(Ref<Node> node, int position);
    /// The node of a stage, at its place on the chapter's map; its pictures come later.
    void createPass(const Record<PassManager::Score>& score, int show_index);
    void fillPassTimer();
    void createPassInvalid(int position, Ref<Node> model);

    const PassKind kind;
    const Ref<Node> layout;
    int map_id = 0;
    std::vector<Ref<StageNode>> stage_nodes;
    /// By position, with the empty bases.
    std::map<int, Ref<Node>> page_nodes;
    bool is_done = false;
};

}  // namespace korvane
