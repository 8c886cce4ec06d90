/*
 * Declares the pop-up that requests yesterday's tournament ranking on entering and lists the
 * players of the reply.
 */
#pragma once

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/TournamentArgs.h"
#include "app/protobuf/logic/Arena.pb.h"

namespace korvane {

/// The ranking of the last tournament.
class ArenaRank : public PopupLayer {
public:
    explicit ArenaRank(ArenaRankArgs args);

protected:
    void onEnter() override;

private:
    using Rows = RecordView<LogicMsg_pb::TourPlayerInfo>;

    void onLeizhuRankResp(const LogicMsg_pb::TourPlayerInfoList& list);
    void setListInfor(const LogicMsg_pb::TourPlayerInfoList& list);

    Ref<Panel> root;
    // Empty until the first reply; setListInfor tests it to decide whether the list must still be
    // built.
    Ref<Rows> rows;
    Request<LogicMsg_pb::TourPlayerInfoList> rank_request;
};

}  // namespace korvane
