#pragma once

#include <memory>
#include <string>

#include "platform/scene/picture.h"
#include "platform/scene/transform.h"

namespace platform {

/// A named part of a picture. Nodes share it, and it keeps its picture alive.
class Sprite {
public:
    /// Its own size, in surface units.
    Vec2 size() const { return area.size() * (1 / density); }
    bool isSliced() const { return topLeftBorder != Vec2{} || bottomRightBorder != Vec2{}; }

    std::string name;
    std::shared_ptr<const Picture> picture;
    /// In pixels from the picture's top left, like the borders.
    Rect area;
    /// Pixels to a surface unit.
    float density = 1;
    Vec2 topLeftBorder;
    Vec2 bottomRightBorder;
};

}  // namespace platform
