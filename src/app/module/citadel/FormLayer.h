#pragma once

#include <array>
#include <optional>

#include "app/component/RecordView.h"
#include "app/helper/links/CitadelArgs.h"
#include "app/module/citadel/TeamsLayer.h"

namespace korvane {

class ExploitItem;
class RankButtonManager;
struct RankButton;

/// The player's war teams, opened from the own home: the two line-ups with their states, the player's merit and
/// military rank, the sides' standing, and the ways to the battle report, the war shop and the rules.
class FormLayer : public TeamsLayer {
public:
    explicit FormLayer(CitadelFormArgs args);

protected:
    void onState(const LogicMsg_pb::RemoteArenaPlayerInfo& info) override;

private:
    enum Tab { Formation = 1, Exploit, Rank };
    using Ranks = RecordView<std::optional<LogicMsg_pb::RemoteArenaRankInfo>>;

    void onTab(const RankButton& button);
    void onGroupInfo(const LogicMsg_pb::RemoteArenaGroupInfo& info);
    void onRankList(const LogicMsg_pb::RemoteArenaRankInfoList& list);
    Ref<Node> panelOf(int tab) const;

    CitadelFormArgs args;
    Ref<Panel> root;
    Ref<Node> bg;
    Ref<RankButtonManager> tabs;
    int current = 0;
    std::array<Ref<ExploitItem>, 2> cards;
    /// The sides' standing, by place, each blank until it comes.
    Ref<Ranks> ranks;
    Request<LogicMsg_pb::RemoteArenaGroupInfo> group_info;
    Request<LogicMsg_pb::RemoteArenaRankInfoList> rank_list;
};

}  // namespace korvane
