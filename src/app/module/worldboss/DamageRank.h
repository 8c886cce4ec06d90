#pragma once

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "app/protobuf/logic/WorldBoss.pb.h"
#include "engine/widget/Button.h"

namespace korvane {

/// The boss's damage ranking, of the day and of the week, each in a list of its own under its tab.
class DamageRank : public PopupLayer {
public:
    using Rows = RecordView<LogicMsg_pb::AccountIDNameNum>;

    explicit DamageRank(const LogicMsg_pb::BossInfo& boss);

private:
    static void fillRow(Widget& row, const LogicMsg_pb::AccountIDNameNum& entry, int rank);
    void select(int type);
    void onList(const LogicMsg_pb::BossDamageTopResp& reply);

    Ref<Node> root;
    Ref<Rows> day_list;
    Ref<Rows> week_list;
    Request<LogicMsg_pb::BossDamageTopResp> day_query;
    Request<LogicMsg_pb::BossDamageTopResp> week_query;
    int boss_id = 0;
};

/// The rewards of the boss's rank bands, and the lord's.
class RankRewardLayer : public PopupLayer {
public:
    using Rows = RecordView<ConfigMsg_pb::MissionRewardList>;

    RankRewardLayer();

private:
    static void fillRow(Widget& row, const ConfigMsg_pb::MissionRewardList& band);

    Ref<Rows> list_rank;
    Request<LogicMsg_pb::RewardQueryList> query;
};

}  // namespace korvane
