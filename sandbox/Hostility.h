#pragma once

#include <cstdint>
#include <memory>

namespace sandbox {

class Sandbox;

/// Makes a sandbox misbehave at random: it refuses, delays, ignores, splits and garbles, sends a reply ahead of its
/// pushes, drops its connections, and fills replies with unknown ids, zeros, extreme numbers and short or overlong
/// lists. Make a new one after a restart.
class Hostility {
public:
    explicit Hostility(Sandbox& sandbox);

    /// Plans one misdeed for the next few requests. The seed decides which.
    void strike(std::uint64_t seed);
    /// From now on the sandbox behaves.
    void calm();

private:
    struct Mangler;

    Sandbox& sandbox;
    /// Shared with the handlers.
    std::shared_ptr<Mangler> mangler;
};

}  // namespace sandbox
