#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/comm/PromotionRules.h"
#include "app/component/RecordView.h"
#include "app/component/TurnTableLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "engine/scene/Layer.h"

namespace korvane {

class ActivityPage;
class TopBar;

/// The events hub: a tab for each of the session's running events, in the server's order, and the page of the chosen
/// one beside them. Its list and its replies go into the session's events, which the tabs and the page follow. Every
/// request that a page makes is the hub's and keeps what it was for, so that a reply that comes after its page was
/// replaced is still credited to its own event; what the reply shows on the page that asked is that page's answer,
/// which ends with it.
class ActivityLayer : public Layer {
public:
    /// What the lucky wheel's page shows of a spin: a one-spin's prize as the wheel turns to it, and the end of the
    /// turn or of a ten-spin's draw.
    struct SpinAnswers {
        Answer<void(int item, int count)> turned;
        Answer<void()> ended;
    };

    /// A ten-spin, whose draw is shown in a pop-up of its own.
    static constexpr int kTenSpins = 10;

    explicit ActivityLayer(Ref<TopBar> top_bar);

    /// The page shown now, if any.
    Ref<ActivityPage> shownPage() const { return activity_layer; }

    /// Claims row `number` (from 1) of an event; `name_id` is the row's button texts, 3 for an exchange.
    void getReward(const std::string& key, int number, int name_id, Ref<Widget> button);
    void btnBuy(const std::string& key, Ref<Widget> button);
    void spin(int times, Ref<Widget> button, SpinAnswers answers = {});
    /// Plays the god of wealth; `won` runs the reels to a win.
    void playWealth(Ref<Widget> button, Answer<void(int win)> won);
    /// Holds a win back from what the top bar shows until its reels have stopped.
    void holdDiamonds(int win);
    void btnTimeLimitBuy(const std::string& key, int param, int item_id, Ref<Widget> button);
    void claimCard(int card, Ref<Widget> button);
    void btnFreeEnegry(Ref<Widget> button);

    /// Shows the lucky wheel's page, if an event of the list has one.
    void showWheel();
    /// Adds the held-back diamonds to what the top bar shows; with `announce`, says how many they were.
    void wealthPointChange(bool announce = false);
    /// Whether a play of the god of wealth waits for its reels.
    bool holdsDiamonds() const { return need_add_points > 0; }
    /// The hub's own figure, which some pages replace by the assistant.
    void showFigure(bool shown);
    /// Runs on the hub, so that it outlasts the page that asked for it.
    void later(double seconds, std::function<void()> action);

    /// The lucky wheel's page: the slot under the pointer, kept for the page's next build.
    int now_reward = TurnTableLayer::kStartSlot;

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Claim {
        std::string key;
        int number = 0;
        int name_id = 0;
    };
    struct SaleBuy {
        std::string key;
        int item_id = 0;
    };
    /// A spin, the currencies that the top bar showed when it was asked for, and the guns owned before it, by which
    /// the draw's pop-up tells new guns from owned ones.
    struct Spin {
        int times = 1;
        std::int64_t diamonds = 0;
        std::int64_t coins = 0;
        std::set<int> owned_guns;
        SpinAnswers answers;
    };

    void getActivityListResp(const LogicMsg_pb::PromotionList& list);
    /// Draws the tabs again for the one chosen.
    void showActivityList();
    void growTabs();
    /// Scrolls the column to the chosen tab where it shows only in part, or not at all.
    void revealChosenTab();
    bool wholeInColumn(int place);
    void fillTab(Widget& tab, const Promotion& event);
    /// Takes the key by value: it may come from a record that the tabs replace. With `is_first` the chosen tab builds
    /// its page again.
    void onBtnClick(std::string key, bool is_first = false);
    void leavePage();
    void getParamRewardResp(const Claim& claim);
    void buyFundResp(const Base_pb::StringKey& key, const std::string& asked);
    void turnTableResp(const Base_pb::Int32IDValueArray& drawn, const Spin& asked);
    void godOfWealthResp(const Base_pb::Int32Value& win, const Answer<void(int)>& won);
    void onTimeLimitResp(const LogicMsg_pb::PromotionShop& entry, const SaleBuy& asked);
    void onMonthTicketResp(const ConfigMsg_pb::MissionRewardList& given, const int& card);
    void getFreeEnergyResp(const Base_pb::Int32Value& energy);
    void playerInfoNotify();
    void pointToEnergyResp();
    void pointToMoneyResp();
    void coinOrEnergyFresh(CityPurchase kind);

    Ref<TopBar> top_bar;
    Ref<Panel> main_node;
    Ref<RecordView<Promotion>> list_activity;
    /// The key of the chosen tab, and its page.
    std::string cur_key;
    Ref<ActivityPage> activity_layer;
    /// The diamonds won from the god of wealth that the top bar does not show yet.
    int need_add_points = 0;
    /// Whether the tabs have grown to their full size since the list came.
    bool tabs_grown = false;
    /// The tabs that the last tap chose and left, which fade when they are next drawn.
    std::vector<std::string> switching_tabs;
    /// The card states when the hub was built, each switched once when the card is bought.
    bool is_month_ticket = false;
    bool is_forever_ticket = false;

    Request<LogicMsg_pb::PromotionList> list_query;
    Request<void, Claim> claim;
    Request<Base_pb::StringKey, std::string> fund;
    Request<Base_pb::Int32IDValueArray, Spin> wheel;
    Request<Base_pb::Int32Value, Answer<void(int)>> wealth;
    Request<LogicMsg_pb::PromotionShop, SaleBuy> sale;
    Request<ConfigMsg_pb::MissionRewardList, int> card;
    Request<Base_pb::Int32Value> energy;
};

}  // namespace korvane
