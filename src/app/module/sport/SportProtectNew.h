#pragma once

#include "app/helper/links/SportArgs.h"
#include "app/module/sport/LineUpPopup.h"
#include "app/protobuf/logic/Arena.pb.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The player's line-up beside the opponent's, each slot with its power: the ladder's challenge and the factory raid.
/// A player opponent's defence is asked for again at every draw.
class SportProtectNew : public LineUpPopup {
public:
    explicit SportProtectNew(SportProtectNewArgs args);

protected:
    void onEnter() override;
    void draw() override;
    Ref<Widget> confirmButton() const override { return confirm; }
    Ref<Widget> heroSlot(int slot) const override;

private:
    Ref<Widget> line(int slot) const;
    void setOtherInfor();
    void hideOther();
    void onPlayerInforResp(const LogicMsg_pb::PlayerBattleInfo& info);

    LogicMsg_pb::NPCUnitList npc_list;
    Ref<Panel> root;
    Ref<Widget> confirm;
    Request<LogicMsg_pb::PlayerBattleInfo> battle_info;
};

}  // namespace korvane
