#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/scene/geometry.h"

struct SDL_Surface;

namespace platform {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// The source of one texture. An atlas page stays encoded, so only a program that draws pays for its pixels.
class Picture {
public:
    /// Reads no pixels. Gives none unless the bytes are a PNG or JPEG of a size that a texture can have; a
    /// PNG's checksums must hold too.
    static std::optional<Picture> inspect(std::string bytes);
    explicit Picture(Surface pixels);

    Vec2 size() const { return pixelSize; }
    /// The pixels as RGBA, the caller's to free; none if they are corrupt.
    Surface decode() const;

private:
    Picture(std::string encoded, Vec2 size);

    std::string encoded;
    Surface pixels;
    Vec2 pixelSize;
};

}  // namespace platform
