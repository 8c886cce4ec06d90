/*
 * Lays out one chapter's stages on its map, and starts afresh whenever show is given another
 * chapter. show places the nodes empty, adds grey bases at the free positions outside the story,
 * and lets fillPassTimer draw the pictures in turn. createRoad is called separately, once the page
 * is the current one, and reads the nodes that place recorded.
 */
#include "app/module/pass/ChapterPage.h"

#include <algorithm>
#include <numbers>

#include "app/Ui.h"
#include "app/comm/PassRules.h"
#include "app/csv/rows/MapRow.h"
#include "app/helper/ui/Shortcuts.h"

namespace korvane {
namespace {

constexpr double kDesignWidth = 960;
/// Elite and nightmare chapters always show this many bases.
constexpr int kFixedPositions = 5;
constexpr int kBottomZ = 1000;
constexpr int kFillTag = 1;

}  // namespace

ChapterPage::ChapterPage(PassKind kind, Ref<Node> layout) : kind(kind), layout(layout) {}

void ChapterPage::show(const Chapter& chapter) {
    // The running sequence still refers to the previous chapter's nodes, so it ends before they
    // are dropped.
    stop(kFillTag);
    removeAllChildren();
    stage_nodes.clear();
    page_nodes.clear();
    is_done = false;
    // createPass reads this through getPassPos, so it is set before the loop.
    map_id = chapter.mapId();
    name(fmt::format("chapter_{}", map_id));

    for (int show_index = 1; const auto& score : chapter.stages) createPass(score, show_index++);
    if (kind != PassKind::Story) {
        for (int position = 1; position <= kFixedPositions; ++position) {
            if (!page_nodes.contains(position)) createPassInvalid(position, layout->child("template_normal"));
        }
    }
    fillPassTimer();
}

void ChapterPage::createPass(const Record<PassManager::Score>& score, int show_index) {
    const auto model = layout->child(PassManager::isBoss(score->type()) ? "template_boss" : "template_normal");
    stage_nodes.push_back(make<StageNode>(score, show_index, kind, model));
    place(stage_nodes.back(), csv<EnemyTeamRow>(score->enemy_team_id())->index());
}

void ChapterPage::fillPassTimer() {
    // A stage's pictures are costly, and the page comes in over a few frames rather than in one.
    stop(kFillTag);
    std::vector<Action> steps;
    for (const auto& node : stage_nodes) {
        steps.push_back(act::delay(0.01));
        steps.push_back(act::call([node] {
            if (node) node->fillPass();
        }));
    }
    run(act::sequence(std::move(steps)), kFillTag);
}

Ref<StageNode> ChapterPage::stage(int stage_id) const {
    const auto found = std::ranges::find(stage_nodes, stage_id, [](const Ref<StageNode>& node) { return node->id(); });
    return found == stage_nodes.end() ? Ref<StageNode>() : *found;
}

double ChapterPage::margin() {
    // A width of 1136 gives (1136 - 960) / 2 = 88; below 960 the margin is negative and shifts the
    // map left.
    return (screenSize().width - kDesignWidth) / 2;
}

Vec2 ChapterPage::getPassPos(int position) const {
    const auto point = csv<MapRow>(map_id)->cell("zuobiao{}", position).point().value_or(cells::Point{});
    return Vec2(point.x + margin(), point.y);
}

// A node at height 120 gets order 880, and one at 400 gets 600.
void ChapterPage::place(Ref<Node> node, int position) {
    const auto at = getPassPos(position);
    // Lower nodes cover higher ones.
    node->pos(at).addTo(this, kBottomZ - static_cast<int>(at.y));
    page_nodes[position] = node;
}

void ChapterPage::createPassInvalid(int position, Ref<Node> model) {
    const auto node = clone(model);
    for (const auto& part : node->children()) part->hide();
    gray(node->child("base_img"))->show();
    node->name(fmt::format("empty_{}", position)).show();
    place(node, position);
}

int Chapter::fullStars() const {
    return static_cast<int>(stages.size()) * kStarsPerStage;
}

std::optional<int> Chapter::placeOf(int stage_id) const {
    const auto found = std::ranges::find(stages, stage_id, [](const auto& score) { return score->enemy_team_id(); });
    if (found == stages.end()) return std::nullopt;
    return static_cast<int>(found - stages.begin());
}

// Writes to the shared pass records and not to the chapter itself, which is how it can be const.
void Chapter::calcMapStarStatus() const {
    int stars = 0;
    for (const auto& stage : stages) stars += starsOf(*stage);
    for (int box = 1; box <= kChapterBoxes; ++box) {
        // A claimed box is left alone, or it would be marked as earned a second time.
        if (boxStatus(*firstScore(), box) == BoxStatus::Claimed) continue;
        const bool earned = stars >= starsForBox(fullStars(), box);
        state::pass().markEarned(firstScore()->enemy_team_id(), box, earned);
    }
}

void ChapterPage::createRoad() {
    if (std::exchange(is_done, true)) return;
    // Positions are followed from 1 up to the first gap: with 1, 2, 3 and 5 filled, roads join 1
    // to 2 and 2 to 3.
    for (int position = 1; page_nodes.contains(position) && page_nodes.contains(position + 1); ++position) {
        const auto from = page_nodes[position]->pos();
        const auto way = page_nodes[position + 1]->pos() - from;
        const double angle = std::atan2(way.y, way.x);
        const auto road = add<Sprite>("#ui/pass/road_arrow.png");
        // Centres the arrow between the nodes: if they are 200 apart and it is 80 wide, it starts
        // 60 along the way, as its anchor is its left end.
        const double gap = (way.length() - road->size().width) / 2;
        road->anchor(0, 0.3).pos(from + Vec2(std::cos(angle), std::sin(angle)) * gap);
        // atan2 counts counterclockwise in radians, and the rotation takes the opposite sign in
        // degrees: a road straight up gets -90.
        road->name(fmt::format("road_{}", position)).rotation(-angle * 180 / std::numbers::pi);
        road->opacity(0).run(act::fadeIn(0.2));
    }
}

}  // namespace korvane
