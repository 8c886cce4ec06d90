/*
 * Compiles a shape file, SVG with directives in braces, into a flat list of steps and runs them
 * with given values to produce plain SVG. The constructor cuts the source at the braces, pairs
 * each for and if with its end and then checks the markup. expand runs the steps without changing
 * the shape, so the values and the output belong to the one call.
 */
#include "tools/bake/art/Shape.h"

#include <algorithm>

#include "engine/base/Digest.h"
#include "engine/base/Strings.h"
#include "tools/bake/core/Element.h"

namespace bake {
namespace {

constexpr int kMaxSteps = 1'000'000;

/// The rasteriser would pass over broken XML in silence. A "<" in braces is arithmetic, not markup.
void checkMarkup(std::string source, const SourceFile& file) {
    bool in_braces = false;
    for (auto& c : source) {
        if (c == '{' || c == '}') in_braces = c == '{';
        // Blanking instead of deleting keeps the lines and columns as they are in the file.
        if (c == '<' && in_braces) c = ' ';
    }
    const auto root = Element::parse(source, file);
    if (root.tag != "svg") root.origin.fail("the root of a shape is <svg>");
    root.allowOnly({"xmlns"});
}

}  // namespace

Shape::Shape(const SourceFile& file) {
    const auto source = file.read();
    source_digest = engine::md5Hex(source);
    int line = 1;
    for (std::string_view rest = source; !rest.empty();) {
        const bool in_braces = rest.starts_with('{');
        // The search starts past an opening brace. "M{x} 0" is cut into "M", "{x}" and " 0"; a
        // stray '}' outside a directive stays in the text.
        const auto end = rest.find_first_of("{}", in_braces);
        const bool closed = end != std::string_view::npos && rest[end] == '}';
        const auto piece = rest.substr(0, closed ? end + 1 : end);
        if (in_braces) {
            if (!closed) file.origin(line).fail("'}}' is missing");
            steps.push_back(directive(engine::trim(piece.substr(1, end - 1)), file.origin(line)));
        } else {
            steps.push_back({.kind = Step::Kind::Text, .text = std::string(piece), .origin = file.origin(line)});
        }
        if (steps.back().kind == Step::Kind::Param) parameters.insert(steps.back().name);
        line += static_cast<int>(std::ranges::count(piece, '\n'));
        rest.remove_prefix(piece.size());
    }
    pairBlocks();
    checkMarkup(source, file);
}

Shape::Step Shape::directive(std::string_view text, Origin origin) {
    using enum Step::Kind;
    if (text == "end") return {End, "", "", origin};
    if (text.starts_with("if ")) return {If, "", std::string(text.substr(text.find(' '))), origin};
    for (const auto& [keyword, kind] : {std::pair("let ", Let), std::pair("param ", Param), std::pair("for ", For)}) {
        if (!text.starts_with(keyword)) continue;
        const auto sides = engine::split(text.substr(text.find(' ')), '=');
        // A second '=' fails as well, so the right side cannot compare with '='; the condition of
        // an if can.
        if (sides.size() != 2) origin.fail("expected '{}name = ...'", keyword);
        return {kind, std::string(engine::trim(sides[0])), std::string(sides[1]), origin};
    }
    return {Print, "", std::string(text), origin};
}

// Blocks close from the inside out, hence the stack. The pointers into steps hold because the list
// no longer grows here.
void Shape::pairBlocks() {
    std::vector<Step*> open;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].kind == Step::Kind::For || steps[i].kind == Step::Kind::If) open.push_back(&steps[i]);
        if (steps[i].kind != Step::Kind::End) continue;
        if (open.empty()) steps[i].origin.fail("{{end}} ends nothing");
        open.back()->end = i;
        open.pop_back();
    }
    if (!open.empty()) open.back()->origin.fail("{{end}} is missing");
}

std::string Shape::expand(Values values) const {
    std::string svg;
    int budget = kMaxSteps;
    run(0, steps.size(), values, svg, budget);
    return svg;
}

void Shape::run(std::size_t first, std::size_t last, Values& values, std::string& svg, int& budget) const {
    for (auto i = first; i < last; ++i) {
        const auto& step = steps[i];
        if (--budget < 0) step.origin.fail("the shape repeats too much");
        Expression expression(step.text, values, step.origin);
        switch (step.kind) {
            case Step::Kind::Text: svg += step.text; break;
            case Step::Kind::Let: values[step.name] = expression.value(); break;
            // emplace leaves a value that is already there, so what the recipe gives beats the
            // default written in the shape.
            case Step::Kind::Param: values.emplace(step.name, expression.value()); break;
            case Step::Kind::Print: {
                const auto value = expression.value();
                const auto* color = std::get_if<Color>(&value);
                svg += color ? color->hex() : fmt::format("{:.3f}", std::get<double>(value));
                break;
            }
            case Step::Kind::If:
                // Jumps to the matching end, and the loop's ++i then steps past it.
                if (expression.number() == 0) i = step.end;
                break;
            case Step::Kind::For: {
                const auto range = expression.numbers(1, 1);
                if (range.size() != 2) step.origin.fail("expected 'for name = first, last'");
                for (double counter = range[0]; counter <= range[1]; ++counter) {
                    values[step.name] = counter;
                    // The range takes in the end step, so even an empty body spends budget and a
                    // huge count stops with an error. Counting from 1 to 3 runs the body for 1, 2
                    // and 3; from 2 to 1 it does not run.
                    run(i + 1, step.end + 1, values, svg, budget);
                }
                i = step.end;
                break;
            }
            case Step::Kind::End: break;
        }
    }
}

}  // namespace bake
