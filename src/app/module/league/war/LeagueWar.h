#pragma once

#include <optional>

#include "app/face/Request.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/League.pb.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The war tab of the guild activities: the notice, the guild's sign-up or the entry to the war map, the war ranking
/// and the rules. It is as large as its layout, for the tab's content area.
class LeagueWar : public Panel {
public:
    using Config = LogicMsg_pb::LeagueBattleOpenConfig;

    LeagueWar();

    /// The refusal of a sign-up on that weekday (1 Sunday to 7 Saturday) as a text key, or empty when it may be sent.
    static std::string signUpRefusal(const Config& config, LogicMsg_pb::LeaguePosTypes pos, int weekday);
    /// The refusal of the entry at that hour and minute, or empty when the window is open.
    static std::string entryRefusal(const Config& config, int hour, int minute);

protected:
    void onEnter() override;

private:
    void onConfig(const Config& config);
    void signUp(Ref<Widget> button);
    void enter(Ref<Widget> button);
    void onSignedUp();
    void onList(const LogicMsg_pb::BattleLeagueInfoList& list);

    Ref<Node> root;
    std::optional<Config> config;

    Request<Config> config_request{this, GameCmd_pb::LEAGUE_BATTLE_GET_CONFIG, &LeagueWar::onConfig};
    Request<void> part_in_request{this, GameCmd_pb::LEAGUE_BATTLE_PART_IN, &LeagueWar::onSignedUp};
    Request<LogicMsg_pb::BattleLeagueInfoList> list_request{this, GameCmd_pb::LEAGUE_BATTLE_LIST_GET,
                                                            &LeagueWar::onList};
};

}  // namespace korvane
