#include "app/helper/links/CitadelArgs.h"
#include "app/protobuf/logic/RemoteArena.pb.h"
#include "bench/screens/Samples.h"

namespace bench {

using namespace LogicMsg_pb;

/// The war's pop-ups as red opens them from the map: the position next to its home, which its teams may reach.
void addCitadelSamples(ScreenSamples& samples) {
    samples.popup<korvane::CitadelPosArgs>(
        [] { return korvane::CitadelPosArgs{.group = RA_GROUP_RED, .index = 2, .result = 1}; });
    samples.popup<korvane::CitadelFormArgs>([] { return korvane::CitadelFormArgs{.group = RA_GROUP_RED}; });
    samples.popup<korvane::CitadelMarchArgs>([] { return korvane::CitadelMarchArgs{.index = 2}; });
}

}  // namespace bench
