#include "app/config/Lang.h"
#include "app/helper/links/LoginArgs.h"
#include "app/helper/links/WaysArgs.h"
#include "bench/screens/Samples.h"

namespace bench {

/// The ways to get medal points, as the top bar asks for them, and the farewell of a failed start.
void addWaysSamples(ScreenSamples& samples) {
    samples.popup<korvane::ResourceWaysArgs>([] {
        return korvane::ResourceWaysArgs{"no_meritorious", korvane::LANG("RESOURCSE_METAL")};
    });
    samples.scene<korvane::ExitArgs>([] { return korvane::ExitArgs{korvane::LANG("SDK_LOGIN_INIT_FAIL")}; });
}

}  // namespace bench
