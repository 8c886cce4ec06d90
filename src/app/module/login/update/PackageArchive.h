#pragma once

#include <cstdint>
#include <stop_token>

#include "engine/base/Files.h"

namespace korvane {

/// What a package may unpack to: an entry the size of the largest picture that the client reads, uncompressed, and in
/// all several times the game's own resources.
inline constexpr std::uint64_t kMostEntryBytes = std::uint64_t{32} << 20;
inline constexpr std::uint64_t kMostUnpackedBytes = std::uint64_t{256} << 20;

/// Writes every entry of a package's zip archive into the folder, as a plain file, a piece at a time. Throws when the
/// file is no archive, an entry cannot be read, an entry's name would lead out of the folder, an entry or all of them
/// together pass their limits (as the archive says beforehand, or as they turn out), or a stop is requested; the
/// files written until then stay.
void unpackPackage(const engine::Path& archive, const engine::Path& folder, std::stop_token stop = {});

}  // namespace korvane
