#pragma once

#include <cstdint>
#include <vector>

#include "app/component/RecordView.h"
#include "app/face/Request.h"
#include "app/protobuf/logic/Arena.pb.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Panel.h"

namespace korvane {

struct RankButton;

class RankButtonManager;

/// The leaderboards' board: the boards that the server offers as tabs, the chosen board's rows, the player's own row
/// in a band below, likes on the ladder's board, and a menu on a player's row that leads to his view.
class RankLayer : public Layer {
public:
    using Rows = RecordView<LogicMsg_pb::TopTenSingleRcd>;

    /// `type` is the board chosen first, when the server offers it.
    explicit RankLayer(int type);

protected:
    void onEnter() override;

private:
    void onToptenGetTypesResp(const LogicMsg_pb::TopTenTypeList& types);
    void showRankTypeList(const LogicMsg_pb::TopTenTypeList& types);
    void onTab(const RankButton& button);
    void onToptenGetListResp(const LogicMsg_pb::TopTenMsg& board);
    void fillRow(Widget& row, const LogicMsg_pb::TopTenSingleRcd& entry, int place, bool empty);
    void addRows(std::vector<LogicMsg_pb::TopTenSingleRcd> rows, std::size_t shown);
    void onBtnClickPanel(const LogicMsg_pb::TopTenSingleRcd& entry, int index);
    void onBtnZanClick(std::int64_t account_id);
    void onVoteResp(const ConfigMsg_pb::MissionRewardList& rewards);

    int preselected;
    int board_type = 0;
    bool guild_board = false;
    Ref<Panel> root;
    Ref<Widget> own_row;
    /// Where the layout puts the band's name, which an empty band lowers.
    Vec2 own_name_pos;
    Ref<RankButtonManager> tabs;
    Ref<Rows> rows;
    std::string value_name;
    Request<LogicMsg_pb::TopTenTypeList> types;
    Request<LogicMsg_pb::TopTenMsg> list;
    Request<ConfigMsg_pb::MissionRewardList> vote;
};

}  // namespace korvane
