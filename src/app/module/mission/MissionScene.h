#pragma once

#include <cstddef>
#include <set>

#include "app/component/RecordView.h"
#include "app/face/Request.h"
#include "app/global/Record.h"
#include "app/helper/links/MissionArgs.h"
#include "app/net/Reply.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "engine/scene/Layer.h"

namespace korvane {

class TabControl;

/// The daily missions and the achievements, under a tab each. A finished one is claimed here, and any other leads to
/// where it is done. A card keeps the progress that it was made with.
class MissionScene : public Layer {
public:
    using Mission = LogicMsg_pb::MissionInfo;
    using Rewards = ConfigMsg_pb::MissionRewardList;
    /// A card keeps the mission and the extra rewards that it was made with.
    struct Shown {
        Mission mission;
        Rewards extras;
        /// Tells one card's record from another's, for the same mission too.
        int serial = 0;
    };
    /// The cards of a tab.
    using Cards = RecordView<Shown>;

    explicit MissionScene(MissionArgs args);

protected:
    void onEnter() override;

private:
    enum class Place { AtTheEnd, ByProgress };

    void addTabs();
    void showTab(int index);
    void checkRed();

    void requestList();
    void onMissionListResp(const LogicMsg_pb::MissionInfoList& list);
    void rebuild();
    void buildCards(std::size_t from, std::size_t end);
    void addNewMissions();
    void addCard(const Mission& mission, Place place);
    void showCard(Widget& card, const Shown& shown);
    const Rewards& extraRewards(int mission_id) const;

    void onBtnReceive(Ref<Widget> button);
    void raiseGuard();
    void lowerGuard();
    void onMissionCompleteResp(const Rewards& rewards, int mission_id);
    Ref<Node> claimedCard(int mission_id) const;
    void slideOut(Node& card);
    void finishClaim(const Rewards& rewards, int mission_id);
    void forget(int mission_id);

    void onBtnGoto(Ref<Widget> button);
    void onClickLinkResp(int mission_id);
    void onBtnClose();
    void onEnterMission();

    int mission_in;
    bool has_daily_tab;
    Ref<TabControl> tabs;
    Ref<Panel> main_node;
    /// Keeps all touches from the lists, from a claim until its successors have their cards.
    Ref<Node> panel_protect;
    Ref<Cards> daily;
    Ref<Cards> achieve;
    /// Missions whose cards grow in when they first show.
    std::set<int> growing;
    int cards_made = 0;

    Request<LogicMsg_pb::MissionInfoList> list_request{this, GameCmd_pb::MISSION_GET_LIST,
                                                       &MissionScene::onMissionListResp};
    /// Claims the mission of the id that it holds.
    Request<Rewards, int> claim{this, GameCmd_pb::MISSION_COMPLETE, &MissionScene::onMissionCompleteResp};
    /// Asks for the web page of the mission whose id it holds.
    Request<void, int> click_link{this, GameCmd_pb::MISSION_CLICK_LINK, &MissionScene::onClickLinkResp};
    /// The last list from the server. The cards take only their extra rewards from it.
    LogicMsg_pb::MissionInfoList resp;
    /// Those that have, have had or are about to get a card.
    Records<Mission> all_mission;
    bool first_get = true;
    /// Something has been bought, so the next list makes all cards anew.
    bool cost_point = false;
    bool is_first_achieve = true;
    bool check_guide_one = false;
};

}  // namespace korvane
