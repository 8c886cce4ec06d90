#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "app/face/Request.h"
#include "app/helper/links/ShopArgs.h"
#include "app/module/box/BoxCommon.h"
#include "app/protobuf/config/Reward.pb.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Text.h"

namespace korvane {

/// The premium box: a timed promotion that sells one or ten draws from a premium chest for diamonds to players of a
/// VIP level, with its featured gun, its other rewards, its prices and the time it runs.
class MilitaryBoxScene : public Layer {
public:
    static constexpr int kNeedVipUnknown = 4;

    explicit MilitaryBoxScene(MilitaryBoxArgs args);

    int needVip() const { return need_vip; }

protected:
    void onEnter() override;

private:
    void initView();
    void initAnimationClipping();
    /// Does nothing: the result pop-up's call-back, when it closes.
    void restInforPanel();
    /// The rules; their button stays hidden while the box runs.
    void btnHelp();
    void btnBuyOne();
    void btnBuyTen();
    void buy(int draws, const std::string& price);
    void updateMainReward(const ConfigMsg_pb::MissionReward& gun);
    void insertSecondReward(const ConfigMsg_pb::MissionReward& reward);
    void onServerTreasureQuery(const ConfigMsg_pb::MissionRewardList& pool);
    void onServerBuyBack(const ConfigMsg_pb::MissionRewardList& drawn, const box::Stake& stake);
    void onServerTime(std::int64_t now);

    Ref<Node> root;
    std::string one_price;
    std::string ten_price;
    std::optional<std::int64_t> update_time;
    int need_vip = kNeedVipUnknown;
    Request<ConfigMsg_pb::MissionRewardList> query;
    Request<ConfigMsg_pb::MissionRewardList, box::Stake> draw;
};

}  // namespace korvane
