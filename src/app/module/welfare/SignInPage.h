#pragma once

#include <optional>

#include "app/face/Request.h"
#include "app/module/welfare/WelfarePage.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Mission.pb.h"

namespace korvane {

class SignInDraw;

/// The monthly sign-in: the month's grid, today's entry to tap, and the draw that opens every few days signed.
class SignInPage : public WelfarePage {
public:
    SignInPage(Ref<WelfareLayer> frame, Ref<Node> panel);

    void enter() override;
    void open() override;

private:
    void checkGuide(Ref<Node> node);
    void onSignRewardQueryResp(const LogicMsg_pb::SignRewardList& list);
    void showSignList(const LogicMsg_pb::SignRewardList& list);
    /// The entries of the month that the last query gave; none while it is asked for.
    std::vector<LogicMsg_pb::SignReward> entries() const;
    void fillSignEntry(Widget& cell, const LogicMsg_pb::SignReward& entry, int place);
    void showDrawPanel(const LogicMsg_pb::SignRewardList& list);
    void onSignInClick(const LogicMsg_pb::SignReward& entry, int place);
    void onSignInResp();
    void onSignInDraw();
    void onSignDrawResp(const ConfigMsg_pb::MissionReward& prize, const Ref<SignInDraw>& wheel);
    void pointChangeNotify();

    Ref<RecordView<LogicMsg_pb::SignReward>> sign_list;
    /// Until then the entries pop in one after the other.
    double wave_until = 0;
    std::optional<LogicMsg_pb::SignRewardList> sign_resp;
    Vec2 label_times_pos;
    Vec2 btn_draw_pos;
    Ref<SignInDraw> draw_popup;

    Request<LogicMsg_pb::SignRewardList> sign_query;
    Request<> sign_in;
    Request<ConfigMsg_pb::MissionReward, Ref<SignInDraw>> sign_draw;
};

}  // namespace korvane
