#pragma once

#include <optional>

#include "engine/base/Object.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// Pixels that a canvas can draw; they never change. A canvas makes its own copy when it first draws them,
/// and drops that copy when the texture ends.
class Texture : public Object {
public:
    explicit Texture(Bitmap pixels);
    /// Reads only the file's header: the pixels are decoded when they are first needed.
    explicit Texture(Path file);

    /// The chequered pattern that stands for a picture that is missing or broken.
    static Bitmap marker(Size size);

    Size size() const { return extent; }
    /// A file that turns out to be broken throws once, and gives the marker from then on.
    const Bitmap& pixels() const;
    /// Whether `pixels` has nothing left to decode.
    bool decoded() const { return pixels_of_file.has_value(); }
    /// How often `pixels` was asked for, so that a cache can tell which textures are being drawn from.
    int reads() const { return read_count; }
    /// Lets the decoded pixels of a file go; `pixels` decodes them again. A texture made of pixels keeps them.
    void forget() const;

private:
    Path file;
    Size extent;
    mutable std::optional<Bitmap> pixels_of_file;
    mutable int read_count = 0;
};

}  // namespace engine
