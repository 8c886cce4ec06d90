#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "app/component/DockView.h"
#include "app/component/RecordView.h"
#include "app/face/Request.h"
#include "app/helper/links/SocialArgs.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/League.pb.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Text.h"

namespace korvane {

class EditBox;
class TabControl;
class LeagueInfo;
class LeagueStaff;
class LeagueManage;
class Reply;
struct HubAnswers;

/// The guild's entrance. A player without a guild finds one to apply to, searches by name, founds one or joins any
/// with room; a member sees five tabs: information, members, activities, technology and management.
class LeagueScene : public Layer {
public:
    using Guild = LogicMsg_pb::LeagueSimpleInfo;
    using Tech = LogicMsg_pb::LeagueTech;
    enum Tab { tab_info = 1, tab_staff, tab_activity, tab_science, tab_manage };
    /// The activities, by their numbers.
    enum Activity { act_meeting = 1, act_feast, act_war, act_boss, act_play };

    explicit LeagueScene(LeagueArgs args);

    bool haveLeague() const { return have_league; }
    int techMainLevel() const { return tech_main_level; }

    /// The order of the activity cards for a guild's war and boss flags.
    static std::vector<int> activityOrder(bool war, bool boss);
    /// A guild row that has been applied to: its button greyed, deaf and titled as applied.
    static void applyGray(Widget& row);

protected:
    void onEnter() override;

private:
    /// What the tabs tell the hub, ending with it.
    HubAnswers answers();
    /// Leaving, or dissolving for the head; the answer switches the hub to the guild list.
    void leave();
    void setNotice(const std::string& notice);
    /// Starts a vote against the head (0), or votes for (1) or against (-1) it.
    void impeach(int value);
    /// Starts a vote against the head, as a tab asks once the player is sure.
    void accuse();
    void initScene();
    /// Takes the present face away, with everything that it showed.
    void clearFace();
    void buildApplyView();
    void buildGuildView();
    void buildTab(int tab);
    void onTabChanged(int tab);
    void fillActivities();
    void fillGuildRow(Widget& row, const Guild& guild);
    bool isApplied(std::int64_t league_id) const;
    /// Whether each list has come since the no-guild view was last emptied.
    bool get_league_list() const { return league_list.has_value(); }
    bool get_apply_list() const { return my_apply.has_value(); }
    void selectGuild(Guild guild);
    void showNotice(const Guild& guild);
    void onBtnSearch(Ref<Widget> button);
    void closeSearch();
    void askLists(int count);
    void askImpeachVote();
    void checkTutorial();

    void onInfoResp(const LogicMsg_pb::LeagueInfo& reply);
    void onMeetingMembers(const LogicMsg_pb::PlayerOrRobotList& list);
    void onListResp(const LogicMsg_pb::LeagueSimpleInfoList& list);
    void onMyApplyResp(const LogicMsg_pb::LeagueSimpleInfoList& list);
    void onSearchResp(const Guild& found);
    void onApplyResp(const Base_pb::Int64ID& reply);
    void onCreateResp(const LogicMsg_pb::LeagueInfo& reply);
    void onAutoJoinResp(const LogicMsg_pb::LeagueInfo& reply);
    void onNoticeResp(const LogicMsg_pb::LeagueSetNotice& reply);
    /// Moves into the guild view once the guild record names a guild, and redraws what shows the record.
    void onGuildChanged();
    void onLeave();
    /// The membership's push has usually done this before the reply.
    void onLeaveResp();
    void onTechList(const LogicMsg_pb::LeagueTechList& list);
    void onTechUp(const Tech& tech);
    void showTechs();

    int index;
    /// The tab to show once the tab view has shown its first.
    int wanted_tab = 0;
    bool have_league = false;
    /// Each list as its last reply gave it; the no-guild view waits until both have come.
    std::optional<std::vector<Guild>> league_list;
    std::optional<std::vector<Guild>> my_apply;
    std::set<std::int64_t> my_apply_local;
    std::optional<Guild> search;
    std::optional<std::int64_t> select_row;
    std::array<bool, 6> act{};
    std::vector<Tech> tech_list;
    int tech_main_level = 0;
    int frist_item = 0;

    Ref<Node> face;
    Ref<TabControl> tabs;
    std::array<Ref<Node>, 6> pages{};
    Ref<LeagueInfo> info_view;
    Ref<LeagueStaff> staff_view;
    Ref<LeagueManage> manage_view;
    Ref<RecordView<Guild>> guild_rows;
    Ref<RecordView<Guild>> search_node;
    Ref<EditBox> search_box;
    Ref<Text> notice_text;
    Ref<DockView<int>> dockview;
    Ref<RecordView<Tech>> tech_rows;

    Request<LogicMsg_pb::LeagueInfo> info_request{this, GameCmd_pb::LEAGUE_INFO, &LeagueScene::onInfoResp};
    Request<LogicMsg_pb::PlayerOrRobotList> meeting_request{this,
                                                            GameCmd_pb::LEAGUE_CHUEWUJIN_MEMBERS,
                                                            &LeagueScene::onMeetingMembers,
                                                            {.silent = "the meeting's card stays closed"}};
    Request<LogicMsg_pb::LeagueSimpleInfoList> list_request{this, GameCmd_pb::LEAGUE_LIST, &LeagueScene::onListResp};
    Request<LogicMsg_pb::LeagueSimpleInfoList> my_apply_request{this, GameCmd_pb::LEAGUE_MY_APPLY,
                                                                &LeagueScene::onMyApplyResp};
    Request<Guild> search_request{this, GameCmd_pb::LEAGUE_SEARCH, &LeagueScene::onSearchResp};
    Request<Base_pb::Int64ID> apply_request{this, GameCmd_pb::LEAGUE_APPLY, &LeagueScene::onApplyResp};
    Request<LogicMsg_pb::LeagueInfo> create_request{this, GameCmd_pb::LEAGUE_CREATE, &LeagueScene::onCreateResp};
    Request<LogicMsg_pb::LeagueInfo> auto_join_request{this, GameCmd_pb::LEAGUE_AUTO_JOIN,
                                                       &LeagueScene::onAutoJoinResp};
    Request<LogicMsg_pb::LeagueSetNotice> notice_request{this, GameCmd_pb::LEAGUE_SET_NOTICE,
                                                         &LeagueScene::onNoticeResp};
    Request<void> leave_request{this, GameCmd_pb::LEAGUE_LEAVE, &LeagueScene::onLeaveResp};
    Request<LogicMsg_pb::LeagueTechList> tech_request{this, GameCmd_pb::LEAGUE_TECH_LIST, &LeagueScene::onTechList};
    Request<Base_pb::Int32Value> impeach_request{this, GameCmd_pb::LEAGUE_IMPEACH};
};

}  // namespace korvane
