#pragma once

#include <cstdint>
#include <map>

namespace korvane {

/// The command under which a request is answered: its own, but for four.
int replyCommand(int cmd);
/// False for the commands that may be sent any number of times without an answer.
bool isThrottled(int cmd);

/// The throttle: it keeps at most one request of each kind in flight.
class MsgControl {
public:
    /// False when the request must be dropped, because one of its kind still waits.
    bool checkIn(int cmd);
    bool isWaiting(int cmd) const;
    /// Any packet under a reply's command frees the kind.
    void checkOut(int cmd) { waiting_map.erase(cmd); }
    void clear() { waiting_map.clear(); }
    /// Forgets the requests that have waited too long, and tells whether any other is late.
    bool checkLate();

private:
    /// For each awaited reply, the second in which its request was written.
    std::map<int, std::int64_t> waiting_map;
};

}  // namespace korvane
