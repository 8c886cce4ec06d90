#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widget/Button.h"

namespace korvane {

class WelfarePage;

/// The welfare screen's frame: a column of tabs and the page of each, the monthly sign-in with its draw, the online
/// time, gift codes, the VIP gifts, free energy and the level rewards.
class WelfareLayer : public Layer {
public:
    /// The pages, by the number of each tab.
    enum Page { SignIn = 1, Online, Gift, Vip, Energy, Level };

    /// The back button of the scene's top bar is the level rewards tutorial's last spotlight.
    explicit WelfareLayer(Ref<Widget> back_button);
    ~WelfareLayer() override;

    /// The page shown, 0 before the first.
    int page() const { return cur_tab ? cur_tab->type : 0; }

    // For the pages.
    /// Shows the page of the tab, and has it draw itself again.
    void showPage(int type);
    void redrawBadge(int type);
    /// The level rewards tutorial: the spotlight on a row's button, on Back, or, with neither, the level tab first.
    void checkGuideLevel(Ref<Widget> button = {}, Ref<Widget> back = {});
    Ref<Widget> backButton() const { return back_button; }

protected:
    void onEnter() override;

private:
    struct Tab {
        Ref<Button> button;
        int type = 0;
    };

    void addTabs();
    void markTab(const Tab& tab, bool selected);
    void redrawBadge(const Tab& tab);
    const Tab* tabOf(int type) const;
    void onBtnQuestion();

    Ref<Widget> back_button;
    Ref<Node> main_node;
    std::vector<Tab> tabs;
    const Tab* first_btn = nullptr;
    const Tab* btn_player_level = nullptr;
    const Tab* cur_tab = nullptr;
    std::vector<Ref<Node>> panels;
    /// By the number of each tab, from 1.
    std::vector<std::unique_ptr<WelfarePage>> pages;
};

}  // namespace korvane
