/*
 * Builds a font on the first request for its file, as a chain of that file's face and the two
 * standing behind it, and keeps both faces and fonts for later requests.
 */
#include "engine/text/Fonts.h"

#include "engine/base/Runtime.h"
#include "engine/scene/Director.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr std::string_view kMainFont = "fonts/main.ttc";
constexpr std::string_view kFallbackFont = "fonts/fallback.ttf";

}  // namespace

Fonts::Fonts() : default_file(kMainFont) {}

Fonts::~Fonts() = default;

Font& Fonts::font(std::string_view file) {
    // This comes before the lookup, so that the default font is kept under its file's name and a
    // later change of default takes effect.
    if (file.empty()) file = default_file;
    if (const auto known = fonts.find(file); known != fonts.end()) return known->second;

    std::vector chain{face(file), face(kMainFont), face(kFallbackFont)};
    std::erase(chain, nullptr);
    if (chain.empty()) fail("the font {} is missing", kMainFont);
    return fonts.emplace(file, Font(std::move(chain))).first->second;
}

const Typeface* Fonts::face(std::string_view file) {
    // The entry is made before the file is sought, so a missing file stays null and is not sought
    // again.
    const auto [entry, fresh] = faces.try_emplace(std::string(file));
    auto& face = entry->second;
    if (const auto path = fresh ? runtime().files.find(file) : std::nullopt) {
        guarded([&] { face = std::make_unique<Typeface>(*path); });
    }
    return face.get();
}

Fonts& fonts() {
    return director().service<Fonts>();
}

}  // namespace engine
