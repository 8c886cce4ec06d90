#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "tools/bake/Options.h"
#include "tools/bake/art/Canvas.h"

namespace bake {

/// Sets the words of captions in heavy type. Safe on any thread.
class Lettering {
public:
    explicit Lettering(const Options& options);
    ~Lettering();

    /// The text in white, its lines centred, as large as fits into the size. The canvas is no larger than the text.
    Canvas draw(const std::string& text, int width, int height, float slant) const;

private:
    struct Fonts;

    Canvas drawLine(const std::string& line, bool latin) const;

    const Options& options;
    /// The font library serves one thread at a time.
    mutable std::mutex in_use;
    mutable std::unique_ptr<Fonts> fonts;
};

}  // namespace bake
