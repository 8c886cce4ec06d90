#pragma once

#include <optional>

#include "app/Prelude.h"
#include "app/face/Request.h"
#include "app/helper/links/AuctionArgs.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// The time-limited medals: six boxes, the special one and one to each star from 5 down, each owned medal in use or
/// paused as the server says, the bonuses and countdown of the medal in use, and the way into the medal auction.
class MedalScene : public Layer {
public:
    MedalScene();

    /// The box of a medal: 0 for the special medal, else its star; absent when it has no box.
    static std::optional<int> boxOf(int item_id);

protected:
    void onEnter() override;

private:
    void onList(const LogicMsg_pb::MedalInfoList& list);
    void resetBoxes();
    void showMedal(const LogicMsg_pb::MedalInfo& medal);
    void showInUse(const LogicMsg_pb::MedalInfo& medal);
    void showDots(int lit);
    void flyIn();
    void openAuction();

    Ref<Widget> root;
    Ref<Node> boxes[6];
    int dots_lit = 0;
    bool first_reply = true;
    std::optional<double> right_x;
    Timer use_timer;
    Request<LogicMsg_pb::MedalInfoList> list_request;
};

}  // namespace korvane
