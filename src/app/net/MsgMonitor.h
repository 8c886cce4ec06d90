#pragma once

#include <map>
#include <string>

#include "app/Prelude.h"
#include "app/net/Reply.h"

namespace korvane {

class MsgCenter;

/// Sees to it that a monitored request is answered, even across a lost connection: it raises the waiting indicator,
/// then reconnects, and sends the request again after every login reply. It never gives up.
class MsgMonitor : public Object {
public:
    explicit MsgMonitor(MsgCenter& channel);

    /// A command that is monitored already keeps its first body.
    void addCmd(int cmd, const std::string& body);

private:
    struct Request {
        std::string body;
        /// Seconds online since it was sent.
        int count = 0;
    };

    void tick();
    void onCmdResp(const Reply& reply);
    void onLoginResp(const Reply& reply);
    bool isLogined() const;
    void setWaiting(int cmd, bool waiting) const;

    Ref<MsgCenter> net;
    std::map<int, Request> cmd_map;
};

}  // namespace korvane
