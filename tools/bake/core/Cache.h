#pragma once

#include <functional>
#include <string>

#include "engine/base/Files.h"

namespace bake {

/// Results of earlier bakes, shared by all checkouts and presets as the compiler cache is. Safe on any thread and
/// beside other bakers. A cache that cannot be written only costs time.
class Cache {
public:
    /// Each version of the baker has a folder of its own; those that are long unused go. An empty root keeps nothing.
    Cache(const engine::Path& root, const std::string& version);

    /// The content kept under the digest, or else what `make` gives, which is then kept.
    std::string get(const std::string& digest, const std::function<std::string()>& make) const;

    /// Below the XDG cache folder; empty when the user has none.
    static engine::Path userFolder();

private:
    engine::Path folder;
};

}  // namespace bake
