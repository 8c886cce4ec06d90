/*
 * Runs a source's statements from top to bottom and appends the rows they make to a sheet.
 * `Expander` carries a scope of variables, spelled-out columns and column defaults, which
 * directives change for the statements after them. For a row it lays the given cells over the
 * defaults and leaves the rest to `RowMaker`, which works out cells on demand because they may
 * refer to each other. Formulas reach variables, rows and other tables through the `Names`
 * interface, and errors gain their file and line on the way out.
 */
#include "tools/curves/Expander.h"

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <variant>

#include "engine/base/Strings.h"
#include "tools/curves/CellTemplate.h"

namespace curves {
namespace {

using engine::fail;

/// Far beyond any real series; it turns a slip of the finger into an error.
constexpr double kLongestRange = 100'000;

// A row is held by table and index, not by address, so it stays valid when the table's vector
// grows. The sheet itself must stay where it is.
struct RowOf {
    const Sheet* sheet;
    std::size_t index;
};

using Variable = std::variant<Value, RowOf>;

// The line is the one that wrote the cell, so an error in a default points at its `@set` and not
// at the row using it. A null source means that nothing was written.
struct Cell {
    std::shared_ptr<const CellTemplate> source;
    int line = 0;
};

/// What the directives so far have said. A block works on a copy.
struct Scope {
    std::map<std::string, Variable> variables;
    /// The columns that a row spells out.
    std::vector<std::size_t> given;
    /// One to a column.
    std::vector<Cell> defaults;
};

// Runs `step` and puts the file and line before the message of an error. Calls nest, as blocks and
// cells do, so the innermost position wins: `SourceError` already has one and passes through. It
// derives from `engine::Error` and therefore has to be caught first.
template <class Step>
void at(const std::string& file, int line, Step step) {
    try {
        step();
    } catch (const SourceError&) {
        throw;
    } catch (const engine::Error& error) {
        throw SourceError(fmt::format("{}:{}: {}", file, line, error.what()));
    }
}

// Splits at the first separator only and trims both halves: `a = b == 2` gives `a` and `b == 2`.
std::pair<std::string, std::string> splitOnce(std::string_view text, std::string_view separator) {
    const auto position = text.find(separator);
    if (position == std::string_view::npos) fail("expected '{}' in '{}'", separator, text);
    return {std::string(engine::trim(text.substr(0, position))),
            std::string(engine::trim(text.substr(position + separator.size())))};
}

class ScopeNames : public Names {
public:
    ScopeNames(const Scope& scope, const Surroundings& surroundings) : scope(scope), surroundings(surroundings) {}

    Value value(const std::string& name) override {
        const auto* plain = std::get_if<Value>(&variable(name));
        if (!plain) fail("'{0}' is a row; name a column, as in {0}.name", name);
        return *plain;
    }

    Value field(const std::string& name, const std::string& column) override {
        const auto* row = std::get_if<RowOf>(&variable(name));
        if (!row) fail("'{}' is not a row", name);
        return row->sheet->rows[row->index][row->sheet->column(column)];
    }

    Value cell(const std::string& list, double position, const std::string& column) override {
        const auto& sheet = surroundings.sheet(list);
        // Positions count from 1, and a fraction is cut off after the check: 2.7 reads the second
        // row, at index 1.
        if (position < 1 || position > std::ssize(sheet.rows)) fail("{} has no row {}", list, position);
        return sheet.rows[static_cast<std::size_t>(position) - 1][sheet.column(column)];
    }

protected:
    const Scope& scope;
    const Surroundings& surroundings;

private:
    const Variable& variable(const std::string& name) const {
        const auto found = scope.variables.find(name);
        if (found == scope.variables.end()) fail("nothing is named '{}' here", name);
        return found->second;
    }
};

/// Works out one row. Its cells may name each other, so each is made when it is first needed.
class RowMaker : public ScopeNames {
public:
    RowMaker(const Scope& scope, const Surroundings& surroundings, const Sheet& sheet, std::vector<Cell> cells)
        : ScopeNames(scope, surroundings),
          sheet(sheet),
          cells(std::move(cells)),
          values(sheet.columns.size()),
          begun(sheet.columns.size()) {}

