#pragma once

#include "app/global/profile/GameProfile.h"

namespace korvane {

/// What the running application keeps on the device between runs, such as the last account and the volumes:
/// `profile().getMusicVol()`.
GameProfile& profile();

}  // namespace korvane
