#pragma once

#include <vector>

#include <SDL_render.h>

#include "platform/render/draw_list.h"

namespace platform {

/// Textured triangles, in pixels of the output.
struct Mesh {
    /// `place` goes through `toPixels`. `texture` is in shares of the texture, and its `min` is the top left.
    void addQuad(const Transform& toPixels, const Rect& place, const Rect& texture, Color color);
    /// The item's sprite: plain, nine-sliced, round or filled in part.
    void addImage(const Transform& toPixels, const DrawItem& item);
    void append(const Mesh& other);

    Rect bounds() const;

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace platform
