/*
 * Looks up English for Chinese texts and converts the pairs from and to tab-separated lines, in
 * which a line break within a text is written as backslash and n.
 */
#include "tools/curves/Glossary.h"

#include "engine/base/Strings.h"

namespace curves {
namespace {

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    // The search resumes behind the inserted text, so a replacement is never replaced again. An
    // empty `from` would never end.
    for (auto at = result.find(from); at != std::string::npos; at = result.find(from, at + to.size())) {
        result.replace(at, from.size(), to);
    }
    return result;
}

}  // namespace

void Glossary::read(std::string_view tsv) {
    for (const auto line : engine::split(tsv, '\n')) {
        const auto fields = engine::split(line, '\t');
        // Lines without exactly one tab are skipped silently.
        if (line.starts_with('#') || fields.size() != 2) continue;
        add(replaced(fields[0], "\\n", "\n"), replaced(fields[1], "\\n", "\n"));
    }
}

std::string Glossary::english(const std::string& chinese) const {
    const auto found = pairs.find(chinese);
    return found == pairs.end() ? chinese : found->second;
}

std::string Glossary::toTsv() const {
    std::string tsv;
    for (const auto& [chinese, english] : pairs) {
        tsv += replaced(chinese, "\n", "\\n") + '\t' + replaced(english, "\n", "\\n") + '\n';
    }
    return tsv;
}

}  // namespace curves
