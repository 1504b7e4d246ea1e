/*
 * Changes the layer, button and pointer handler of scene nodes, and saves all three before the
 * first change to a node. Each changing method therefore goes through remember before it writes,
 * and restore depends on that order.
 */
#include "tutorial/spotlight.h"

#include <algorithm>
#include <utility>

namespace rummy {

using platform::NodeRef;

void Spotlight::lift(const NodeRef& node, Lift height) {
    remember(node);
    node->layer = platform::Layer{.order = static_cast<int>(height)};
}

void Spotlight::lower(const NodeRef& node) {
    node->layer = remember(node).layer;
}

void Spotlight::silence(const NodeRef& button) {
    remember(button);
    button->button.value().enabled = false;
}

void Spotlight::borrow(const NodeRef& button, Action action) {
    remember(button);
    auto& borrowed = button->button.value();
    borrowed.enabled = true;
    borrowed.boundActionOn = false;
    borrowed.addedAction = [this, button, action = std::move(action)] {
        // Silencing comes before the action, so an action that borrows this same button again
        // leaves it enabled.
        silence(button);
        action();
    };
}

void Spotlight::addTapTarget(const NodeRef& node, Action action) {
    lift(node, Lift::Low);
    node->layer.value().takesInput = true;
    node->forEachNode([this](platform::Node& part) {
        if (!part.pointerHandler) return;
        remember(part.ref());
        part.pointerHandler.reset();
    });
    node->button = platform::Button{.addedAction = [this, node, action = std::move(action)] {
        node->button.reset();
        lower(node);
        action();
    }};
}

// The list is emptied first, so a later lift saves its node's state afresh. Entries whose node
// reference is empty are skipped.
void Spotlight::restore() {
    for (const auto& original : std::exchange(originals, {})) {
        if (!original.node) continue;
        original.node->layer = original.layer;
        original.node->button = original.button;
        original.node->pointerHandler = original.pointerHandler;
    }
}

// Only the first call for a node saves anything. After lifts to 11 and then 13, lower still
// returns to the layer from before both. The reference holds only until another node is added, as
// the vector may then move its entries.
const Spotlight::Original& Spotlight::remember(const NodeRef& node) {
    const auto known = std::ranges::find(originals, node, &Original::node);
    if (known != originals.end()) return *known;
    return originals.emplace_back(Original{node, node->layer, node->button, node->pointerHandler});
}

}  // namespace rummy
