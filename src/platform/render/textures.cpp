/*
 * Keeps pixels in SDL textures, one for each picture and one shared page for rasterised texts, and
 * counts their bytes. Pictures are decoded and uploaded on first use, and freed when `dropUnused`
 * finds them expired. Texts are packed on the page in rows until one does not fit; the caller then
 * clears the page and asks again. The byte count is one plain global, so textures have to be made
 * and freed on one thread.
 */
#include "platform/render/textures.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <SDL_opengl.h>

namespace platform {
namespace {

constexpr int kTextPageWidth = 2048;
constexpr int kTextPageHeight = 1024;
// White with no alpha, so that filtering at a glyph's edge fades it without darkening it.
constexpr Uint32 kClearWhite = 0x00ffffff;

/// Coarser levels would visibly blend the atlas's sprites with their neighbours.
constexpr int kCoarsestMipLevel = 2;
/// Leans towards the finer level, which keeps the cards' indices sharp.
constexpr float kMipBias = -0.5F;

/// Moves only when a texture is made, given its coarser levels, or freed.
std::size_t heldBytes = 0;

// The deleter remembers the same amount, so freeing a texture takes off just what was added for
// it.
void count(Texture& texture, std::size_t bytes) {
    texture.get_deleter().bytes += bytes;
    heldBytes += bytes;
}

Texture makeTexture(SDL_Renderer& renderer, Uint32 format, int width, int height) {
    Texture texture(SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) throw std::runtime_error(std::string("Cannot make a texture: ") + SDL_GetError());
    count(texture, std::size_t(SDL_BYTESPERPIXEL(format)) * std::size_t(width) * std::size_t(height));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

Texture upload(SDL_Renderer& renderer, const Picture& picture) {
    const Surface pixels = picture.decode();
    if (!pixels) throw std::runtime_error(std::string("Cannot decode a picture: ") + SDL_GetError());
    Texture texture = makeTexture(renderer, pixels->format->format, pixels->w, pixels->h);
    SDL_UpdateTexture(texture.get(), nullptr, pixels->pixels, pixels->pitch);
    return texture;
}

/// Without them a picture drawn at less than half its size skips pixels. SDL has none, so OpenGL is asked.
void addMipmaps(SDL_Renderer& renderer, Texture& texture) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl") return;
    const auto generate =
        reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    const auto set = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
    // If a function cannot be had or the texture cannot be bound, it stays as it was, with its
    // finest level only.
    if (!generate || !set || SDL_GL_BindTexture(texture.get(), nullptr, nullptr) != 0) return;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kCoarsestMipLevel);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    generate(GL_TEXTURE_2D);
    SDL_GL_UnbindTexture(texture.get());

    Uint32 format = 0;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture.get(), &format, nullptr, &width, &height);
    std::size_t levels = 0;
    // A picture of 1000 by 600 adds 500 * 300 + 250 * 150 = 187500 pixels. A side never goes below
    // 1.
    for (int level = 1; level <= kCoarsestMipLevel; ++level)
        levels += std::size_t(std::max(width >> level, 1)) * std::size_t(std::max(height >> level, 1));
    count(texture, levels * std::size_t(SDL_BYTESPERPIXEL(format)));
}

/// A clear pixel all round keeps filtering from reaching a neighbour. What no page could hold is cut off.
Surface withMargin(SDL_Surface& text) {
    Surface padded(SDL_CreateRGBSurfaceWithFormat(0, std::min(text.w + 2, kTextPageWidth),
                                                  std::min(text.h + 2, kTextPageHeight), 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
    // Not const, because SDL writes the clipped rectangle back into it.
    SDL_Rect inside{1, 1, text.w, text.h};
    SDL_FillRect(padded.get(), nullptr, kClearWhite);
    // Copies colour and alpha as they are; blending would mix the colour with the white ground.
    SDL_SetSurfaceBlendMode(&text, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&text, nullptr, padded.get(), &inside);
    return padded;
}

}  // namespace

void TextureDeleter::operator()(SDL_Texture* texture) const {
    heldBytes -= bytes;
    SDL_DestroyTexture(texture);
}

std::size_t textureBytes() {
    return heldBytes;
}

SDL_Texture& PictureTextures::of(const std::shared_ptr<const Picture>& picture) {
    auto found = textures.find(picture);
    if (found == textures.end()) {
        // The upload runs before the map is changed, so a picture that cannot be decoded leaves no
        // entry.
        found = textures.emplace(picture, upload(renderer, *picture)).first;
        addMipmaps(renderer, found->second);
    }
    return *found->second;
}

// A weak key keeps its control block, so a new picture at an old address is not taken for the old
// one.
void PictureTextures::dropUnused() {
    std::erase_if(textures, [](const auto& entry) { return entry.first.expired(); });
}

TextAtlas::TextAtlas(SDL_Renderer& renderer)
    : page(makeTexture(renderer, SDL_PIXELFORMAT_ARGB8888, kTextPageWidth, kTextPageHeight)) {}

std::optional<TextAtlas::Entry> TextAtlas::find(const std::shared_ptr<Font>& font, const std::string& text,
                                                float pixelSize) {
    const std::tuple<const Font*, float, std::string> key{font.get(), pixelSize, text};
    if (const auto found = entries.find(key); found != entries.end()) return found->second;
    std::optional<Entry> entry = add(*font, text, pixelSize);
    // An empty entry is stored too, which spares rasterising that text again. A full page stores
    // nothing.
    if (entry) entries.emplace(key, *entry).first->second.font = font;
    return entry;
}

std::optional<TextAtlas::Entry> TextAtlas::add(Font& font, const std::string& text, float pixelSize) {
    const Font::Raster raster = font.rasterise(text, pixelSize);
    const Surface pixels = raster.pixels ? withMargin(*raster.pixels) : nullptr;
    if (!pixels) return Entry{};
    // A row is as tall as its tallest cell. With `left` at 2000, a cell 100 wide would end at
    // 2100, past 2048, so it starts a new row at `bottom`.
    if (left + pixels->w > kTextPageWidth) {
        left = 0;
        top = bottom;
    }
    if (top + pixels->h > kTextPageHeight) return std::nullopt;

    const SDL_Rect cell{left, top, pixels->w, pixels->h};
    SDL_UpdateTexture(page.get(), &cell, pixels->pixels, pixels->pitch);
    left += cell.w;
    bottom = std::max(bottom, top + cell.h);

    // The margin is left out of both rectangles. A text 20 pixels high with its baseline at 15
    // spans y from -5 to 15.
    const Vec2 corner{float(cell.x + 1), float(cell.y + 1)};
    const Vec2 size{float(cell.w - 2), float(cell.h - 2)};
    const Vec2 perPixel{1.F / kTextPageWidth, 1.F / kTextPageHeight};
    const float ascent = float(raster.baseline);
    return Entry{{{0, ascent - size.y}, {size.x, ascent}}, {corner * perPixel, (corner + size) * perPixel}};
}

// The old pixels stay on the page until new cells cover them, margins included, so whatever still
// needs them has to be drawn first.
void TextAtlas::clear() {
    entries.clear();
    left = top = bottom = 0;
}

}  // namespace platform
