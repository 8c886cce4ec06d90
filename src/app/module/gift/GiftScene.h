#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "app/component/RecordView.h"
#include "app/face/Request.h"
#include "app/global/Record.h"
#include "app/helper/links/GiftArgs.h"
#include "app/net/Reply.h"
#include "app/protobuf/logic/Arena.pb.h"
#include "app/protobuf/logic/Social.pb.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Panel.h"

namespace korvane {

class RankButtonManager;
struct RankButton;

/// The friend gifts: the friends to send gifts to, and the rankings of gifts sent and received with the rewards of
/// each band. Every tab asks again when chosen; nothing is kept across visits.
class GiftScene : public Layer {
public:
    /// The tabs are the rankings' types, and 1 for the friends.
    enum Tab { None = 0, Friends = 1, TOPTENTYPE_GIFTSEND = 6, TOPTENTYPE_GIFTRECV = 7 };

    /// The friend manager's entries, which the rows follow.
    using FriendList = RecordView<Record<LogicMsg_pb::FriendInfo>>;
    using Ranking = RecordView<LogicMsg_pb::TopTenSingleRcd>;

    explicit GiftScene(GiftArgs args);

protected:
    void onEnter() override;

private:
    void onTab(const RankButton& button);
    void selectTab(int tab);
    void hideExtras();

    /// Brings the friends in anew, a row at a time.
    void showFriends();
    void comeFriend();
    /// The friends in their order, as many as have come in.
    Records<LogicMsg_pb::FriendInfo> friendRows() const;
    /// Shows the friends as the manager has them now, where the list stands.
    void redrawFriends();
    void onTopTenResp(const LogicMsg_pb::TopTenMsg& ranking);
    Ref<Ranking> rankingOf(int tab) const;
    void showOwnRow(const LogicMsg_pb::TopTenMsg& ranking);
    void fillRankRow(Widget& row, const LogicMsg_pb::TopTenSingleRcd& entry, int rank) const;

    void fill(Ref<Ranking> list, std::vector<LogicMsg_pb::TopTenSingleRcd> records, int tag, std::size_t shown = 0);
    void finishFill(Ranking& list);
    void pinArrow(ScrollView& list);

    void onGiftListResp(const LogicMsg_pb::FriendGiftInfoList& gifts, const std::int64_t& friend_id);

    std::string back_scene;
    int tab = None;
    Ref<Panel> root;
    Ref<RankButtonManager> tabs;
    Ref<FriendList> friends;
    Ref<Ranking> sent_ranking;
    Ref<Ranking> received_ranking;
    Ref<Widget> own_row;
    Ref<Node> my_tag;
    Ref<Node> rank_panel;
    Ref<Node> no_friend;
    static constexpr std::size_t kAllCame = std::numeric_limits<std::size_t>::max();
    /// How many friends' rows have come in since the tab was chosen; all of them once the last has come.
    std::size_t friends_came = 0;

    Request<LogicMsg_pb::TopTenMsg> sent_request;
    Request<LogicMsg_pb::TopTenMsg> received_request;
    /// Asks for the gifts to choose for the friend whose account it holds.
    Request<LogicMsg_pb::FriendGiftInfoList, std::int64_t> gift_list_request;
};

}  // namespace korvane
