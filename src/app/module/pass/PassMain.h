#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/component/RecordPages.h"
#include "app/module/pass/ChapterPage.h"
#include "app/module/pass/PassGuide.h"
#include "app/net/Reply.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Button.h"

namespace korvane {

class PageArrow;
class PassReward;

/// The campaign map: a tab for each kind of campaign, and a page for each of its open chapters.
class PassMain : public Layer {
public:
    using Pages = RecordPages<Chapter>;
    /// Is told of a layer that has opened over the map, and of nothing once it has closed.
    using LayerCallback = Answer<void(Ref<Node>)>;

    /// With `default_open_pass`, that stage's pop-up opens at once.
    PassMain(PassKind pass_type, LayerCallback wipe_callback, LayerCallback one_callback,
             std::optional<int> default_open_pass);

    /// How the controls at the edges come in.
    static void slideIn(Node& node, Vec2 from);

protected:
    void onEnter() override;

private:
    friend class PassGuide;

    struct Tab {
        Ref<Button> button;
        /// A page to each open chapter.
        Ref<Pages> pages;
        /// The first stage of the first locked chapter.
        Record<PassManager::Score> unopen_chapter_score;
        /// The stage that was indicated last, or chosen for the player.
        int last_id = 0;
        /// The stage that was indicated last since the pages were built.
        std::optional<int> indicated_id;
        /// The first stage that is not open or not yet played, or else the last of all.
        int frontier_id = 0;
        /// The last chapter has just opened and has not been seen.
        std::optional<int> new_page;
        bool was_built = false;
    };

    /// Where the map opens.
    struct Choice {
        int page = 0;
        /// Tests false when no stage is picked.
        Record<PassManager::Score> score;
        /// Its place in its chapter, from 1.
        int show_index = 0;
    };

    Tab& tab() { return tabs.at(pass_type); }
    int pageIndex() { return tab().pages->page(); }
    int pageCount() { return tab().pages->count(); }
    const Chapter& chapter(int page) { return tab().pages->record(page); }
    /// The node of a stage of that kind, while its page is on screen.
    Ref<StageNode> stageNode(PassKind kind, int stage_id);

    void addTab(PassKind kind, Ref<ScrollView> model);
    void fillPage(PassKind kind, ChapterPage& page, const Chapter& chapter, int place);
    void onToggleTab(PassKind kind, const TouchEvent& event);
    /// False when that campaign is closed.
    bool selectTab(PassKind kind);
    void drawTab(PassKind kind, bool selected);

    void showPages(bool rebuild);
    void showFire();
    void buildPages();
    Choice findStage(const std::function<bool(const PassManager::Score&)>& wanted);
    Choice chooseStage();
    void indicatePass(std::optional<int> stage_id);

    void onPageTurn();
    void announceChapter(int index);
    void showPageMap(const Chapter& chapter);
    void onBtnArrow(bool is_left);

    void onPassClick(const Record<PassManager::Score>& score, int show_index);
    void onOneChallenge(bool show_map);
    /// The stage's pop-up has closed by its back.
    void onOneBack();
    void onWipeShow(Ref<Node> layer);
    /// The sweep's back has closed it, or the squad screen's back has closed that screen.
    void onWipeBack();
    void onSquadBack();

    PassKind pass_type;
    LayerCallback wipe_callback;
    LayerCallback one_callback;
    std::optional<int> default_open_pass;
    PassGuide guide{*this};
    /// The stage's pop-up or the sweep that it opened, which stand over the map while they are open.
    Ref<Node> over_map;

    std::map<PassKind, Tab> tabs;
    /// The page that was handled last.
    std::optional<int> cur_page;
    std::string cur_map_pic;
    Ref<Node> background;
    /// The stage whose flag waves.
    std::optional<std::pair<PassKind, int>> indicated;
    Ref<Panel> main_node;
    Ref<PageArrow> page_arrow;
    Ref<PassReward> pass_reward;
};

}  // namespace korvane
