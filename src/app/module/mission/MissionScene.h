#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <vector>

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
/// where it is done. The screen keeps where each card stands; what a card shows is the mission manager's record, which
/// the cards follow.
class MissionScene : public Layer {
public:
    using Mission = LogicMsg_pb::MissionInfo;
    using Rewards = ConfigMsg_pb::MissionRewardList;
    /// A card: the manager's record of its mission, and which making of the card it is.
    struct Shown {
        Record<Mission> mission;
        /// Tells one card's making from another's, for the same mission too.
        int serial = 0;
    };
    /// The cards of a tab.
    using Cards = RecordView<Shown>;

    explicit MissionScene(MissionArgs args);

protected:
    void onEnter() override;

private:
    enum class Place { AtTheEnd, ByProgress };
    /// Where a card stands in its list, by the id of its mission: the screen's own order, which a mission's progress
    /// does not change.
    struct Card {
        int mission_id = 0;
        int serial = 0;
    };

    void addTabs();
    void showTab(int index);
    void checkRed();

    void requestList();
    void onMissionListResp(const LogicMsg_pb::MissionInfoList& list);
    void rebuild();
    void buildCards(std::size_t from, std::size_t end);
    void addNewMissions();
    void addCard(const Mission& mission, Place place);
    /// The cards of a list in their order, each with the manager's record of its mission; a mission that the manager
    /// has dropped leaves its card, but for the one being claimed, which slides away with its last values.
    std::vector<Shown> rows(const std::vector<Card>& order) const;
    void showCards();
    std::vector<Card>& orderOf(int mission_type);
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
    std::vector<Card> daily_order;
    std::vector<Card> achieve_order;
    /// Missions whose cards grow in when they first show.
    std::set<int> growing;
    int cards_made = 0;
    /// The mission whose claim is on its way, whose card stays until it has slid away.
    std::optional<int> claiming;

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
