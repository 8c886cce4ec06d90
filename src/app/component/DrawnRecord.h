#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include <google/protobuf/message_lite.h>

namespace korvane {

/// What a screen that follows a record last drew of it, kept as a fingerprint rather than a copy. A change of the
/// records that leaves this one as drawn, such as the reply that repeats its push or another record's write, then
/// draws nothing again, so the rises and fills that the last redraw began run to their end.
class DrawnRecord {
public:
    /// Whether the record differs from what was last drawn (always, the first time), taking it as drawn now.
    bool renew(const google::protobuf::MessageLite& record) {
        const auto now = std::hash<std::string>{}(record.SerializeAsString());
        if (drawn == now) return false;
        drawn = now;
        return true;
    }

private:
    std::optional<std::size_t> drawn;
};

}  // namespace korvane
