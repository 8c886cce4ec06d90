#pragma once

#include <cstdint>
#include <optional>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "app/protobuf/logic/Promotion.pb.h"
#include "app/protobuf/logic/WorldBoss.pb.h"

namespace korvane {

/// The number lottery: the best and the current number, the lucky digit, the leaders, the prices, the points and
/// the two countdowns. A draw rolls the new number in, ball by ball; points take the player back to his best number.
class LottoryTicket : public PopupLayer {
public:
    LottoryTicket();

    /// Between the tap on the draw and the end of the roll-in.
    bool drawing() const { return is_lottory; }

protected:
    void onEnter() override;

private:
    void baginHide();
    void hideRank();
    void TicketRankResp(const LogicMsg_pb::AccountIDNameNumList& list);
    void showRank(const LogicMsg_pb::AccountIDNameNumList& list);
    void onQueryTicketResp(const LogicMsg_pb::LotteryInfo& info);
    void onInfoFresh();
    void showNum(int best, int current);
    void onEndTime();
    void onAllEndTime();
    void onLottoryBegin();
    void onLottoryResp(const ConfigMsg_pb::MissionRewardList& result);
    void onShowMove(int number);
    void endDraw();
    void onLuckyReward();
    void setButton(const char* button, bool enabled);
    void setButtons(bool enabled);
    void onBtnBackMark();
    void onBackMarkResp();
    void onBuyResp();
    void onBtnRank();
    void onBtnRuls();
    /// A part of the layout by its name, on whichever panel it stands.
    template <class T>
    Ref<T> part(std::string_view name) const;

    Ref<Node> root;
    /// The latest information; absent until the first arrives.
    std::optional<LogicMsg_pb::LotteryInfo> resp;
    bool need_fresh = false;
    bool is_lottory = false;
    int new_num = 0;
    ConfigMsg_pb::MissionRewardList lucky_reward;
    std::int64_t end_time = 0;
    std::int64_t all_end_time = 0;

    Request<LogicMsg_pb::LotteryInfo> query;
    Request<ConfigMsg_pb::MissionRewardList> buy;
    Request<Base_pb::Int32Value> reset;
    Request<LogicMsg_pb::AccountIDNameNumList> rank_list;
};

}  // namespace korvane
