#pragma once

#include <optional>

#include "app/helper/links/SportArgs.h"
#include "app/module/sport/LineUpPopup.h"
#include "app/protobuf/logic/Arena.pb.h"
#include "app/protobuf/logic/Factory.pb.h"

namespace korvane {

/// The player's line-up beside the opponent's, each slot with its power: the ladder's challenge and the factory raid.
/// A ladder player's defence is asked for again at every draw; a raided factory's comes with the base.
class SportProtectNew : public LineUpPopup {
public:
    explicit SportProtectNew(SportProtectNewArgs args);

protected:
    void draw() override;
    Ref<Widget> heroSlot(int slot) const override;

private:
    Ref<Widget> line(int slot) const;
    void setOtherInfor();
    void hideOther();
    void onPlayerInforResp(const LogicMsg_pb::PlayerBattleInfo& info);
    void showOther(const LogicMsg_pb::MercenaryInfoList& heroes, const Base_pb::Int32Array& places,
                   const LogicMsg_pb::CarrierInfoList& carriers);

    LogicMsg_pb::NPCUnitList npc_list;
    std::optional<LogicMsg_pb::PlayerAndFactoryInfo> factory;
    Request<LogicMsg_pb::PlayerBattleInfo> battle_info;
};

}  // namespace korvane
