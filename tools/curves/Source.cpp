/*
 * Turns the text of a table's source into a tree of statements, and a row into its cells. The
 * reader walks the lines once with a single position, which nested blocks share, so an inner block
 * leaves off where the outer one goes on. Cells are split in a separate step, on the text of a
 * finished statement.
 */
#include "tools/curves/Source.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace curves {
namespace {

using engine::fail;

class Reader {
public:
    Reader(std::string_view file, std::string_view content) : file(file), lines(engine::split(content, '\n')) {}

    /// Up to the `@end` of the block opened on `opening_line`, or with 0 up to the end of the file.
    std::vector<Statement> block(int opening_line) {
        std::vector<Statement> statements;
        while (read < std::ssize(lines)) {
            const auto line = engine::trim(lines[read++]);
            if (line.empty() || line.starts_with('#')) continue;
            // This may consume further lines, so blank lines and lines starting with `#` inside an
            // open quote belong to the text.
            auto statement = statementFrom(line);
            if (statement.directive == "end") {
                if (opening_line == 0) fail("{}:{}: this @end closes nothing", file, statement.line);
                return statements;
            }
            if (opensBlock(statement.directive)) statement.body = block(statement.line);
            statements.push_back(std::move(statement));
        }
        if (opening_line != 0) fail("{}:{}: this block lacks its @end", file, opening_line);
        return statements;
    }

private:
    static bool opensBlock(std::string_view directive) {
        return directive == "for" || directive == "if" || directive == "group";
    }

    Statement statementFrom(std::string_view first_line) {
        Statement statement;
        // The position has already moved past the first line, so it equals that line's number
        // counted from 1.
        statement.line = read;
        statement.text = first_line;
        // An odd count means that a quoted text goes on in the next line. A doubled quote adds two
        // and leaves the parity alone.
        while (std::ranges::count(statement.text, '"') % 2 != 0) {
            if (read == std::ssize(lines)) fail("{}:{}: a double quote is never closed", file, statement.line);
            statement.text.append("\n").append(engine::trim(lines[read++]));
        }
        if (statement.text.starts_with('@')) {
            // For `@for x` the space is at 4, which gives the directive `for` and the text `x`.
            // Without a space the whole text is the directive.
            const auto end = std::min(statement.text.find(' '), statement.text.size());
            statement.directive = statement.text.substr(1, end - 1);
            statement.text = std::string(engine::trim(std::string_view(statement.text).substr(end)));
        }
        return statement;
    }

    std::string_view file;
    std::vector<std::string_view> lines;
    int read = 0;
};

}  // namespace

std::vector<Statement> parseSource(std::string_view file, std::string_view content) {
    return Reader(file, content).block(0);
}

std::vector<std::string> splitCells(std::string_view text) {
    std::vector<std::string> cells(1);
    bool in_quotes = false;
    bool in_braces = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{' || c == '}') in_braces = c == '{';
        // `a,"b,""c""",{max(1, 2)}` gives the cells `a`, `b,"c"` and `{max(1, 2)}`. The doubled
        // quote must be tested before the single one, which would close the text.
        if (in_quotes && text.substr(i).starts_with("\"\"")) {
            cells.back() += text[i++];
        } else if (c == '"') {
            in_quotes = !in_quotes;
        } else if (c == ',' && !in_quotes && !in_braces) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

}  // namespace curves
