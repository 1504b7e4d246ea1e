#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/geometry.h"
#include "platform/scene/transform.h"
#include "platform/scene/widgets.h"

namespace platform {

class Node;
class Scene;
class Stage;
struct TextLayout;

/// A checked handle. It tests false once its node is destroyed, and using it then throws.
class NodeRef {
public:
    NodeRef() = default;

    explicit operator bool() const { return get() != nullptr; }
    Node* get() const { return cell ? *cell : nullptr; }
    Node& operator*() const;
    Node* operator->() const { return &**this; }
    bool operator==(const NodeRef&) const = default;

    /// Destroys the node, if it is still there.
    void destroy() const;

private:
    friend class Node;

    std::shared_ptr<Node*> cell;
};

struct PointerEvent {
    /// On the surface, from its centre.
    Vec2 position;
    /// The topmost target under the pointer, if there is one.
    NodeRef under;
};

/// Code that lives on a node, which owns it.
class Behaviour {
public:
    explicit Behaviour(NodeRef node) : node(std::move(node)) {}
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    /// The node has been destroyed. The behaviour's memory lasts until the frame ends.
    virtual void onDestroyed() {}

    const NodeRef node;
};

/// Hears the gestures that begin on a node or below it. A usable button on the same node takes the tap.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A checked handle to a behaviour, good for as long as its node is.
template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(T* behaviour) : owner(behaviour ? behaviour->node : NodeRef()) {}

    explicit operator bool() const { return static_cast<bool>(owner); }
    T& operator*() const;
    T* operator->() const { return &**this; }
    bool operator==(const Ref&) const = default;

    void destroy() const { owner.destroy(); }

private:
    NodeRef owner;
};

/// What the scene says of a node, and what a copy takes from its template.
struct NodeProperties {
    std::string name;
    bool active = true;

    /// Where the node hangs in its parent, as shares of the parent's size. When the two differ the node
    /// stretches between them, and `size` is added to that.
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    Vec2 pivot{0.5F, 0.5F};
    /// From the anchor to the pivot.
    Vec2 position;
    Vec2 size;
    Vec2 scale{1, 1};
    /// Degrees, anticlockwise.
    float rotation = 0;
    /// Degrees about the upright axis, as a card turns over.
    float turn = 0;

    std::optional<Image> image;
    std::optional<Label> label;
    std::optional<Button> button;
    std::optional<Layer> layer;
    std::optional<Arrange> arrange;
    std::optional<Scroll> scroll;
    std::optional<Particles> particles;
    /// The parent's `arrange` leaves the node alone.
    bool floating = false;
    /// Keeps the scale at 1, or as much below as it takes to be no wider than the parent.
    bool shrinksToFit = false;

    /// Whether the pointer hits this node. One with a button is always a target.
    bool target = false;
    /// The input gate: closed, it lets the pointer pass through the subtree, down to any inner layer.
    bool gateOpen = true;
};

/// A rectangle in the scene tree, with whatever it carries. Its parent owns it.
class Node : public NodeProperties {
public:
    Node(Scene& scene, NodeProperties properties);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::shared_ptr<PointerHandler> pointerHandler;

    NodeRef ref() const;
    Stage& stage() const;

    void show() { active = true; }
    void hide() { active = false; }
    void setScale(float both) { scale = {both, both}; }
    /// These throw, naming the node, if it lacks the label, image or button.
    void setText(std::string text);
    void setSprite(SpriteRef sprite);
    /// Colours the image or the label, whichever the node has.
    void setColor(Color color);
    void setInteractable(bool interactable);

    /// The size with any stretching added.
    Vec2 extent() const;
    /// The width of the label's text on one line.
    float preferredWidth() const;
    /// The pivot on the surface, from the surface's centre.
    Vec2 worldPosition() const;
    /// The `position` that would put the pivot at `world`.
    Vec2 positionAt(Vec2 world) const;
    /// The node's rectangle in its own space, whose origin is the pivot.
    Rect rect() const;
    /// The point that `position` counts from, in the parent's space.
    Vec2 anchorPoint() const;
    /// From the node's own space to its parent's, and to the surface.
    Transform localTransform() const;
    Transform worldTransform() const;
    /// The label's text, fitted to the node. It is the same object until the label or the extent changes.
    const std::shared_ptr<const TextLayout>& textLayout() const;
    /// Whether the node is active, not scaled to 0 and with its layer on, and all its ancestors too.
    bool isOnShow() const;
    /// The same, leaving the ancestors out.
    bool showsItself() const;
    /// The names from the root down to the node, as "A/B/C".
    std::string path() const;

    NodeRef parent() const;
    /// A copy, so that a loop may destroy or move them.
    std::vector<NodeRef> children() const;
    std::size_t childCount() const;
    /// For a walk that leaves the tree as it is.
    Node& childAt(std::size_t index) const { return *childNodes.at(index); }
    /// Calls `visit` for the node and all below it, parents first. It must leave the tree as it is.
    void forEachNode(const std::function<void(Node&)>& visit);
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    /// The descendant of that name, nearest first. Throws, naming it, if there is none.
    NodeRef find(std::string_view descendant) const;

    /// Adds a copy of `model`, a template of the scene, as the last child.
    NodeRef instantiate(const Node& model);
    NodeRef addChild(std::unique_ptr<Node> child);
    /// Becomes the last child of `newParent`, with the same place and size on the screen.
    void moveUnder(Node& newParent);
    void destroy();
    void destroyChildren();

    /// Starts or stops the node's particle effect.
    void playParticles();
    void stopParticles();

    /// Gives the node its one behaviour, made from the node's handle and `args`.
    template <class T, class... Args>
    Ref<T> attach(Args&&... args) {
        behaviour = std::make_unique<T>(ref(), std::forward<Args>(args)...);
        return as<T>();
    }
    /// The node's behaviour, if it is a `T`.
    template <class T>
    Ref<T> as() const {
        return Ref<T>(dynamic_cast<T*>(behaviour.get()));
    }

private:
    template <class T>
    friend class Ref;

    std::unique_ptr<Node> copy(Scene& into) const;
    std::unique_ptr<Node> leaveParent();
    bool isArrangedIn(Arrange::Direction direction) const;
    const std::shared_ptr<const TextLayout>& layoutFor(Vec2 box) const;

    Scene& scene;
    NodeRef self;
    Node* parentNode = nullptr;
    std::vector<std::unique_ptr<Node>> childNodes;
    mutable std::shared_ptr<const TextLayout> lastLayout;
    std::unique_ptr<Behaviour> behaviour;
};

template <class T>
T& Ref<T>::operator*() const {
    return static_cast<T&>(*owner->behaviour);
}

}  // namespace platform
