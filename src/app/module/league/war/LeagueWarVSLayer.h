#pragma once

#include <array>
#include <map>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/global/Record.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/League.pb.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {

/// One house of the war map up close: both guilds' members seated in it, its points per second, the player's war
/// score and the house's feed; a seat taken or left, the cooldown paid, and the chat over it.
class LeagueWarVSLayer : public PopupLayer {
public:
    struct Args {
        int house = 1;
        /// Told the house when the layer closes, so that the map that opened it zooms out.
        Answer<void(int house)> closed;
    };

    /// The layer shows at most this many feed lines.
    static constexpr int kFeedLines = 19;

    explicit LeagueWarVSLayer(Args args);

    int house() const { return house_index; }
    bool isPartIn() const { return is_part_in; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    using Members = RecordView<LogicMsg_pb::LeagueBattlePlayer>;

    /// Draws both sides of the house, its points and the player's score from the guild's battle list.
    void initInfoList();
    void drawSide(const LogicMsg_pb::BattleLeagueInfoList& list, int side);
    void setOperation();
    void addFeedLine(const std::string& markup);
    void takeSeat(Ref<Widget> button);
    void leaveSeat(Ref<Widget> button);
    void onClose();
    /// Shows the lines that the guild's log has taken since the feed last looked.
    void onFeed();
    void onSeated();
    void onLeft();
    void onCleaned();

    Answer<void(int house)> closed;
    int house_index;
    bool is_part_in = false;
    bool close_after_leaving = false;
    Ref<Node> root;
    Ref<Node> bg;
    Ref<Button> oper;
    /// Each side's members, the left first.
    std::array<Ref<Members>, 2> members;
    Ref<Node> wait_notice;
    Ref<ListView> feed;
    /// The newest line of each house's log that the feed has shown or passed over.
    std::map<int, Record<LogicMsg_pb::LeagueBattleMsg>> newest_shown;

    Request<void> part_in_request{this, GameCmd_pb::LEAGUE_BATTLE_PART_IN_PLAYER, &LeagueWarVSLayer::onSeated};
    Request<void> cancel_request{this, GameCmd_pb::LEAGUE_BATTLE_CANCEL_PLAYER, &LeagueWarVSLayer::onLeft};
    Request<void> clean_request{this, GameCmd_pb::LEAGUE_BATTLE_CLEAN_CD, &LeagueWarVSLayer::onCleaned};
};

}  // namespace korvane
