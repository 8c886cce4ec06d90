/*
 * Splits a cell's source once into plain pieces and parsed formulas, for both languages, so that
 * it can be filled many times with different names. Filling joins the pieces and gives a value
 * that carries both texts.
 */
#include "tools/curves/CellTemplate.h"

#include <cmath>

#include "engine/base/Error.h"

namespace curves {

CellTemplate::CellTemplate(const std::string& source, const Glossary& glossary)
    : chinese(parse(source)), english(parse(glossary.english(source))) {}

Value CellTemplate::fill(Names& names, Rounding rounding) const {
    auto text = join(chinese, names, rounding, &Value::text);
    // A result in plain ASCII serves as its own English, which saves running the formulas a second
    // time.
    auto translated = isAscii(text) ? text : join(english, names, rounding, &Value::english);
    return Value::of(std::move(text), std::move(translated));
}

std::vector<CellTemplate::Piece> CellTemplate::parse(std::string_view source) {
    std::vector<Piece> pieces;
    while (!source.empty()) {
        if (source.front() != '{') {
            pieces.push_back({std::string(source.substr(0, source.find('{'))), nullptr});
            source.remove_prefix(pieces.back().text.size());
            continue;
        }
        const auto end = source.find('}');
        // The first closing brace ends the formula, so a formula cannot contain one.
        if (end == std::string_view::npos) engine::fail("'{}' lacks its closing brace", source);
        pieces.push_back({"", parseFormula(source.substr(1, end - 1))});
        source.remove_prefix(end + 1);
    }
    return pieces;
}

std::string CellTemplate::join(const std::vector<Piece>& pieces, Names& names, Rounding rounding,
                               std::string Value::*language) {
    std::string text;
    for (const auto& piece : pieces) {
        if (!piece.formula) {
            text += piece.text;
            continue;
        }
        auto value = piece.formula(names);
        // Each formula is rounded by itself, halves away from zero: `{5/2}` gives 3. Values
        // without a number pass unchanged.
        if (rounding == Rounding::Whole && value.number) value = Value::of(std::round(*value.number));
        text += value.*language;
    }
    return text;
}

}  // namespace curves
