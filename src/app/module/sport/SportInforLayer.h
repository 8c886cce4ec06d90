#pragma once

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/logic/Arena.pb.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// A ladder opponent: name, level, rank, power, wins, guild and line-up. Its challenge button runs the ladder's gates,
/// cooldown, challenges left and purchases left, before it opens the battle line-up.
class SportInforLayer : public PopupLayer {
public:
    /// One entry of the opponents' list, a player's or a computer place's.
    /// `buy` is the ladder's purchase of challenges, which shows its outcome after the purchase pop-up has closed.
    SportInforLayer(LogicMsg_pb::NPCAndPlayerSimpleInfo opponent, SendThrough<> buy);

protected:
    void onEnter() override;

private:
    bool isNpc() const { return opponent.is_npc() == 1; }
    void onFillData();
    void onBattle();
    void onBattleClearCd();
    void onPlayerInforResp(const LogicMsg_pb::PlayerBattleInfo& info);
    void addUnit(bool carrier, int unit_id, int level);
    /// Puts the unit's picture in its cell; false, having said so, when its table has no row for it.
    static bool drawUnit(const Ref<Image>& cell, bool carrier, int unit_id);

    LogicMsg_pb::NPCAndPlayerSimpleInfo opponent;
    Ref<Panel> root;
    Ref<ListView> list_sport;
    Request<LogicMsg_pb::PlayerBattleInfo> battle_info;
    Request<> clear_cd;
    SendThrough<> buy;
};

}  // namespace korvane
