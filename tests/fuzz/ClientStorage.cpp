// Starts the client's storage from any bytes as its file, and reads and adds the zones that it remembers.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/global/profile/GameProfile.h"
#include "engine/base/Runtime.h"
#include "tests/fuzz/Fuzzing.h"

namespace {

using namespace korvane;

using fuzzing::require;

const Path& folder() {
    static const Path kFolder = fuzzing::scratch("client-storage");
    return kFolder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::remove_all(folder());
    std::filesystem::create_directories(folder());
    writeFileAtomically(folder() / "storage.json", std::string(reinterpret_cast<const char*>(data), size));

    const ManualClock clock;
    std::vector<LoginZone> after;
    {
        const Runtime runtime(clock, TimeZone::fixed(0), 1, folder());
        GameProfile profile;
        // The web service's names and states replace those of the zones that it lists, and only theirs.
        const auto zones = profile.getLoginZoneList();
        const std::vector<LoginZone> named{{.zone_id = 1, .zone_name = "Iron Front", .status = 4},
                                           {.zone_id = 3, .zone_name = "Red Canyon", .status = 0}};
        profile.renameLoginZones(named);
        const auto renamed = profile.getLoginZoneList();
        require(renamed.size() == zones.size());
        for (std::size_t i = 0; i < zones.size(); ++i) {
            const auto fresh = std::ranges::find(named, zones[i].zone_id, &LoginZone::zone_id);
            require(renamed[i] == (fresh == named.end() ? zones[i] : *fresh));
        }

        // The zone just entered comes first, whatever was there.
        const LoginZone entered{.zone_id = 3, .zone_name = "Red Canyon", .status = 2};
        profile.addLoginZone("someone", entered);
        after = profile.getLoginZoneList("someone");
        require(!after.empty() && after.front() == entered);
    }
    // And it is read back the same from the file.
    const Runtime again(clock, TimeZone::fixed(0), 1, folder());
    require(GameProfile().getLoginZoneList("someone") == after);
    return 0;
}
