#pragma once

#include <optional>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/TournamentArgs.h"
#include "app/net/Reply.h"
#include "app/protobuf/logic/Arena.pb.h"

namespace korvane {

/// One seat of the tournament: the player's tournament line-up, which can be changed here, against the line-up of
/// the seat's holder. Its button takes an empty seat or challenges the holder; the server begins the battle later.
class ArenaSelect : public PopupLayer {
public:
    explicit ArenaSelect(ArenaSelectArgs args);

    /// The automatic line-up: the strongest unlocked heroes, and the strongest carrier once carriers are open.
    static LogicMsg_pb::HeroToBattleRequest autoLineUp();

protected:
    void onEnter() override;

private:
    void setLeizhu();
    void setLeizhuBattle();
    void onSignup();
    void onAuto();
    void onSelectHero(int position);
    void onSelectCar();
    void setBattle();
    void setCarrier();
    void setHero();
    void setHeroPower();
    void sendSingle(int type, std::int64_t id, int position);
    void onPosResp();
    void onLeizhuChangeResp(const LogicMsg_pb::TourPlayerInfo& record);
    void onBattleInfoResp(const LogicMsg_pb::PlayerBattleInfo& reply);

    ArenaSelectArgs args;
    Ref<Panel> root;
    std::optional<LogicMsg_pb::PlayerBattleInfo> leizhu_battle;
    int cur_select_pos = 0;
    double self_x = 0;
    double power_x = 0;
    Request<> take_request;
    Request<LogicMsg_pb::PlayerBattleInfo> info_request;
    Request<> single_request;
    Request<> all_request;
};

}  // namespace korvane
