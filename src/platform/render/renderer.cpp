/*
 * Draws a list through SDL, gathering things that share a texture and a clip into batches so that
 * few calls are needed. `draw` turns each item into meshes, `add` finds each mesh a batch, and
 * `flush` draws the batches in order and empties them. Batches point at textures they do not own,
 * so a texture must keep what they use until the flush.
 */
#include "platform/render/renderer.h"

#include <cmath>

#include "platform/scene/color.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text_layout.h"

namespace platform {
namespace {

/// A label that is growing or shrinking is rasterised at a few sizes only, and stretched between them.
constexpr float kTextScaleSteps = 10;
constexpr float kSmallestTextScale = 0.5F;

float alignmentX(const Rect& rect, Label::Align align) {
    if (align == Label::Align::Center) return rect.centre().x;
    return align == Label::Align::Left ? rect.min.x : rect.max.x;
}

/// Text that is drawn at the size of its raster is put on whole pixels, where it is crisp.
Transform snapped(const Transform& toPixels) {
    constexpr float kTolerance = 0.002F;
    if (length(toPixels.xAxis - Vec2{1, 0}) + length(toPixels.yAxis - Vec2{0, -1}) > kTolerance)
        return toPixels;
    return {{1, 0}, {0, -1}, {std::round(toPixels.origin.x), std::round(toPixels.origin.y)}};
}

SDL_Rect wholePixels(const Rect& rect) {
    const int left = int(std::lround(rect.min.x));
    const int top = int(std::lround(rect.min.y));
    return {left, top, int(std::lround(rect.max.x)) - left, int(std::lround(rect.max.y)) - top};
}

}  // namespace

int Renderer::draw(const DrawList& list, const Rect& viewport) {
    // Only the widths are compared, so `viewport` must have the surface's proportions. The
    // surface's origin lands in the viewport's centre.
    const float pixelsPerUnit = viewport.size().x / list.surfaceSize.x;
    surfaceToPixels = {{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, viewport.centre()};
    drawCalls = 0;
    // Comes before any batch of this frame points at a texture.
    pictures.dropUnused();
    SDL_SetRenderDrawColor(&target, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&target);

    for (const DrawItem& item : list.items) {
        if (item.clip.isEmpty()) continue;
        if (item.text) {
            addText(item);
        } else {
            Mesh mesh;
            mesh.addImage(surfaceToPixels * item.transform, item);
            add(mesh, pictures.of(item.sprite->picture), item.clip);
        }
    }
    flush();
    return drawCalls;
}

void Renderer::addText(const DrawItem& item) {
    const TextLayout& text = *item.text;
    // With 2 pixels to the unit and a font size of 20, a scale of 1.26 becomes 1.3 and the text is
    // rasterised at 52 pixels. The quad is then shrunk by 1.26 / 1.3.
    const float scale = std::round(length(item.transform.yAxis) * kTextScaleSteps) / kTextScaleSteps;
    const float pixelsPerUnit = surfaceToPixels.xAxis.x * std::max(scale, kSmallestTextScale);
    const float pixelSize = text.fontSize * pixelsPerUnit;
    const Vec2 anchor{alignmentX(item.rect, text.label.align), item.rect.centre().y};

    for (const TextLayout::Run& run : text.runs) {
        std::optional<TextAtlas::Entry> entry = texts.find(text.font, run.text, pixelSize);
        if (!entry) {
            // The page is full. What is waiting still needs the texts on it, so that is drawn first.
            flush();
            texts.clear();
            entry = texts.find(text.font, run.text, pixelSize);
        }
        if (!entry) continue;
        const Transform fromRaster{{1 / pixelsPerUnit, 0}, {0, 1 / pixelsPerUnit}, anchor + run.origin};
        Mesh mesh;
        mesh.addQuad(snapped(surfaceToPixels * item.transform * fromRaster), entry->place, entry->area,
                     item.color * run.color);
        add(mesh, texts.texture(), item.clip);
    }
}

void Renderer::add(const Mesh& mesh, SDL_Texture& texture, const Rect& clip) {
    const Rect clipPixels = surfaceToPixels.bounds(clip);
    const Rect bounds = mesh.bounds().intersection(clipPixels);
    if (bounds.isEmpty()) return;

    // A thing may join an earlier call, so long as it overlaps nothing that is drawn after that call.
    Batch* home = nullptr;
    // Goes back from the newest batch and keeps the earliest match it reaches. The match is tested
    // before the overlap, since a thing may join a batch that it overlaps: within one call,
    // triangles are drawn in order.
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->texture == &texture && batch->clip == clipPixels) home = &*batch;
        if (std::ranges::any_of(batch->bounds, [&](const Rect& other) { return other.overlaps(bounds); }))
            break;
    }
    if (!home) home = &batches.emplace_back(Batch{&texture, clipPixels});
    home->mesh.append(mesh);
    home->bounds.push_back(bounds);
}

void Renderer::flush() {
    for (const Batch& batch : batches) {
        const SDL_Rect clip = wholePixels(batch.clip);
        const Mesh& mesh = batch.mesh;
        SDL_RenderSetClipRect(&target, &clip);
        SDL_RenderGeometry(&target, batch.texture, mesh.vertices.data(), int(mesh.vertices.size()),
                           mesh.indices.data(), int(mesh.indices.size()));
        // Flushes in the middle of a frame count too, as only `draw` sets this back to zero.
        ++drawCalls;
    }
    SDL_RenderSetClipRect(&target, nullptr);
    batches.clear();
}

}  // namespace platform
