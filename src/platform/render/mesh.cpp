/*
 * Turns the sprites of draw items into textured triangles in output pixels. `addImage` picks one
 * of three ways: nine slices for a whole sprite with borders, one quad for a whole upright
 * picture, and a fan with a soft rim for the rest. New indices are offset by the vertices already
 * there, so one mesh can collect many shapes. Nodes have y up, while textures have y down, which
 * is why y is flipped on the way.
 */
#include "platform/render/mesh.h"

#include <array>
#include <cmath>

#include "platform/scene/sprite.h"

namespace platform {
namespace {

/// A multiple of eight, so that the steps meet a rectangle's corners.
constexpr int kStepsPerTurn = 64;

float inUnitRange(float value) {
    return std::clamp(value, 0.F, 1.F);
}

/// SDL refuses a whole call if one of its vertices lies outside the texture.
SDL_Vertex vertex(Vec2 pixel, Vec2 texture, Color color) {
    const auto byte = [](float channel) { return Uint8(std::lround(inUnitRange(channel) * 255)); };
    return {{pixel.x, pixel.y},
            {byte(color.r), byte(color.g), byte(color.b), byte(color.a)},
            {inUnitRange(texture.x), inUnitRange(texture.y)}};
}

Rect inShares(const Rect& area, const Sprite& sprite) {
    const Vec2 size = sprite.picture->size();
    const Vec2 perPixel{1 / size.x, 1 / size.y};
    return {area.min * perPixel, area.max * perPixel};
}

Rect squareInside(const Rect& rect) {
    const float side = std::min(rect.size().x, rect.size().y);
    return Rect::around(rect.centre(), {side, side});
}

void addSliced(Mesh& mesh, const Transform& toPixels, const DrawItem& item) {
    const Sprite& sprite = *item.sprite;
    const Vec2 first = sprite.topLeftBorder;
    const Vec2 last = sprite.bottomRightBorder;
    // In a node too small for its borders they all shrink alike, which keeps the corners round.
    const Vec2 size = item.rect.size();
    // With density 2 and borders of 20 pixels on both sides, a tall node 10 units wide gets
    // min(0.5, 10 / 40) = 0.25 units per pixel: each border takes 5 units and nothing is left
    // between them. The floor of 1 avoids dividing by zero where there are no borders.
    const float unitsPerPixel = std::min({1 / sprite.density, size.x / std::max(first.x + last.x, 1.F),
                                          size.y / std::max(first.y + last.y, 1.F)});
    const Vec2 inward{unitsPerPixel, -unitsPerPixel};
    const Vec2 topLeft = item.rect.at({0, 1});
    const Vec2 bottomRight = item.rect.at({1, 0});

    // Both arrays run from the top left to the bottom right, so one index means the same cut in
    // the node and in the texture.
    const std::array cuts{topLeft, topLeft + first * inward, bottomRight - last * inward, bottomRight};
    const std::array source{sprite.area.min, sprite.area.min + first, sprite.area.max - last,
                            sprite.area.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect place{{cuts[column].x, cuts[row + 1].y}, {cuts[column + 1].x, cuts[row].y}};
            const Rect area{{source[column].x, source[row].y}, {source[column + 1].x, source[row + 1].y}};
            if (!place.isEmpty()) mesh.addQuad(toPixels, place, inShares(area, sprite), item.color);
        }
    }
}

/// The edge of what is drawn, clockwise, in shares of the rectangle. A part filled starts from the centre.
std::vector<Vec2> outlineOf(const DrawItem& item) {
    if (!item.round && item.fill == 1) return {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const auto onEdge = [&](float turns) {
        const Vec2 ray{std::sin(turns * kFullTurn), std::cos(turns * kFullTurn)};
        return Vec2{0.5F, 0.5F} +
               ray * (item.round ? 0.5F : 0.5F / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    // A `fill` of 0.25 gives the centre, steps 0 to 15 and the end point at a quarter turn: 18
    // points. A whole circle stops at step 63, since step 64 would repeat the first point.
    std::vector<Vec2> outline;
    if (item.fill < 1) outline.push_back({0.5F, 0.5F});
    for (int step = 0; float(step) < item.fill * kStepsPerTurn; ++step) {
        outline.push_back(onEdge(float(step) / kStepsPerTurn));
    }
    if (item.fill < 1) outline.push_back(onEdge(item.fill));
    return outline;
}

// Points outwards for a clockwise walk in pixels, where y runs down: a top edge {1, 0} gives {0,
// -1}. An edge of no length gives a zero vector.
Vec2 normalOf(Vec2 edge) {
    return Vec2{edge.y, -edge.x} * (1 / std::max(length(edge), 1e-6F));
}

/// How a corner must move for both of its edges to move out by one pixel.
Vec2 outwardAt(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 middle = (normalOf(corner - before) + normalOf(after - corner)) * 0.5F;
    // At a right angle `middle` may be {0.5, -0.5}, with a square of 0.5, which makes {1, -1}: one
    // pixel along each normal. The floor of 0.25 keeps a sharp corner from moving more than two
    // pixels.
    return middle * (1 / std::max(middle.x * middle.x + middle.y * middle.y, 0.25F));
}

/// A fan with a rim one pixel wide that fades out, since the edges of triangles are not smoothed.
void addSmoothShape(Mesh& mesh, const Transform& toPixels, const DrawItem& item) {
    // A circle takes the middle square of both the node and the sprite's area.
    const Rect place = item.round ? squareInside(item.rect) : item.rect;
    const Rect texture =
        inShares(item.round ? squareInside(item.sprite->area) : item.sprite->area, *item.sprite);
    const Transform fromShares = toPixels * Transform{{place.size().x, 0}, {0, place.size().y}, place.min};
    const std::optional<Transform> toShares = fromShares.inverse();
    if (!toShares) return;
    // A mirroring transform reverses the walk, and the normals with it, so the half pixel changes
    // its sign.
    const bool isMirrored = fromShares.xAxis.x * fromShares.yAxis.y > fromShares.xAxis.y * fromShares.yAxis.x;
    const auto add = [&](Vec2 pixel, float alpha) {
        const Vec2 share = toShares->apply(pixel);
        const Color color{item.color.r, item.color.g, item.color.b, alpha};
        mesh.vertices.push_back(
            vertex(pixel, texture.at({inUnitRange(share.x), 1 - inUnitRange(share.y)}), color));
    };

    std::vector<Vec2> outline = outlineOf(item);
    for (Vec2& point : outline) point = fromShares.apply(point);
    const int count = int(outline.size());
    const int first = int(mesh.vertices.size());
    for (int index = 0; index < count; ++index) {
        const int after = (index + 1) % count;
        const Vec2 halfPixel =
            outwardAt(outline[(index + count - 1) % count], outline[index], outline[after]) *
            (isMirrored ? -0.5F : 0.5F);
        // One vertex goes half a pixel inside and its clear partner half a pixel outside, which
        // centres the fade on the true edge. `add` clamps the shares, so the rim does not reach
        // into a neighbour on the texture.
        add(outline[index] - halfPixel, item.color.a);
        add(outline[index] + halfPixel, 0);
        const int inner = first + 2 * index;
        const int next = first + 2 * after;
        mesh.indices.insert(mesh.indices.end(), {inner, inner + 1, next + 1, inner, next + 1, next});
        // The fan skips the edges that touch its first point: four corners give two triangles here
        // and eight in the rim.
        if (index > 0 && after > 0) mesh.indices.insert(mesh.indices.end(), {first, inner, next});
    }
}

}  // namespace

void Mesh::addQuad(const Transform& toPixels, const Rect& place, const Rect& texture, Color color) {
    const int first = int(vertices.size());
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        vertices.push_back(
            vertex(toPixels.apply(place.at(corner)), texture.at({corner.x, 1 - corner.y}), color));
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

void Mesh::addImage(const Transform& toPixels, const DrawItem& item) {
    const bool isWhole = !item.round && item.fill == 1;
    if (isWhole && item.sprite->isSliced()) {
        addSliced(*this, toPixels, item);
    } else if (isWhole && toPixels.isUpright()) {
        addQuad(toPixels, item.rect, inShares(item.sprite->area, *item.sprite), item.color);
    } else {
        addSmoothShape(*this, toPixels, item);
    }
}

// With four vertices already here, index 2 of `other` becomes 6. `other` must be a different mesh,
// because a vector cannot insert its own range.
void Mesh::append(const Mesh& other) {
    const int first = int(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const int index : other.indices) indices.push_back(first + index);
}

Rect Mesh::bounds() const {
    if (vertices.empty()) return {};
    // Starting from a real vertex keeps the origin out of the box.
    const Vec2 first{vertices.front().position.x, vertices.front().position.y};
    Rect box{first, first};
    for (const SDL_Vertex& corner : vertices) box = box.including({corner.position.x, corner.position.y});
    return box;
}

}  // namespace platform
