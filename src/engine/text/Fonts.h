#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Strings.h"
#include "engine/text/Font.h"

namespace engine {

/// The stage's fonts. Behind every font stand "fonts/main.ttc" and "fonts/fallback.ttf", which supply the
/// characters that it lacks, and all of them when its file is missing.
class Fonts {
public:
    Fonts();
    ~Fonts();

    const std::string& defaultFont() const { return default_file; }
    /// Holds for the texts that are laid out from now on.
    void defaultFont(std::string file) { default_file = std::move(file); }

    /// The font of a resource file; an empty name gives the default one.
    Font& font(std::string_view file);

private:
    const Typeface* face(std::string_view file);

    std::string default_file;
    StringMap<std::unique_ptr<Typeface>> faces;
    StringMap<Font> fonts;
};

Fonts& fonts();

}  // namespace engine
