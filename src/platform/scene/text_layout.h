#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/font.h"
#include "platform/scene/widgets.h"

namespace platform {

/// A label's text, broken into lines and fitted to a box. Its node and the draw list share it.
struct TextLayout {
    /// A stretch of one line in one colour.
    struct Run {
        std::string text;
        Color color;
        /// The left end of its baseline: x from the label's point of alignment, y from the box's middle.
        Vec2 origin;
    };

    /// Whether laying `other` out in `otherBox` would give the same again.
    bool serves(const Label& other, Vec2 otherBox) const;

    Label label;
    Vec2 box;
    std::shared_ptr<Font> font;

    /// The label's size, or less if the text had to shrink.
    float fontSize = 0;
    std::vector<Run> runs;
    /// The room that the lines take.
    Vec2 size;
    /// The text as it reads: without its tags, and with an ellipsis if it was cut.
    std::string shown;
};

/// A side of the box that is 0 sets no limit. Bytes that are not UTF-8 are shown as replacement marks.
TextLayout layOutText(const Label& label, Vec2 box, const std::shared_ptr<Font>& font);

}  // namespace platform