    std::vector<Value> make() {
        std::vector<Value> row;
        for (std::size_t column = 0; column < cells.size(); ++column) row.push_back(valueOf(column));
        return row;
    }

    // A variable hides a column of the same name. Otherwise the name means another cell of this
    // row, which is worked out now if it has not been yet.
    Value value(const std::string& name) override {
        const auto column = scope.variables.contains(name) ? std::nullopt : sheet.findColumn(name);
        return column ? valueOf(*column) : ScopeNames::value(name);
    }

private:
    const Value& valueOf(std::size_t column) {
        if (!values[column]) {
            if (begun[column]) fail("column '{}' depends on itself", sheet.columns[column]);
            // Set before the work starts, as that may come back here. With `a` as `{b}` and `b` as
            // `{a}`, the second request for `a` finds it begun but without a value, and fails
            // instead of recursing forever.
            begun[column] = true;
            at(surroundings.file, cells[column].line, [&] { values[column] = work(column); });
        }
        return *values[column];
    }

    // Fills the cell and fits it to its column's kind. Formulas in kinds other than number, text
    // and dialogue are rounded, so `{7/2}` in an int column gives 4. The int and quality kinds
    // must then read as a whole number, and number must hold a number. An empty cell passes that
    // check.
    Value work(std::size_t column) {
        const auto& kind = sheet.kinds[column];
        const bool whole = kind == "int" || kind == "quality";
        const bool keeps_fractions = kind == "number" || kind == "text" || kind == "dialogue";
        Value value;
        if (const auto& source = cells[column].source) {
            value = source->fill(*this, keeps_fractions ? CellTemplate::Rounding::None : CellTemplate::Rounding::Whole);
        }
        if (!whole && kind != "number") return value;
        if (!value.text.empty() && !(whole ? engine::parseNumber<int>(value.text).has_value() : !!value.number)) {
            fail("column '{}' is of kind {}, but holds '{}'", sheet.columns[column], kind, value.text);
        }
        return Value::of(value.toNumber());
    }

    const Sheet& sheet;
    std::vector<Cell> cells;
    std::vector<std::optional<Value>> values;
    std::vector<bool> begun;
};

class Expander {
public:
    Expander(Sheet& sheet, const Surroundings& surroundings) : sheet(sheet), surroundings(surroundings) {}

    // Takes the scope by value. A directive thus affects later statements of the same block, but
    // nothing after the block ends.
    void run(std::span<const Statement> statements, Scope scope) {
        for (const auto& statement : statements) at(surroundings.file, statement.line, [&] { run(statement, scope); });
    }

private:
    void run(const Statement& statement, Scope& scope) {
        const auto& directive = statement.directive;
        if (directive.empty()) return addRow(statement, scope);
        if (directive == "columns") return chooseColumns(statement.text, scope);
        if (directive == "set") return assign(splitCells(statement.text), statement.line, scope.defaults);
        // The body gets its own copy of the scope, which is all that a group does.
        if (directive == "group") return run(statement.body, scope);
        if (directive == "for") return repeat(statement, statement.text, scope);
        if (directive == "let") {
            const auto [name, formula] = splitOnce(statement.text, "=");
            scope.variables[name] = evaluate(formula, scope);
        } else if (directive == "if") {
            if (evaluate(statement.text, scope).toNumber() != 0) run(statement.body, scope);
        } else {
            fail("there is no directive @{}", directive);
        }
    }

    // The first cells belong to the spelled-out columns in order, and further ones must be `column
    // = text`. With three such columns, a row of five cells needs an assignment in each of the
    // last two.
    void addRow(const Statement& statement, const Scope& scope) {
        const auto texts = splitCells(statement.text);
        const auto count = scope.given.size();
        const auto named = [](const std::string& text) { return text.find('=') != std::string::npos; };
        if (texts.size() < count || !std::ranges::all_of(std::span(texts).subspan(count), named)) {
            fail("{} cells for {} columns", texts.size(), count);
        }
        auto cells = scope.defaults;
        for (std::size_t i = 0; i < count; ++i) {
            // An empty cell keeps the column's default.
            if (!texts[i].empty()) cells[scope.given[i]] = {compile(texts[i]), statement.line};
        }
        assign(std::span(texts).subspan(count), statement.line, cells);
        // The row joins the sheet only when all its cells are done, so an error leaves no partial
        // row.
        sheet.rows.push_back(RowMaker(scope, surroundings, sheet, std::move(cells)).make());
    }

