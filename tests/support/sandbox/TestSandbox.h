#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/protobuf/logic/Hero.pb.h"
#include "sandbox/Sandbox.h"
#include "tests/support/base/TempFolder.h"

namespace support {

/// A sandbox in the test's own process: on free ports, in a folder of its own, and on the test's clock.
/// Call `settle` after each frame and before the clock moves on; then the network takes no virtual time at all.
class TestSandbox : private TempFolder, public sandbox::Sandbox {
public:
    explicit TestSandbox(const engine::Clock& clock, sandbox::Language language = sandbox::Language::English);

    const engine::Path& dataFolder() const { return path(); }
    /// Turns a client's settings to this sandbox.
    void direct(korvane::Settings& settings) const;

    /// Polls the sandbox and every network link until all requests, replies and whatever those set off have arrived.
    void settle();

    /// A copy of the account's first unlocked hero, in the order of its records; empty when it has none.
    LogicMsg_pb::MercenaryInfo firstUnlockedHero(std::string_view account);
};

/// A zip archive of these names and contents, for an update package. The names are taken as they are.
std::string zipArchive(const std::map<std::string, std::string>& files);

}  // namespace support
