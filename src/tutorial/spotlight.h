#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/node.h"

namespace rummy {

/// The drawing orders above the tutorial's dimmer.
enum class Lift { Low = 11, Middle = 12, High = 13 };

/// Lifts nodes above the dimmer and lends their taps to the script. It remembers how it found each node, and
/// `restore` puts every one of them back, so nothing of this reaches the real game.
///
/// A lifted node is only looked at. The one tap that is awaited is all the input there is.
class Spotlight {
public:
    using Action = std::function<void()>;

    void lift(const platform::NodeRef& node, Lift height);
    void lower(const platform::NodeRef& node);
    /// Makes a button ignore taps.
    void silence(const platform::NodeRef& button);

    /// The button's next tap runs `action` in place of its own, and leaves it silenced.
    void borrow(const platform::NodeRef& button, Action action);
    /// Lifts a card or a deck and keeps it from being dragged. Its next tap lowers it and runs `action`.
    void addTapTarget(const platform::NodeRef& node, Action action);

    void restore();

private:
    struct Original {
        platform::NodeRef node;
        std::optional<platform::Layer> layer;
        std::optional<platform::Button> button;
        std::shared_ptr<platform::PointerHandler> pointerHandler;
    };

    const Original& remember(const platform::NodeRef& node);

    std::vector<Original> originals;
};

}  // namespace rummy
