#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/component/RecordView.h"
#include "app/face/Request.h"
#include "app/helper/links/SocialArgs.h"
#include "app/net/Reply.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Player.pb.h"
#include "app/protobuf/logic/Social.pb.h"
#include "engine/scene/Layer.h"

namespace korvane {

class EditBox;
class TabControl;

/// The friends screen: the player's friends, the requests he has received, players he might ask (with a search by
/// name) and the energy that friends give each other. The server keeps everything; the screen asks for the lists,
/// shows the requests and players that it asked for, and follows the session's friends.
class FriendScene : public Layer {
public:
    using Friend = LogicMsg_pb::FriendInfo;
    using Applicant = LogicMsg_pb::FriendApplyInfo;
    using Player = LogicMsg_pb::PlayerSimpleInfo;

    /// The tabs, and the kinds of their rows.
    enum Tab { my_friend = 1, friend_apply = 2, friend_recommend = 3, friend_power = 4 };

    using Friends = RecordView<Friend>;
    using Applicants = RecordView<Applicant>;
    using Players = RecordView<Player>;

    explicit FriendScene(FriendArgs args);

    /// Sets the tabs' red dots and asks for the friends and the requests again.
    void checkRed();
    /// Asks to delete a friend; the reply takes him off both lists.
    void deleteFriend(std::int64_t account_id);

protected:
    void onEnter() override;

private:
    void addTabs();
    void fitRightToLeftTitles();
    void showTab(int tab);
    void buildTab(int tab);
    Ref<Panel> loadPage(int tab, std::string_view layout);
    /// Draws a row of any kind from its player's card; the kinds' own buttons are set by their lists.
    void setInfo(Widget& row, const Player& card, int kind) const;
    void fillEnergyButtons(Widget& row, const Friend& entry);
    void showHeaders();

    void onFriendListResp(const LogicMsg_pb::FriendInfoList& list);
    void onApplyListResp(const LogicMsg_pb::FriendApplyInfoList& list);
    void onRandomRefreshResp(const LogicMsg_pb::PlayerSimpleInfoList& list);
    /// Brings both friends' tabs and the headers up to the session's friends after each merge into them, in the
    /// friends' order.
    void updateMyFriend();
    /// How a tab's list takes its records: its rows come again from the first, one at a time, or the rows that have
    /// come keep their place while the records change beneath them.
    enum class Rows { Again, Kept };
    /// Shows a built tab's list once it has arrived.
    void showTabItems(int tab, Rows rows);
    /// The tab's word in place of its list while the list has no rows.
    void sayIfEmpty(int tab, bool empty, const char* key);

    void onFriendRow(const Friend& entry, int place);
    void onBtnApply(const Player& card, Ref<Widget> button);
    void onBtnApplyAll(Ref<Widget> button);
    void onFriendApplyResp(const LogicMsg_pb::FriendAdd& reply);
    void onApplyMultiResp();
    void onBtnSearch(Ref<Widget> button);
    void onSearchResp(const Player& found);
    void closeSearch();

    void answer(std::int64_t applicant, int value, Ref<Widget> button = {});
    void answerAll(int value);
    void onApproveResp(const Base_pb::Int64IDValue& reply);

    void onBtnGiveAll(Ref<Widget> button);
    void onBtnTakeAll(Ref<Widget> button);
    void onEnergyResp(const char* tip);
    void onDeleteResp(const Base_pb::Int64ID& reply);
    /// An applicant has taken his application back.
    void onApplyRemoveNotify(const Base_pb::Int64ID& applicant);

    /// The tab on show.
    int index;
    /// The tab to open on, which the tab control's own first selection must not overwrite.
    int opening_tab;
    /// Opened without a tab: the first friends list may switch to the recommended players.
    bool isGotoApply;
    std::array<bool, 5> is_get_list{};
    std::vector<Applicant> applies;
    std::vector<Player> recommended;
    std::optional<Player> found;

    Ref<TabControl> tabs;
    std::array<Ref<Panel>, 5> pages{};
    Ref<Friends> friend_list;
    Ref<Friends> power_list;
    Ref<Applicants> apply_list;
    Ref<Players> recommend_list;
    Ref<Players> search_row;
    Ref<EditBox> search_box;

    Request<LogicMsg_pb::FriendInfoList> list_request{this, GameCmd_pb::FRIEND_LIST, &FriendScene::onFriendListResp};
    Request<LogicMsg_pb::FriendApplyInfoList> apply_list_request{this, GameCmd_pb::FRIEND_APPLY_LIST,
                                                                 &FriendScene::onApplyListResp};
    Request<LogicMsg_pb::PlayerSimpleInfoList> refresh{this, GameCmd_pb::FRIEND_RANDOM_REFRESH,
                                                       &FriendScene::onRandomRefreshResp};
    Request<LogicMsg_pb::FriendAdd> apply{this, GameCmd_pb::FRIEND_APPLY, &FriendScene::onFriendApplyResp};
    Request<void> apply_multi{this, GameCmd_pb::FRIEND_APPLY_MULTI, &FriendScene::onApplyMultiResp};
    Request<Player> search{this, GameCmd_pb::GET_PLAYER_SIMPLE_INFO, &FriendScene::onSearchResp};
    Request<Base_pb::Int64IDValue> approve{this, GameCmd_pb::FRIEND_APPLY_APPROVE, &FriendScene::onApproveResp};
    /// Refusing or approving every request: an answer to each, all on their way at once, as the command may be.
    std::vector<std::unique_ptr<Request<Base_pb::Int64IDValue>>> answers;
    Request<Base_pb::Int64ID> remove{this, GameCmd_pb::FRIEND_DELETE, &FriendScene::onDeleteResp};
    Request<LogicMsg_pb::FriendInfoList> give;
    Request<LogicMsg_pb::FriendInfoList> take;
};

}  // namespace korvane
