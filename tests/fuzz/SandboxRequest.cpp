// Hands any body to any command of the sandbox, as the veteran: each request is answered or refused, and nothing
// else may come of it. The input's first three bytes pick the command, the nearest one at or above them that a
// feature answers; the rest is the body.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/net/Packet.h"
#include "sandbox/core/Realm.h"
#include "sandbox/core/Role.h"
#include "sandbox/core/World.h"
#include "sandbox/rules/Roles.h"

namespace {

using namespace sandbox;

constexpr std::size_t kPrefix = 3;

struct Server {
    Server() : realm(clock, options()) {
        realm.transact([](World& world) { createVeteran(world); });
        for (int cmd = korvane::kLowestCommand; cmd <= korvane::kHighestCommand; ++cmd) {
            if (realm.rules.find(cmd)) commands.push_back(cmd);
        }
    }

    static Options options() {
        // Every request is synced to the disk: a folder in memory makes for many more runs, and keeps a busy disk from
        // holding up a run beyond the time-out.
        const std::filesystem::path memory = "/dev/shm";
        const auto temporary = std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
        Options options{.data_folder = temporary / fmt::format("sandbox-request-{}", ::getpid()),
                        .settings = korvane::Settings::load()};
        std::filesystem::remove_all(options.data_folder);
        return options;
    }

    engine::ManualClock clock;
    Realm realm;
    std::vector<int> commands;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Server server;
    if (size < kPrefix) return 0;
    const int wanted = data[0] | data[1] << 8 | data[2] << 16;
    const auto next = std::lower_bound(server.commands.begin(), server.commands.end(), wanted);
    const int cmd = next == server.commands.end() ? server.commands.front() : *next;
    const std::string body(reinterpret_cast<const char*>(data) + kPrefix, size - kPrefix);
    try {
        server.realm.transact([&](World& world) { (*server.realm.rules.find(cmd))(world.role(kVeteran), body); });
        server.clock.advance(1);
        server.realm.poll();
    } catch (const Refusal&) {
    } catch (const std::exception& error) {
        std::fprintf(stderr, "command %d: %s\n", cmd, error.what());
        std::abort();
    }
    return 0;
}
