#pragma once

#include <string>

#include "app/Prelude.h"
#include "app/global/Changed.h"
#include "app/global/RecordList.h"
#include "app/protobuf/logic/Promotion.pb.h"

namespace korvane {

class GlobalObj;

/// The events that were running at login, kept for the badges: it knows where there is something to claim.
class ActivityManager {
public:
    using Event = LogicMsg_pb::Promotion;

    explicit ActivityManager(GlobalObj& state) : state(state) {}

    /// Raised after a push has been merged into the events.
    Changed changed;

    void setData(const LogicMsg_pb::PromotionList& list) { promotion_infor.replace(list); }
    /// Applies a push to an event that is held.
    void ChangeNotice(const Event& event) { promotion_infor.update(event); }

    /// Whether any held event has something to claim.
    bool RedCheck() const;
    /// "WEALTH", "PLAYER_LEVEL_REWARD" and "ENERGY_FREE" answer from the player's flags, even when they are not held:
    /// the events hub's free energy in the hours that its page gives it.
    bool CanActivity(const std::string& key) const;
    /// Whether the welfare screen's free energy can be taken now, in the hours of its own windows.
    bool singlePay() const;

    RecordList<Event, &Event::k> promotion_infor;

private:
    bool welcomeWealth() const;
    bool levelUp() const;
    bool hubEnergy() const;
    int localHour() const;

    GlobalObj& state;
};

namespace state {

/// The session's events. Throws before the first login.
ActivityManager& activity();

}  // namespace state

}  // namespace korvane
