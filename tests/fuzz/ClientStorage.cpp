// Starts the client's storage from any bytes as its file, and reads and adds the zones that it remembers.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/global/profile/GameProfile.h"
#include "engine/base/Runtime.h"

namespace {

using namespace korvane;

void require(bool holds) {
    if (!holds) std::abort();
}

const Path& folder() {
    static const Path kFolder = std::filesystem::temp_directory_path() / fmt::format("client-storage-{}", ::getpid());
    return kFolder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::remove_all(folder());
    std::filesystem::create_directories(folder());
    writeFileAtomically(folder() / "storage.json", std::string(reinterpret_cast<const char*>(data), size));

    const ManualClock clock;
    const Runtime runtime(clock, TimeZone::fixed(0), 1, folder());
    GameProfile profile;
    const auto zones = profile.getLoginZoneList();
    profile.renameLoginZones(zones);
    require(profile.getLoginZoneList() == zones);

    // The zone just entered comes first, whatever was there.
    const LoginZone entered{.zone_id = 3, .zone_name = "Red Canyon", .status = 2};
    profile.addLoginZone("someone", entered);
    const auto after = profile.getLoginZoneList("someone");
    require(!after.empty() && after.front() == entered);

    // And it is read back the same from the file.
    const Runtime again(clock, TimeZone::fixed(0), 1, folder());
    require(GameProfile().getLoginZoneList("someone") == after);
    return 0;
}
