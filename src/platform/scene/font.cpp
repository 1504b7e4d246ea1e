/*
 * Measures and draws single lines of text with SDL_ttf. The same bytes are opened as two faces:
 * one stays at a fixed large size and gives widths as multiples of the text's size, the other is
 * set to the size being drawn. Measuring therefore does not depend on what was drawn last.
 */
#include "platform/scene/font.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <SDL_ttf.h>

namespace platform {
namespace {

/// Text is measured once at a large size, so its layout is the same on every screen.
constexpr int kMeasuringSize = 256;
/// SDL_ttf takes whole points. At this resolution a point is an eighth of a pixel.
constexpr int kPointsPerPixel = 8;
// A point is 1/72 inch, so at 9 dots per inch it covers 9/72 = 1/8 of a pixel.
constexpr int kResolution = 72 / kPointsPerPixel;

// SDL_ttf counts its starts and stops, so each font can hold one of these.
struct Library {
    Library() {
        if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    }
    ~Library() { TTF_Quit(); }
};

using Face = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

Face openFace(const std::string& bytes, int hinting) {
    // The stream reads the bytes where they are, so they must outlive the face. SDL_TRUE makes
    // SDL_ttf close the stream.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    Face face(TTF_OpenFontRW(stream, SDL_TRUE, kMeasuringSize), TTF_CloseFont);
    if (!face) throw std::runtime_error("a font is corrupt");
    TTF_SetFontHinting(face.get(), hinting);
    return face;
}

}  // namespace

// The order of the members matters: the library starts first and stops last, and the bytes exist
// before the faces that read them and go after them.
struct Font::Faces {
    explicit Faces(std::string bytes) : bytes(std::move(bytes)) {}

    Library library;
    std::string bytes;
    Face measuring = openFace(bytes, TTF_HINTING_NONE);
    Face drawing = openFace(bytes, TTF_HINTING_LIGHT_SUBPIXEL);
    int drawingPoints = 0;
};

Font::Font(std::string bytes) : faces(std::make_unique<Faces>(std::move(bytes))) {}

Font::~Font() = default;

float Font::width(const std::string& text) const {
    int pixels = 0;
    TTF_SizeUTF8(faces->measuring.get(), text.c_str(), &pixels, nullptr);
    return float(pixels) / kMeasuringSize;
}

Font::Raster Font::rasterise(const std::string& text, float pixelSize) {
    TTF_Font* face = faces->drawing.get();
    const int points = int(std::lround(pixelSize * kPointsPerPixel));
    // A new size throws away the face's cached glyphs, so it is set only when the points change. A
    // size of 12.5 pixels is 100 points.
    if (std::exchange(faces->drawingPoints, points) != points) {
        TTF_SetFontSizeDPI(face, points, kResolution, kResolution);
    }
    return {Surface(TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255})), TTF_FontAscent(face)};
}

}  // namespace platform
