/*
 * Stores the manifest as text: the stamp on the first line, then a line for each file with its
 * name, a tab and its digest.
 */
#include "tools/bake/core/Manifest.h"

#include "engine/base/Strings.h"

namespace bake {

constexpr auto kFileName = ".baked";

Manifest Manifest::load(const Path& tree) {
    if (!std::filesystem::exists(tree / kFileName)) return {};
    const auto text = engine::readFile(tree / kFileName);
    const auto lines = engine::split(text, '\n');
    Manifest manifest{.stamp = std::string(lines.front())};
    for (const auto line : lines) {
        // Skips the stamp, as long as it holds no tab. An empty digest reads back as empty.
        if (const auto tab = line.find('\t'); tab != std::string_view::npos)
            manifest.files.emplace_hint(manifest.files.end(), line.substr(0, tab), line.substr(tab + 1));
    }
    return manifest;
}

void Manifest::save(const Path& tree) const {
    std::string text = stamp + '\n';
    for (const auto& [name, digest] : files) text += fmt::format("{}\t{}\n", name, digest);
    engine::writeFileAtomically(tree / kFileName, text);
}

}  // namespace bake
