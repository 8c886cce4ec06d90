#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/Prelude.h"
#include "app/global/Announced.h"
#include "app/global/Changed.h"
#include "app/global/RecordList.h"
#include "app/protobuf/logic/Promotion.pb.h"

namespace korvane {

class GlobalObj;

/// The running events, as the last list and the pushes since have them: the badges know from them where there is
/// something to claim, and the events hub shows them. Every write merges and says so through `changed`.
class ActivityManager {
public:
    using Event = LogicMsg_pb::Promotion;
    using Events = RecordList<Event, &Event::k>;
    /// The session's push table leaves the signal to the writes.
    static constexpr bool kAnnouncesItself = true;

    explicit ActivityManager(GlobalObj& state) : state(state) {}

    /// Raised after each write of the events.
    Changed changed;

    /// The events in the server's order.
    std::vector<Event> events() const;
    /// The event of that key, or null.
    const Event* event(const std::string& key) const;

    void setData(const LogicMsg_pb::PromotionList& list) {
        promotion_infor.edit([&](Events& events) { events.replace(list); });
    }
    /// Applies a push to an event that is held.
    void ChangeNotice(const Event& event) {
        promotion_infor.edit([&](Events& events) { events.update(event); });
    }
    /// Changes the held event of that key in place, as a reply has it, and says so; false when none is held.
    template <class Edit>
    bool editEvent(const std::string& key, Edit&& change) {
        if (!promotion_infor->find(key)) return false;
        promotion_infor.edit([&](Events& events) { events.edit(key, std::forward<Edit>(change)); });
        return true;
    }

    /// Whether any held event has something to claim.
    bool RedCheck() const;
    /// "WEALTH", "PLAYER_LEVEL_REWARD" and "ENERGY_FREE" answer from the player's flags, even when they are not held:
    /// the events hub's free energy in the hours that its page gives it.
    bool CanActivity(const std::string& key) const;
    /// Whether the welfare screen's free energy can be taken now, in the hours of its own windows.
    bool singlePay() const;

private:
    bool welcomeWealth() const;
    bool levelUp() const;
    bool hubEnergy() const;
    int localHour() const;

    GlobalObj& state;
    Announced<Events> promotion_infor{changed};
};

namespace state {

/// The session's events. Throws before the first login.
ActivityManager& activity();

}  // namespace state

}  // namespace korvane
