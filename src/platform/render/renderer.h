#pragma once

#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/textures.h"

namespace platform {

/// Draws a list in as few calls as it can. The window owns it.
class Renderer {
public:
    explicit Renderer(SDL_Renderer& target) : target(target), pictures(target), texts(target) {}

    /// Fits the surface into `viewport`, in pixels of the output. Gives the number of draw calls.
    int draw(const DrawList& list, const Rect& viewport);

private:
    /// What one call draws.
    struct Batch {
        SDL_Texture* texture = nullptr;
        Rect clip;
        Mesh mesh;
        /// Of each thing in it.
        std::vector<Rect> bounds;
    };

    void addText(const DrawItem& item);
    void add(const Mesh& mesh, SDL_Texture& texture, const Rect& clip);
    void flush();

    SDL_Renderer& target;
    PictureTextures pictures;
    TextAtlas texts;
    Transform surfaceToPixels;
    std::vector<Batch> batches;
    int drawCalls = 0;
};

}  // namespace platform
