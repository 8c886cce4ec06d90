#pragma once

#include <cstdint>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/FactoryArgs.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/logic/Factory.pb.h"
#include "engine/base/Scheduler.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// A building's details, or its upgrade: what the next level brings and costs, then, while it runs, the time left
/// and the price of finishing now, which falls as the time passes. Opened by the box screen, a working line's time
/// left with its finish now and its giving up. It follows the building in the session's factory record, which its
/// answers go into, and the screen beneath follows the same record.
class FactoryUpgrade : public PopupLayer {
public:
    explicit FactoryUpgrade(FactoryUpgradeArgs args);

protected:
    void onEnter() override;

private:
    bool isMain() const { return args.slot == 1; }
    bool isBox() const { return args.mode == FactoryUpgradeArgs::Mode::Box; }

    // A building.
    /// The slot's building in the session's record; an empty one where the record lacks it.
    const LogicMsg_pb::BuildingInfo& building() const;
    /// After a change of the record: the building's texts, and the ready bar once its upgrade has been given up.
    void showBuilding();
    void initTexts();
    /// The first good answer of the server's clock, to this pop-up or to the session's own question.
    void onServerTime(std::int64_t server_now);
    /// Ready with the upgrade's time and price, or upgrading with the time left and the price of finishing now.
    void initUpGrade(std::int64_t remaining);
    void onUpgradeTick();
    void upgrade(int tag);
    void upgrade_callback(const LogicMsg_pb::FactoryInfo& info, const int& tag);
    void upgradeCancel();

    // A box line.
    void initBox();
    void decorateBox();
    /// The line of the record, with its clock from the time left.
    void showLine();
    /// A finish or a giving up: the record takes the answer, and the pop-up goes.
    void onBoxAnswer(const LogicMsg_pb::FactoryInfo& info);
    void paintBox();
    void onBoxTick();

    FactoryUpgradeArgs args;
    Ref<Panel> root;
    bool timed = false;
    std::int64_t remaining = 0;
    /// The line's whole making time, and the seconds of it that a diamond pays off.
    std::int64_t box_total = 0;
    int box_rate = 0;
    Timer timer;

    Request<Base_pb::Int32IDValue> clock;
    Request<LogicMsg_pb::FactoryInfo, int> up;
    Request<LogicMsg_pb::FactoryInfo> cancel;
    /// The box view asks for the record afresh, which the line's time and price follow.
    Request<LogicMsg_pb::FactoryInfo> record;
    Request<LogicMsg_pb::FactoryInfo> box_speed;
    Request<LogicMsg_pb::FactoryInfo> box_quit;
};

/// The offer of a mine's boost: its percent and its price in diamonds, from the row of the mine in the session's
/// record at its level, which it follows.
class FactorySpeed : public PopupLayer {
public:
    explicit FactorySpeed(FactorySpeedArgs args);

private:
    void showOffer();

    FactorySpeedArgs args;
    Ref<Panel> root;
};

}  // namespace korvane