    void chooseColumns(std::string_view names, Scope& scope) const {
        scope.given.clear();
        for (const auto name : engine::split(names, ',')) scope.given.push_back(sheet.column(engine::trim(name)));
    }

    void assign(std::span<const std::string> assignments, int line, std::vector<Cell>& cells) {
        for (const auto& assignment : assignments) {
            const auto [column, text] = splitOnce(assignment, "=");
            cells[sheet.column(column)] = {compile(text), line};
        }
    }

    /// `loops` is `name in items`, or several of them joined by `;`, the outermost first.
    void repeat(const Statement& statement, std::string_view loops, Scope scope) {
        // Handles the outermost loop and calls itself for the rest. Inner sources see the outer
        // variables: `i in 1..3; j in 1..i` runs the body 1 + 2 + 3 = 6 times. Each run of the
        // body starts from a fresh copy, so a `@let` inside does not reach the next pass.
        const auto end = loops.find(';');
        const auto [name, source] = splitOnce(loops.substr(0, end), " in ");
        for (const auto& item : items(source, scope)) {
            scope.variables[name] = item;
            if (end == std::string_view::npos) {
                run(statement.body, scope);
            } else {
                repeat(statement, loops.substr(end + 1), scope);
            }
        }
    }

    std::vector<Variable> items(const std::string& source, const Scope& scope) {
        std::vector<Variable> items;
        // The range is tested before the comma, so that `1..max(a, b)` is not taken for a list.
        // What is neither names a table.
        if (source.find("..") != std::string::npos) {
            const auto [from, to] = splitOnce(source, "..");
            const double first = evaluate(from, scope).toNumber(), last = evaluate(to, scope).toNumber();
            if (last - first > kLongestRange) fail("the range {} is too long", source);
            // Both ends are included: `1..3` gives 1, 2 and 3. A last value below the first gives
            // no items and no error.
            for (int step = 0; first + step <= last; ++step) items.emplace_back(Value::of(first + step));
        } else if (source.find(',') != std::string::npos) {
            for (const auto& cell : splitCells(source)) {
                ScopeNames names(scope, surroundings);
                items.emplace_back(compile(std::string(engine::trim(cell)))->fill(names, CellTemplate::Rounding::None));
            }
        } else {
            const auto& other = surroundings.sheet(source);
            // The rows are collected before the body runs, so rows added to that table meanwhile
            // are not visited.
            for (std::size_t index = 0; index < other.rows.size(); ++index) items.emplace_back(RowOf{&other, index});
        }
        return items;
    }

    Value evaluate(std::string_view formula, const Scope& scope) const {
        ScopeNames names(scope, surroundings);
        return parseFormula(formula)(names);
    }

    // Equal texts share one template, so a cell inside a loop is parsed once however often the
    // loop runs.
    std::shared_ptr<const CellTemplate> compile(const std::string& text) {
        auto& compiled = templates[text];
        if (!compiled) compiled = std::make_shared<CellTemplate>(text, surroundings.glossary);
        return compiled;
    }

    Sheet& sheet;
    const Surroundings& surroundings;
    std::map<std::string, std::shared_ptr<const CellTemplate>> templates;
};

}  // namespace

void expand(std::span<const Statement> statements, Sheet& sheet, const Surroundings& surroundings) {
    Scope scope;
    // Until `@columns` says otherwise, a row spells out all columns in the sheet's order.
    scope.given.resize(sheet.columns.size());
    std::iota(scope.given.begin(), scope.given.end(), 0);
    scope.defaults.resize(sheet.columns.size());
    Expander(sheet, surroundings).run(statements, std::move(scope));
}

}  // namespace curves
