#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

/// How far one open connection has got, as this end sees it.
struct Traffic {
    /// 0 while the connection is being made.
    int local_port = 0;
    int remote_port = 0;
    /// Bytes handed over for sending and bytes delivered. Only streams count them.
    std::uint64_t sent = 0;
    std::uint64_t received = 0;

    bool operator==(const Traffic&) const = default;
};

/// A user of the network that never blocks: the scheduler polls it. Code that runs on virtual time polls all
/// links itself, to let their traffic arrive before the clock moves on.
class Link : public Object {
public:
    ~Link() override;

    static std::vector<Ref<Link>> all();

    /// Moves whatever bytes can move now, and calls back.
    virtual void poll() = 0;
    virtual std::vector<Traffic> traffic() const = 0;

protected:
    explicit Link(double poll_tick);
};

}  // namespace engine
