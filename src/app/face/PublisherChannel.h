#pragma once

#include "app/config/Settings.h"

namespace korvane {

/// The running application's publisher channel, or the default one when the kit names none that is known:
/// `publisherChannel().type`.
const Channel& publisherChannel();

}  // namespace korvane
