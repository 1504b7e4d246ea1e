#pragma once

#include <memory>
#include <string>

#include "platform/scene/picture.h"

namespace platform {

/// One typeface, at any size. Its texts must be valid UTF-8.
class Font {
public:
    /// Throws if the bytes are not a font.
    explicit Font(std::string bytes);
    ~Font();

    /// The width of one line, as a multiple of the text's size.
    float width(const std::string& text) const;

    struct Raster {
        /// White on clear, as ARGB; none for a text that has no width.
        Surface pixels;
        /// Pixels from the top down to the baseline.
        int baseline = 0;
    };
    Raster rasterise(const std::string& text, float pixelSize);

private:
    struct Faces;

    std::unique_ptr<Faces> faces;
};

}  // namespace platform
