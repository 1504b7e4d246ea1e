#pragma once

#include <memory>
#include <vector>

#include "platform/scene/stage.h"

namespace platform {

/// One picture or text, with all that is needed to draw it.
struct DrawItem {
    /// From the space that `rect` is in to the surface.
    Transform transform;
    Rect rect;
    /// On the surface.
    Rect clip;
    Color color;

    SpriteRef sprite;
    float fill = 1;
    bool round = false;
    /// In place of a sprite.
    std::shared_ptr<const TextLayout> text;

    bool operator==(const DrawItem&) const = default;
};

/// What one frame shows, back to front. Equal lists make equal pictures, which is how a frame in which
/// nothing changed is known.
struct DrawList {
    Vec2 surfaceSize;
    std::vector<DrawItem> items;

    bool operator==(const DrawList&) const = default;
};

DrawList buildDrawList(const Stage& stage);

}  // namespace platform
