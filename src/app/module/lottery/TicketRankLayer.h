#pragma once

#include <optional>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/logic/WorldBoss.pb.h"

namespace korvane {

/// The lottery's whole rank list, with the player's own rank.
class TicketRankLayer : public PopupLayer {
public:
    using Rows = RecordView<LogicMsg_pb::AccountIDNameNum>;

    /// Without the lottery's information there is no rank to show.
    explicit TicketRankLayer(std::optional<int> my_rank);

protected:
    void onEnter() override;

private:
    void TicketRankResp(const LogicMsg_pb::AccountIDNameNumList& list);
    void showRank(const LogicMsg_pb::AccountIDNameNumList& list);

    Ref<Rows> list_rank;
    Request<LogicMsg_pb::AccountIDNameNumList> rank_list;
};

}  // namespace korvane
