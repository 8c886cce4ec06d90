#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "app/Prelude.h"
#include "app/global/PassManager.h"
#include "engine/scene/Node.h"

namespace korvane {

class PassMain;
class StageNode;
struct Chapter;

/// The tutorial's part on the campaign map, which calls it at each moment when there may be something to point at.
class PassGuide {
public:
    /// The step in force, if it is one of those that lead to a chapter's box and then on to the next chapter.
    static std::optional<int> chestStep();
    /// When a stage's pop-up has opened.
    static void onStagePopup(Node& popup, int stage_id, Ref<Node> challenge);

    explicit PassGuide(PassMain& map) : map(map) {}

    /// The page of that step's chapter, while the story is shown.
    std::optional<int> chestPage() const;

    void onEnter();
    void onToggleTab();
    void onArrow();
    /// When the map has new chapters: picks the stages to point at, and those whose touches must not turn the page.
    void onChapters(const std::vector<Chapter>& chapters);
    /// When a page has made the node of a stage.
    void onStageNode(Ref<StageNode> node);
    /// After a box has been claimed.
    void checkGuide();

private:
    bool isCovered() const;
    void pickStage(const PassManager::Score& score);
    void leadToChest(int page);
    void pointAtArrow();
    void pointAtFirstStage(int page);

    PassMain& map;
    /// Pointed at when their pages first show them.
    std::set<int> to_point;
    /// Whether a drag that starts on the stage turns the page.
    std::map<int, bool> turns_page;
};

}  // namespace korvane
