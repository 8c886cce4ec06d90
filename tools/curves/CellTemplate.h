#pragma once

#include <string>
#include <vector>

#include "tools/curves/Formula.h"
#include "tools/curves/Glossary.h"

namespace curves {

/// The source of one cell: text with `{formulas}` in it. Its English is the glossary's entry for that source,
/// filled with the English of each formula's value.
class CellTemplate {
public:
    enum class Rounding { None, Whole };

    CellTemplate(const std::string& source, const Glossary& glossary);

    Value fill(Names& names, Rounding rounding) const;

private:
    /// Text as it stands, or a formula.
    struct Piece {
        std::string text;
        Formula formula;
    };

    static std::vector<Piece> parse(std::string_view source);
    static std::string join(const std::vector<Piece>& pieces, Names& names, Rounding rounding,
                            std::string Value::*language);

    std::vector<Piece> chinese;
    std::vector<Piece> english;
};

}  // namespace curves
