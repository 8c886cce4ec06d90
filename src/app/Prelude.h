#pragma once

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"

/// The game's code uses the engine's names unqualified.
namespace korvane {
using namespace engine;
}
