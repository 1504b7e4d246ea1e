/*
 * Follows a pointer from press to release and turns its path into a tap, a scroll or a drag. A
 * press hit-tests the tree and keeps the nodes concerned in the gesture; later moves and the
 * release go to those nodes, so a drag stays with its handler after the point has left it. An
 * ending gesture is swapped for an empty one before handlers run, so one that presses or cancels
 * meanwhile finds nothing left to end.
 */
#include "platform/scene/pointer.h"

#include <utility>

#include "platform/guarded.h"
#include "platform/scene/view.h"

namespace platform {
namespace {

/// How far a finger may slip, in surface units, and still tap.
constexpr float kDragThreshold = 20;

PointerEvent eventAt(Node& root, Vec2 point) {
    return {point, targetAt(nodesOnShow(root), point)};
}

template <class Predicate>
NodeRef nearest(NodeRef node, Predicate matches) {
    while (node && !matches(*node)) node = node->parent();
    return node;
}

// A button stops the search even when it is unusable, so its tap does not fall through to an
// ancestor.
NodeRef tapTaker(const NodeRef& hit) {
    return nearest(hit, [](const Node& node) { return node.button || node.pointerHandler; });
}

void send(const NodeRef& node, void (PointerHandler::*operation)(const PointerEvent&),
          const PointerEvent& event) {
    // A copy, since the handler may take itself off the node.
    if (const std::shared_ptr<PointerHandler> handler = node ? node->pointerHandler : nullptr) {
        guarded("pointer", [&] { (*handler.*operation)(event); });
    }
}

// The button is copied because its actions may change or remove it while they run. A usable button
// keeps the click from the node's handler; an unusable one lets it through.
void tap(const NodeRef& node, const PointerEvent& event) {
    const std::optional<Button> button = node->button;
    if (!button || !button->isUsable()) return send(node, &PointerHandler::OnPointerClick, event);
    if (button->boundActionOn && button->boundAction) guarded(button->action, button->boundAction);
    if (button->addedAction) guarded("added action", button->addedAction);
}

void scrollBy(const Node& view, Vec2 from, Vec2 to) {
    if (!view.scroll) return;
    Node& content = *view.find(view.scroll->content);
    content.position.y += content.positionAt(to).y - content.positionAt(from).y;
}

}  // namespace

void Pointer::press(Node& root, Vec2 point) {
    cancel();
    const PointerEvent event = eventAt(root, point);
    gesture = {.pressed = event.under,
               .tapped = tapTaker(event.under),
               .handler = nearest(event.under, [](const Node& node) { return bool(node.pointerHandler); }),
               .scroller = nearest(event.under, [](const Node& node) { return bool(node.scroll); }),
               .start = point,
               .last = point};
    send(gesture.handler, &PointerHandler::OnPointerDown, event);
}

void Pointer::move(Node& root, Vec2 point) {
    dropLostGesture();
    if (!gesture.pressed || point == gesture.last) return;
    // Measured from the start, so small slips add up: steps to 8, 16 and 24 units begin a drag at
    // 24, while exactly 20 can still tap.
    if (!gesture.isDrag && length(point - gesture.start) <= kDragThreshold) return;

    // Until the drag begins, `last` stays at the start, so the first step covers the whole slip.
    const Vec2 from = std::exchange(gesture.last, point);
    const bool begins = !std::exchange(gesture.isDrag, true);
    // A scroller takes the whole drag: the handler hears no begin, drag or end.
    if (gesture.scroller) return scrollBy(*gesture.scroller, from, point);
    if (begins) send(gesture.handler, &PointerHandler::OnBeginDrag, eventAt(root, point));
    send(gesture.handler, &PointerHandler::OnDrag, eventAt(root, point));
}

void Pointer::release(Node& root, Vec2 point) {
    // Moving first lets a release far from the press count as a drag, and drops a gesture whose
    // node has gone.
    move(root, point);
    const Gesture ended = std::exchange(gesture, {});
    if (!ended.pressed) return;
    const PointerEvent event = eventAt(root, point);
    if (ended.isDrag) {
        if (!ended.scroller) send(ended.handler, &PointerHandler::OnEndDrag, event);
    } else if (ended.tapped && ended.tapped == tapTaker(event.under)) {
        tap(ended.tapped, event);
    }
}

void Pointer::cancel() {
    const Gesture ended = std::exchange(gesture, {});
    if (ended.isDrag && !ended.scroller) send(ended.handler, &PointerHandler::OnEndDrag, {ended.last});
}

void Pointer::dropLostGesture() {
    if (!gesture.pressed || !gesture.pressed->isOnShow()) cancel();
}

const Node* Pointer::pressedButton() const {
    const Node* node = gesture.isDrag ? nullptr : gesture.tapped.get();
    return node && node->button && node->button->isUsable() ? node : nullptr;
}

}  // namespace platform
