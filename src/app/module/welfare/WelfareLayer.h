#pragma once

#include <optional>
#include <vector>

#include "app/component/RecordView.h"
#include "app/csv/rows/LevelRewardsRow.h"
#include "app/module/welfare/WelfareRules.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "app/system/Request.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {

class EditBox;
class SignInDraw;

/// The welfare screen's frame: a column of tabs and the page of each, the monthly sign-in with its draw, the online
/// time, gift codes, the VIP gifts, free energy and the level rewards. Each page reads the player's records when it
/// is drawn, and each claim is credited to the row of the request that was sent.
class WelfareLayer : public Layer {
public:
    /// The pages, by the number of each tab.
    enum Page { SignIn = 1, Online, Gift, Vip, Energy, Level };

    /// The back button of the scene's top bar is the level rewards tutorial's last spotlight.
    explicit WelfareLayer(Ref<Widget> back_button);

    /// The page shown, 0 before the first.
    int page() const { return cur_tab ? cur_tab->type : 0; }

protected:
    void onEnter() override;

private:
    struct Tab {
        Ref<Button> button;
        int type = 0;
    };

    void addTabs();
    void markTab(const Tab& tab, bool selected);
    void onBtnClick(int type);
    void redrawBadge(const Tab& tab);
    void redrawBadge(int type);
    const Tab* tabOf(int type) const;
    void onBtnQuestion();
    void checkGuide(Ref<Node> node);
    void checkGuideLevel(Ref<Widget> button = {}, Ref<Widget> back = {});

    // The monthly sign-in.
    void onSignRewardQueryResp(const LogicMsg_pb::SignRewardList& list);
    void showSignList(const LogicMsg_pb::SignRewardList& list);
    void fillSignEntry(Widget& cell, const LogicMsg_pb::SignReward& entry, int place);
    void showDrawPanel(const LogicMsg_pb::SignRewardList& list);
    void onSignInClick(const LogicMsg_pb::SignReward& entry, int place);
    void onSignInResp();
    void onSignInDraw();
    void onSignDrawResp(const ConfigMsg_pb::MissionReward& prize, const Ref<SignInDraw>& wheel);
    void pointChangeNotify();

    // The time online.
    void onOnlineRewardQueryResp(const LogicMsg_pb::OnlineRewardsList& list);
    void showOnlineRewardsList(const LogicMsg_pb::OnlineRewardsList& list);
    void fillOnlineRow(Widget& row, const LogicMsg_pb::OnlineRewards& entry);
    int onlineMinutes() const;
    void showOnlineMinutes();
    void onGetOnlineRewardClick(int index, Ref<Widget> button);
    void onOnlineRewardGetResp(const ConfigMsg_pb::MissionRewardList& rewards, const int& index);

    // Gift codes.
    /// The gift page's banner light and the glow of its button.
    void showGetGiftPanel();
    void onGetGiftBtnClick(Ref<Widget> button);
    void onCardReardGetResp();

    // The VIP gifts.
    void onLastVipBtn();
    void onNextVipBtn();
    void showVipGiftPanel(int level);
    void onChargeBtnClick();
    void onGetVipBtnClick(Ref<Widget> button);
    void vipRewardNotify(const ConfigMsg_pb::MissionRewardList& rewards, const int& level);

    // Free energy.
    void btnFreeEnegry(Ref<Widget> button);
    void shwoEnery();
    void getFreeEnergyResp(const Base_pb::Int32Value& energy);

    // The level rewards.
    void showLevelRewards();
    void fillLevelRow(Widget& row, const LevelRewardsRow& reward, int place);
    void onLevelRewardClick(int level, Ref<Widget> button);
    void onLevelRewardResp(const ConfigMsg_pb::MissionRewardList& rewards, const int& level);

    template <class Record>
    void listviewWiseLocate(RecordView<Record>& list, std::optional<int> first_claimable,
                            std::optional<int> first_locked);

    Ref<Widget> back_button;
    Ref<Node> main_node;
    std::vector<Tab> tabs;
    const Tab* first_btn = nullptr;
    const Tab* btn_player_level = nullptr;
    const Tab* cur_tab = nullptr;
    int cur_vip = 0;
    std::vector<Ref<Node>> panels;

    Ref<RecordView<LogicMsg_pb::SignReward>> sign_list;
    welfare::SignState sign_state;
    /// Until then the entries pop in one after the other.
    double wave_until = 0;
    std::optional<LogicMsg_pb::SignRewardList> sign_resp;
    Vec2 label_times_pos;
    Vec2 btn_draw_pos;
    Ref<SignInDraw> draw_popup;

    Ref<RecordView<LogicMsg_pb::OnlineRewards>> online_list;
    Ref<Text> online_time;

    double vip_list_width = 0;
    Ref<EditBox> input_text;
    Ref<RecordView<LevelRewardsRow>> level_list;
    double level_icons_from = 0;

    Request<LogicMsg_pb::SignRewardList> sign_query;
    Request<> sign_in;
    Request<ConfigMsg_pb::MissionReward, Ref<SignInDraw>> sign_draw;
    Request<LogicMsg_pb::OnlineRewardsList> online_query;
    Request<ConfigMsg_pb::MissionRewardList, int> online_claim;
    Request<> gift_code;
    Request<ConfigMsg_pb::MissionRewardList, int> vip_claim;
    Request<Base_pb::Int32Value> energy_claim;
    Request<ConfigMsg_pb::MissionRewardList, int> level_claim;
};

}  // namespace korvane
