#pragma once

#include <string>

#include "sandbox/core/Role.h"

namespace sandbox {

/// Gives the role a name. Refuses one that is blank, too long or taken.
void giveName(Role& role, const std::string& name);

}  // namespace sandbox
