#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "app/face/Request.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Table.pb.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The trial tower: the column of fifteen floors at the left, with the markers of the floors cleared, the next one and
/// those ahead, the player's hero on the way up and the cloud over the upper floors; and at the right the current
/// floor's panel with its buffs, its rewards, the resets and the tower energy. Everything is read again from the
/// player's records after each reply.
class TowerMainLayer : public Layer {
public:
    explicit TowerMainLayer(std::optional<std::int64_t> hero_id = {});

    /// Asks for the waiting boxes again shortly; the box offer calls it as it is left.
    void onCheakBox();

protected:
    void onEnter() override;

private:
    void refresh();
    void prepare();
    void buildColumn();
    void fillTile(Ref<Node> tile, int k);
    void placeHero();
    void buildPanel();
    void fillBuff(int slot);
    void fillRewards();

    void onBtnClose();
    void onBtnRule();
    void onBtnReset();
    void onBtnNeed();
    void onBtnShop();
    void onBtnSweep();
    void onBuff(int slot);
    void onFloor(int floor, int reward_id);
    /// Offers the opening of the upper floors when the current floor needs it; says whether it did.
    bool vipGate();

    void onTreasureList(const ConfigMsg_pb::MissionRewardList& list);
    void onSweep(const LogicMsg_pb::BattleResult& result);

    std::optional<std::int64_t> hero_id;
    Ref<Panel> root;
    Ref<Node> column;
    Ref<Node> tile_model;
    Ref<Node> cloud;
    int current_floor = 1;
    std::array<int, 3> buff_prices{};
    std::string hero_figure;

    Request<> reset;
    Request<> buff_use;
    Request<> vip_open;
    Request<ConfigMsg_pb::MissionRewardList> treasure_list;
    Request<LogicMsg_pb::BattleResult> sweep;
    Request<> leave_box;
};

}  // namespace korvane
