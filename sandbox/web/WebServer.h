#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/net/Link.h"
#include "sandbox/Faults.h"
#include "sandbox/web/WebPort.h"
#include "sandbox/web/WebService.h"

namespace sandbox {

/// Passes the web port's requests to the service, and lets them go wrong when told to.
class WebServer : public Object {
public:
    WebServer(Realm& realm, int game_port);

    int port() const { return web_port.number(); }
    void poll();
    /// Whether this client waits for an answer that is being kept from it on purpose.
    bool withholds(const Traffic& client) const;

    WebService service;
    FaultPlan<std::string, WebFault> faults;
    std::vector<WebRequest> requests;

private:
    void answer(WebCall& call, const WebFault& fault);

    Realm& realm;
    WebPort web_port;
    // After the port, whose threads end only when these are gone.
    std::list<WebCall> withheld;
};

}  // namespace sandbox
