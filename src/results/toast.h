#pragma once

#include <string>

#include "platform/scene/scene.h"

namespace rummy {

/// Writes on a label that is as wide as its text. A text wider than `maxWidth` wraps and shrinks instead.
void writeWithin(platform::Node& label, const std::string& text, float maxWidth);

/// A plate with a line of text, which comes and goes.
class Toast {
public:
    /// The scene holds the plate under `name`, and its label under `name` + "Text".
    Toast(const platform::Scene& scene, const std::string& name);

    /// At full size at once.
    void show(const std::string& message) const;
    /// Grows from nothing.
    void grow(const std::string& message, float seconds,
              platform::tween::Ease ease = platform::tween::Ease::OutBounce) const;
    void hide() const;
    /// Changes the text alone.
    void write(const std::string& message) const;

    const platform::NodeRef node;
    const platform::NodeRef text;
};

}  // namespace rummy
