#pragma once

#include <string>
#include <vector>

#include "app/face/Request.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/League.pb.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The guild meeting: five seats that members take in turn. A member at the table may fill a seat with a robot or
/// call the guild to it.
class LeagueMeet : public Panel {
public:
    using Seat = LogicMsg_pb::PlayerOrRobot;
    static constexpr int kSeats = 5;

    LeagueMeet();

    const std::vector<Seat>& seats() const { return list; }
    /// Whether the player sits at the table.
    static bool isSeated(const std::vector<Seat>& seats, std::int64_t account_id);
    /// A join push: nothing before the first seat list, which holds it already, nor a member who sits already.
    static bool addSeat(std::vector<Seat>& seats, bool have_list, const Seat& seat);
    /// The seat list, as the server answers it: it replaces the seats.
    void onMembers(const LogicMsg_pb::PlayerOrRobotList& reply);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onJoin(const Seat& seat);
    void onFinish();
    void updateMember();

    Ref<Panel> root;
    Ref<Node> ui;
    std::vector<Seat> list;
    bool have_list = false;
    std::string open_title;

    Request<LogicMsg_pb::PlayerOrRobotList> members;
    Request<void> open;
    Request<void> robot;
};

}  // namespace korvane
