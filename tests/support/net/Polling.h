#pragma once

#include <functional>
#include <string_view>

namespace support {

/// Polls every network link until `done` holds, while virtual time stands still. Throws, naming `what`, when that
/// takes longer than any loaded machine could need.
void pollUntil(std::string_view what, const std::function<bool()>& done);

}  // namespace support
