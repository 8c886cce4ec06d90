#pragma once

#include <optional>

#include "app/component/RecordView.h"
#include "app/module/activity/ActivityPage.h"

namespace korvane {

/// A line of the reward list: row `number` (from 1) of the event, or a share occasion of the share rewards.
struct RewardLine {
    int number = 0;
    int share_id = 0;
};

/// The list of an event's rewards with their claim buttons, for the counters, top-up totals, level and VIP gifts,
/// the level fund that must be bought first, and the share rewards.
class RewardListPage : public ActivityPage {
public:
    RewardListPage(Ref<ActivityLayer> hub, std::string key);

    void onRecord() override;
    void onPurchaseCounted(CityPurchase kind) override;

private:
    void showRows();
    void fillRow(Widget& row, const RewardLine& line);
    void fillShareRow(Widget& row, int share_id);
    void showFund();
    bool fundBought() const;
    /// Marks a shared occasion's row: the stamp on its first icon and the claimed text.
    static void flagShareReward(Widget& row);
    void onShareRewardResp(const ConfigMsg_pb::MissionRewardList& rewards);

    Ref<RecordView<RewardLine>> list_reward;
    bool has_terms = false;
    int name_id = 0;
    int compare_num = 0;
    int is_buy = 0;
    bool progress = false;
    bool need_btn = false;
    /// The purchases that the city has counted since the record came, for the purchase counters.
    std::optional<int> counted;
};

}  // namespace korvane
