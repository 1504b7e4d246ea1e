#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/scene/font.h"
#include "platform/scene/transform.h"

struct SDL_Renderer;
struct SDL_Texture;

/// What the renderer keeps on the graphics card. The window owns both, and outlives them.
namespace platform {

/// Frees the texture, and takes its bytes off the count.
struct TextureDeleter {
    std::size_t bytes = 0;
    void operator()(SDL_Texture* texture) const;
};

using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

/// What the textures that are alive hold, in bytes of their pixels, their coarser levels included. What the
/// driver keeps beside them is not counted.
std::size_t textureBytes();

/// A texture for each picture that has been drawn, for as long as the picture lives.
class PictureTextures {
public:
    explicit PictureTextures(SDL_Renderer& renderer) : renderer(renderer) {}

    /// Throws if the picture cannot be decoded.
    SDL_Texture& of(const std::shared_ptr<const Picture>& picture);
    void dropUnused();

private:
    SDL_Renderer& renderer;
    std::map<std::weak_ptr<const Picture>, Texture, std::owner_less<>> textures;
};

/// Rasterised texts on one texture, row after row, so that any number of labels draw in one call.
class TextAtlas {
public:
    struct Entry {
        /// In pixels from the left end of the baseline, y up.
        Rect place;
        /// In shares of the texture.
        Rect area;
        /// Holds on to the font's address, which is part of the key.
        std::weak_ptr<Font> font;
    };

    explicit TextAtlas(SDL_Renderer& renderer);

    /// None when there is no room left; after `clear` there always is.
    std::optional<Entry> find(const std::shared_ptr<Font>& font, const std::string& text, float pixelSize);
    void clear();
    SDL_Texture& texture() const { return *page; }

private:
    std::optional<Entry> add(Font& font, const std::string& text, float pixelSize);

    Texture page;
    std::map<std::tuple<const Font*, float, std::string>, Entry> entries;
    /// Where the next text goes, and where the next row will start.
    int left = 0;
    int top = 0;
    int bottom = 0;
};

}  // namespace platform
