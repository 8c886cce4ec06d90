#pragma once

#include <map>
#include <vector>

#include "app/module/pass/StageNode.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// One page of the campaign map: a chapter's stages at their places, and the roads between them.
class ChapterPage : public Panel {
public:
    /// `layout` holds the stage templates.
    ChapterPage(const Records<PassManager::Score>& chapter, PassKind kind, const Node& layout);

    /// The coordinates of the table `map` begin this far from the left edge of a wide screen.
    static double margin();

    const Record<PassManager::Score>& firstScore() const { return stages.front()->pass_score; }
    int fullStars() const;
    /// Works out which of the chapter's boxes have been earned, into the record of its first stage.
    void calcMapStarStatus() const;
    /// Does nothing the second time.
    void createRoad();

    const int map_id;
    /// In the order of their positions; never empty.
    std::vector<Ref<StageNode>> stages;
    /// The chapter has just opened, and has not been seen.
    bool is_new = false;

private:
    Vec2 getPassPos(int position) const;
    void place(Ref<Node> node, int position);
    void createPassInvalid(int position, Ref<Node> model);

    /// By position, with the empty bases.
    std::map<int, Ref<Node>> page_nodes;
    bool is_done = false;
};

}  // namespace korvane
