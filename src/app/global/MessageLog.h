#pragma once

#include <cstddef>

#include "app/global/Record.h"

namespace korvane {

/// Appends a line to a log that keeps only its newest `limit` lines.
template <class Line>
void appendToLog(Records<Line>& log, const Line& line, std::size_t limit) {
    log.emplace_back(line);
    if (log.size() > limit) log.erase(log.begin());
}

}  // namespace korvane
