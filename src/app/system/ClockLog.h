#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane {

/// A stopwatch for developers: how long the stretches between its marks took.
class ClockLog {
public:
    /// Sets the mark. With a tag it first notes the time since the last one; `flush` logs the notes and drops them.
    void mark(std::string_view tag, bool flush);

private:
    std::optional<double> last_mark;
    std::vector<std::pair<std::string, double>> records;
};

}  // namespace korvane
