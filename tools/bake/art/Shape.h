#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/bake/art/Expression.h"
#include "tools/bake/core/Sources.h"

namespace bake {

/// An SVG drawing with arithmetic in braces, by which it fits any size and palette.
class Shape {
public:
    explicit Shape(const SourceFile& file);

    const std::string& digest() const { return source_digest; }
    bool hasParameter(const std::string& name) const { return parameters.contains(name); }
    /// The plain SVG. `values` holds `w`, `h`, the tones and the parameters that were given.
    std::string expand(Values values) const;

private:
    struct Step {
        enum class Kind { Text, Print, Let, Param, For, If, End } kind;
        std::string name;
        std::string text;
        Origin origin;
        /// For a loop or a condition: the index of its end.
        std::size_t end = 0;
    };

    static Step directive(std::string_view text, Origin origin);
    void pairBlocks();
    void run(std::size_t first, std::size_t last, Values& values, std::string& svg, int& budget) const;

    std::vector<Step> steps;
    std::set<std::string> parameters;
    std::string source_digest;
};

}  // namespace bake
