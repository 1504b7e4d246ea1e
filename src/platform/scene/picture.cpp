#include "platform/scene/picture.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include <SDL_image.h>
#include <zlib.h>

#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"

namespace platform {
namespace {

/// The largest texture that every phone takes.
constexpr float kLargestSide = 4096;
/// Pictures from outside are shown small, and are kept no larger than this.
constexpr int kLargestKeptSide = 256;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t width) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(offset, width)) value = value << 8 | byte;
    return value;
}

/// A chunk is its length, its type, its data, and a checksum of the type and the data.
std::optional<Vec2> pngSize(std::string_view chunks) {
    constexpr std::size_t kFraming = 12;
    if (chunks.size() < kFraming + 8 || chunks.substr(4, 4) != "IHDR") return std::nullopt;
    const Vec2 size{float(bigEndian(chunks, 8, 4)), float(bigEndian(chunks, 12, 4))};
    while (chunks.size() >= kFraming) {
        const std::size_t length = bigEndian(chunks, 0, 4);
        if (length > chunks.size() - kFraming) break;
        const auto* checked = reinterpret_cast<const Bytef*>(chunks.data() + 4);
        if (crc32(0, checked, length + 4) != bigEndian(chunks, length + 8, 4)) break;
        if (chunks.substr(4, 4) == "IEND") return size;
        chunks.remove_prefix(length + kFraming);
    }
    return std::nullopt;
}

/// A segment is 0xff, its marker and its length. The one that starts the frame holds the size.
std::optional<Vec2> jpegSize(std::string_view segments) {
    while (segments.size() >= 9 && segments.front() == '\xff') {
        const std::uint32_t marker = bigEndian(segments, 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2) {
            return Vec2{float(bigEndian(segments, 7, 2)), float(bigEndian(segments, 5, 2))};
        }
        // A marker without a length would let the decoder find another frame than we do.
        const bool hasLength = marker == 0xc4 || (marker >= 0xdb && marker != 0xff);
        if (!hasLength) break;
        segments.remove_prefix(std::min<std::size_t>(2 + bigEndian(segments, 2, 2), segments.size()));
    }
    return std::nullopt;
}

std::optional<Vec2> sizeInHeader(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return pngSize(bytes.substr(kPngSignature.size()));
    if (bytes.starts_with(kJpegSignature)) return jpegSize(bytes.substr(kJpegSignature.size()));
    return std::nullopt;
}

/// Halving at each step lets every pixel count, which one big step would not.
Surface scaledDown(Surface surface) {
    while (surface && std::max(surface->w, surface->h) > kLargestKeptSide) {
        Surface half(SDL_CreateRGBSurfaceWithFormat(0, (surface->w + 1) / 2, (surface->h + 1) / 2, 32,
                                                    SDL_PIXELFORMAT_RGBA32));
        if (!half || SDL_SoftStretchLinear(surface.get(), nullptr, half.get(), nullptr) != 0) return nullptr;
        surface = std::move(half);
    }
    return surface;
}

}  // namespace

void FreeSurface::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Picture::Picture(std::string encoded, Vec2 size) : encoded(std::move(encoded)), pixelSize(size) {}

Picture::Picture(Surface decoded)
    : pixels(std::move(decoded)), pixelSize{float(pixels->w), float(pixels->h)} {}

std::optional<Picture> Picture::inspect(std::string bytes) {
    const Vec2 size = sizeInHeader(bytes).value_or(Vec2{});
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) return std::nullopt;
    return Picture(std::move(bytes), size);
}

Surface Picture::decode() const {
    if (pixels) return Surface(SDL_DuplicateSurface(pixels.get()));
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), int(encoded.size())), SDL_TRUE));
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

SpriteRef decodePicture(const std::string& name, std::string_view bytes) {
    const std::optional<Picture> original = Picture::inspect(std::string(bytes));
    Surface pixels = original ? scaledDown(original->decode()) : nullptr;
    if (!pixels) return nullptr;
    const auto picture = std::make_shared<Picture>(std::move(pixels));
    return std::make_shared<Sprite>(Sprite{.name = name, .picture = picture, .area = {{}, picture->size()}});
}

}  // namespace platform
