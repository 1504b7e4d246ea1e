/*
 * Shows, grows and hides a plate with one label, and fits text to a width limit. The methods that
 * set a text all pass through writeWithin with the same limit.
 */
#include "results/toast.h"

namespace rummy {
namespace {

namespace tween = platform::tween;

constexpr float kWidestText = 1500;

}  // namespace

void writeWithin(platform::Node& label, const std::string& text, float maxWidth) {
    label.setText(text);
    // Measured after the new text is set. At a limit of 1500, a width of 1600 wraps and 1500 does
    // not.
    const bool isLong = label.preferredWidth() > maxWidth;
    label.label.value().wrap = isLong;
    label.size.x = isLong ? maxWidth : 0;
}

Toast::Toast(const platform::Scene& scene, const std::string& name)
    : node(scene.node(name)), text(node->find(name + "Text")) {}

void Toast::show(const std::string& message) const {
    write(message);
    tween::stop(*node);
    node->setScale(1);
    node->show();
}

void Toast::grow(const std::string& message, float seconds, tween::Ease ease) const {
    show(message);
    // show leaves the plate at full scale, so the zero has to follow it.
    node->setScale(0);
    tween::scale(*node, 1, seconds, {.ease = ease});
}

void Toast::hide() const {
    tween::stop(*node);
    node->hide();
}

void Toast::write(const std::string& message) const {
    writeWithin(*text, message, kWidestText);
}

}  // namespace rummy
