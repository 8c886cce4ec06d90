#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/curves/Value.h"

namespace curves {

/// A design table or a designer's list, with every row worked out.
struct Sheet {
    std::string name;
    std::vector<std::string> kinds;
    std::vector<std::string> columns;
    std::vector<std::vector<Value>> rows;

    std::optional<std::size_t> findColumn(std::string_view column) const;
    /// Throws when there is no such column.
    std::size_t column(std::string_view column) const;
    /// The plain file that the game reads.
    std::string toCsv() const;
};

}  // namespace curves
