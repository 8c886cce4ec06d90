#pragma once

#include <optional>

#include "app/component/RecordView.h"
#include "app/face/Request.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "app/protobuf/logic/Table.pb.h"
#include "app/protobuf/logic/WorldBoss.pb.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// The apart-group team battle's screen: the player's rank, score and runs left, the ranking, and the ways into a
/// team battle (in the evening's hours) and a solo run. A room that it joins or creates for a team battle it hands
/// to `open_room`, whose view takes its place until the player leaves the room.
class IndianaMainLayer : public Layer {
public:
    using OpenRoom = Answer<void(const LogicMsg_pb::TableTeamInfo& room)>;

    explicit IndianaMainLayer(OpenRoom open_room);

protected:
    void onEnter() override;

private:
    using Ranking = RecordView<LogicMsg_pb::AccountIDNameNum>;

    /// The rank that the reward query gave, and the score and runs left that the player's flags hold.
    void showScores();
    void onScoreList(const LogicMsg_pb::AccountIDNameNumList& reply);
    void fillRow(Widget& row, const LogicMsg_pb::AccountIDNameNum& entry, int place) const;
    void onBtnCome(Ref<Widget> button);
    void onBtnSinger(Ref<Widget> button);
    void createRoom(bool team);
    void onCreateResp(const LogicMsg_pb::TableTeamInfo& room);
    void onStartResp(const Base_pb::Int32Value& reply);

    OpenRoom open_room;
    Ref<Widget> root;
    Ref<Ranking> ranking;
    /// The player's rank, as the last reward query gave it; 0 until one comes.
    int rank = 0;
    /// Whether the room to be created is a team one.
    bool battle_more = false;
    /// The last room that this screen created.
    std::optional<LogicMsg_pb::TableTeamInfo> table_team_info;
    Request<LogicMsg_pb::AccountIDNameNumList> score_list;
    Request<LogicMsg_pb::RewardQueryList> reward_query;
    Request<LogicMsg_pb::TableTeamInfo> join;
    Request<LogicMsg_pb::TableTeamInfo> create;
    Request<Base_pb::Int32Value> start;
};

}  // namespace korvane
