#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/component/RecordView.h"
#include "app/face/Request.h"
#include "app/helper/links/EventArgs.h"
#include "app/module/seven/SevenRules.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/config/Shop.pb.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Button.h"

namespace korvane {

/// The seven-day event of a new role: a button for each day along the top, four tabs at the side (the login and
/// top-up rewards, the sale, the target and the challenge missions), the rows or the sale of the chosen day, and the
/// eighth day's gift. The first selection waits for the rewards, the sale and the time, in any order; a refused or
/// lost answer counts as arrived, and a lost time takes the session's clock.
class SevenScene : public Layer {
public:
    explicit SevenScene(SevenArgs args = {});

    int day() const { return event_day; }
    int selectedDay() const { return select_top; }
    int selectedTab() const { return select_left; }

protected:
    void onEnter() override;

private:
    struct DayReward {
        std::vector<SevenReward> login_reward;
        std::vector<SevenReward> pay_reward;
        int pay_point = 0;
    };
    using Rows = RecordView<SevenRowData>;

    void onBack();
    void initButtons();
    void cheakRed();
    void cheakRedTop();
    void initTab(int day, int tab = 1);
    void onTopButton(int day);
    void onLeftButton(int tab);
    void selectDay(int day);
    void selectTab(int tab);
    void setContents();
    void showSale();
    void onSale(Ref<Widget> button);
    void onBuyResp(const Base_pb::Int32ID& bought);
    void onPreview();
    void onServerTimeResp(std::int64_t server_time);
    void on7DayRewardSendResp(const ConfigMsg_pb::Config7DayRewardList* list);
    void on7DaySaleSendResp(const ConfigMsg_pb::Config7DaySaleList* list);
    void initMission(const ConfigMsg_pb::ConfigMissionList& list);
    void onRewardGetResp(const ConfigMsg_pb::MissionRewardList& rewards, const SevenClaim& claim);
    void onMissionComplete(const ConfigMsg_pb::MissionRewardList& rewards, const int& mission_id);
    void vipChangeNotify();
    void eightDayGifEffect();
    void shareGuns(const ConfigMsg_pb::MissionRewardList& rewards);
    /// The rows of the chosen day and tab: the day's rewards or missions as the server gave them, which each row
    /// shows with the flags and missions as they stand.
    std::vector<SevenRowData> rows() const;
    void firstSelection();
    bool allArrived() const { return timeresp && saleresp && rewardresp; }

    Ref<Node> tab;
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<Button>> taps;
    std::vector<double> unselect_y;
    std::vector<double> unselect_x;
    Ref<Rows> list;
    Ref<Node> saleNode;
    Ref<Node> panel_kf;
    int select_top = 0;
    int select_left = 0;
    int event_day = 1;
    std::map<int, DayReward> reward;
    std::map<int, ConfigMsg_pb::Config7DaySale> sale;
    std::map<int, std::vector<ConfigMsg_pb::ConfigMission>> mission;
    std::map<int, std::vector<ConfigMsg_pb::ConfigMission>> mission2;
    bool timeresp = false;
    bool saleresp = false;
    bool rewardresp = false;
    /// A good reward list has come, which the gift needs.
    bool reward_good = false;
    bool has_get_eight = false;
    bool selected_once = false;
    Timer gift_effect;

    Request<ConfigMsg_pb::Config7DayRewardList> reward_query;
    Request<ConfigMsg_pb::Config7DaySaleList> sale_query;
    Request<ConfigMsg_pb::ConfigMissionList> mission_query;
    Request<Base_pb::Int32IDValue> time_query;
    Request<ConfigMsg_pb::MissionRewardList, SevenClaim> reward_get;
    Request<ConfigMsg_pb::MissionRewardList, int> mission_complete;
    Request<Base_pb::Int32ID> sale_buy;
};

}  // namespace korvane
