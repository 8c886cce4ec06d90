#pragma once

#include <string>

namespace korvane {

/// A packet from the server: the answer to a request, or a push.
struct Reply {
    /// Every code but 0 is a failure, the negative ones too.
    bool failed() const { return error != 0; }
    bool operator==(const Reply&) const = default;

    int cmd = 0;
    /// The serialised message; after a failure, a `StringMsg` with the text to show.
    std::string body;
    int error = 0;
};

}  // namespace korvane
