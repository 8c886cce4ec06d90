#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace curves {

/// A row or a directive of a table's source. A directive that opens a block holds everything up to its `@end`.
struct Statement {
    int line = 0;
    /// Without its `@`. Empty for a row.
    std::string directive;
    /// The row, or what follows the directive.
    std::string text;
    std::vector<Statement> body;
};

/// The statements of a file, without comments and empty lines. `file` names it in errors.
std::vector<Statement> parseSource(std::string_view file, std::string_view content);

/// Splits at the commas outside double quotes and braces, and takes the quotes off.
std::vector<std::string> splitCells(std::string_view text);

}  // namespace curves
