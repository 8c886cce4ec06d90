#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/component/RecordView.h"
#include "app/face/Request.h"
#include "app/helper/links/ShopArgs.h"
#include "app/module/box/BoxCommon.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Promotion.pb.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Text.h"

namespace LogicMsg_pb {
class RewardQueryList;
}  // namespace LogicMsg_pb

namespace korvane {

/// The score box: draws for diamonds that count a score, the ranking of the scores with the rewards of its bands,
/// and the score chests along a bar, claimed once the score reaches them.
class SpecailBoxScene : public Layer {
public:
    explicit SpecailBoxScene(TimeBoxArgs args);

    int score() const { return now_jifen; }
    int rank() const { return now_rank; }

    /// The groups of the terms, told apart.
    struct Terms {
        std::optional<ConfigMsg_pb::MissionRewardList> core;
        std::optional<ConfigMsg_pb::MissionRewardList> each_draw;
        /// By threshold.
        std::vector<ConfigMsg_pb::MissionRewardList> chests;
        /// By first rank.
        std::vector<ConfigMsg_pb::MissionRewardList> bands;
    };
    static Terms sortTerms(const LogicMsg_pb::RewardQueryList& terms);
    /// How far the bar goes: the place of the last chest reached over all of them, in percent; 0 without chests.
    static double barPercent(const std::vector<ConfigMsg_pb::MissionRewardList>& chests, int score);

    /// The ranking by rank: the first row of the player's account, which tells the player's score and place, and
    /// the rows of the list, which keep any later row of that account.
    struct Ranking {
        std::optional<LogicMsg_pb::PromotionTopTen> own;
        std::vector<LogicMsg_pb::PromotionTopTen> rows;
    };
    static Ranking splitRanking(const LogicMsg_pb::PromotionTopTenList& ranking, std::int64_t own_account);

protected:
    void onEnter() override;

private:
    void initView();
    void askAgain();
    void btnHelper();
    /// The core pool's preview.
    void btnOpenView();
    /// Asks for the ranking again.
    void btnReflash();
    void btnBuyOne();
    void btnBuyTen();
    void buy(int draws, int price);
    /// A line of the rank rewards: the range's label (shown on its first line only), the reward's name with its
    /// details on a touch, and its count.
    Ref<Widget> doCreateLink(const std::string& range, const ConfigMsg_pb::MissionReward& reward, bool labelled,
                             double width);
    void updateHexinReward(const ConfigMsg_pb::MissionRewardList& core);
    void updateCountReward(const ConfigMsg_pb::MissionRewardList& each);
    void updateJiFenReward(const std::vector<ConfigMsg_pb::MissionRewardList>& bands);
    /// The detail panel of a reward whose name was tapped in the ranking's lines.
    void open_touch_infor(int item_id);
    void updateMyReward(const std::vector<ConfigMsg_pb::MissionRewardList>& chests);
    void updateTimePrice(const LogicMsg_pb::RewardQueryList& terms);
    void onServerBuyBack(const LogicMsg_pb::RewardQueryList& terms);
    void onServerTreasureQuery(const LogicMsg_pb::PromotionTopTenList& ranking);
    void fillRankRow(Widget& row, const LogicMsg_pb::PromotionTopTen& entry);
    void onServerTime(std::int64_t now);
    void onOpenRewardResp(const ConfigMsg_pb::MissionRewardList& drawn, const box::Stake& stake);
    void onRewardResp(const ConfigMsg_pb::MissionRewardList& got);
    void btnReward(const ConfigMsg_pb::MissionRewardList& chest, bool can_get);

    using RankRows = RecordView<LogicMsg_pb::PromotionTopTen>;

    Ref<Node> root;
    Ref<RankRows> rank_rows;
    int now_jifen = 0;
    int now_rank = -1;
    int one_price = 0;
    int ten_price = 0;
    std::optional<std::int64_t> update_time;
    std::optional<std::int64_t> end_time;
    std::string rules;
    ConfigMsg_pb::MissionRewardList heXinReward;
    bool init = false;
    std::vector<ConfigMsg_pb::MissionRewardList> chests;
    Request<LogicMsg_pb::PromotionTopTenList> ranking_request;
    Request<LogicMsg_pb::RewardQueryList> terms_request;
    Request<ConfigMsg_pb::MissionRewardList, box::Stake> draw;
};

}  // namespace korvane
