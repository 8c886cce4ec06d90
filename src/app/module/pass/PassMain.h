#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/module/pass/ChapterPage.h"
#include "app/module/pass/PassGuide.h"
#include "app/net/Reply.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Button.h"
#include "engine/widget/PageView.h"

namespace korvane {

class PageArrow;
class PassReward;

/// The campaign map: a tab for each kind of campaign, and a page for each of its open chapters.
class PassMain : public Layer {
public:
    /// Is told of a layer that has opened over the map.
    using LayerCallback = std::function<void(Ref<Node>)>;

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
        Ref<PageView> pageview;
        std::vector<Ref<ChapterPage>> pages;
        /// The first stage of the first locked chapter.
        Record<PassManager::Score> unopen_chapter_score;
        /// The stage that was indicated last.
        int last_id = 0;
        Ref<StageNode> last_node;
        bool was_built = false;
    };

    /// Where the map opens.
    struct Choice {
        int page = 0;
        Ref<StageNode> node;
    };

    Tab& tab() { return tabs.at(pass_type); }
    int pageIndex() { return tab().pageview->page(); }
    int pageCount() { return static_cast<int>(tab().pages.size()); }

    void addTab(PassKind kind, Ref<PageView> model);
    void onToggleTab(PassKind kind, const TouchEvent& event);
    /// False when that campaign is closed.
    bool selectTab(PassKind kind);
    void drawTab(PassKind kind, bool selected);

    void showPages(bool rebuild);
    void showFire();
    void buildPages();
    Choice findStage(const std::function<bool(const StageNode&)>& wanted);
    Choice chooseStage();
    void fillPassTimer(int first_page);
    void indicatePass(Ref<StageNode> node);

    void onPageTurn();
    void announceChapter(int index);
    void showPageMap(const ChapterPage& page);
    void onBtnArrow(bool is_left);

    void onPassClick(Ref<StageNode> node);
    void onOneChallenge(bool show_map);

    PassKind pass_type;
    LayerCallback wipe_callback;
    LayerCallback one_callback;
    std::optional<int> default_open_pass;
    PassGuide guide{*this};

    std::map<PassKind, Tab> tabs;
    /// The page that was handled last.
    std::optional<int> cur_page;
    std::string cur_map_pic;
    Ref<Node> background;
    Ref<StageNode> indicated;
    Ref<Panel> main_node;
    Ref<PageArrow> page_arrow;
    Ref<PassReward> pass_reward;
};

}  // namespace korvane
