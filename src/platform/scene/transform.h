#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/scene/geometry.h"

/// Rectangles, and the mappings between the spaces of nodes, the surface and the screen.
namespace platform {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kRadiansPerDegree = kFullTurn / 360;

inline float length(Vec2 vector) {
    return std::hypot(vector.x, vector.y);
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size * 0.5F, centre + size * 0.5F}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5F; }
    /// The point at these shares of the size.
    Vec2 at(Vec2 shares) const { return min + size() * shares; }
    bool isEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& other) const { return !intersection(other).isEmpty(); }

    Rect intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    Rect including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }

    bool operator==(const Rect&) const = default;
};

/// An affine mapping, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    Vec2 direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 apply(Vec2 point) const { return origin + direction(point); }
    bool isUpright() const { return std::abs(xAxis.y) + std::abs(yAxis.x) < 1e-4F; }

    /// The upright rectangle around the mapped one.
    Rect bounds(const Rect& rect) const {
        const Vec2 first = apply(rect.min);
        return Rect{first, first}
            .including(apply(rect.max))
            .including(apply({rect.min.x, rect.max.y}))
            .including(apply({rect.max.x, rect.min.y}));
    }

    /// None when the mapping squeezes the plane to a line or a point.
    std::optional<Transform> inverse() const {
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (!(std::abs(area) > 1e-6F)) return std::nullopt;
        Transform back{Vec2{yAxis.y, -xAxis.y} * (1 / area), Vec2{-yAxis.x, xAxis.x} * (1 / area)};
        back.origin = back.direction(origin) * -1;
        return back;
    }

    /// `inner` first, then `outer`.
    friend Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.direction(inner.xAxis), outer.direction(inner.yAxis), outer.apply(inner.origin)};
    }
    bool operator==(const Transform&) const = default;
};

}  // namespace platform
