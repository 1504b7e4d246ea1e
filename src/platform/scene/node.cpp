/*
 * Keeps the scene tree: parents own their children, while handles share a cell with the node's
 * address that is cleared when the node is destroyed. Geometry is worked out on demand up the
 * chain of parents, from extent to rectangle, anchor point and transform, and only the text layout
 * is cached. A destroyed subtree leaves its parent at once, but goes to the stage until the frame
 * ends, so code still running on it keeps its memory.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/guarded.h"
#include "platform/scene/bundle.h"
#include "platform/scene/scene.h"
#include "platform/scene/stage.h"
#include "platform/scene/text_layout.h"

namespace platform {
namespace {

// Takes an optional as well as a plain pointer, since both test false when empty.
template <class Widget>
auto& require(const Node& node, Widget& widget, std::string_view kind) {
    if (!widget) throw std::logic_error(fmt::format("The node \"{}\" has no {}", node.name, kind));
    return *widget;
}

/// The scale and rotation that a node hands down to its children.
struct Pose {
    Vec2 scale{1, 1};
    float rotation = 0;
};

// Counts the node itself, so for what a node inherits, pass its parent. An empty handle gives
// scale 1 and no rotation.
Pose worldPose(NodeRef node) {
    Pose pose;
    for (; node; node = node->parent()) {
        pose.scale = pose.scale * node->scale;
        pose.rotation += node->rotation;
    }
    return pose;
}

/// Under a parent of scale 0 no size can be kept, so the node keeps its own scale.
float scaleRatio(float before, float after) {
    constexpr float kCollapsed = 1e-3F;
    // Moving from an inherited scale of 2 to one of 4 gives 0.5, which cancels the change.
    return std::abs(before) < kCollapsed || std::abs(after) < kCollapsed ? 1 : before / after;
}

}  // namespace

Node& NodeRef::operator*() const {
    // The cell outlives the node, which tells a destroyed node from a handle that was never set.
    if (!get()) throw std::logic_error(cell ? "A destroyed node was used" : "An empty node handle was used");
    return *get();
}

void NodeRef::destroy() const {
    if (Node* node = get()) node->destroy();
}

Node::Node(Scene& scene, NodeProperties properties) : NodeProperties(std::move(properties)), scene(scene) {
    self.cell = std::make_shared<Node*>(this);
}

// A cleared cell means that `destroy` or an ancestor's destructor has dealt with this subtree, so
// the walk is not repeated.
Node::~Node() {
    // The whole subtree at once, so that no behaviour's destructor can reach into what is half gone.
    if (self) forEachNode([](Node& node) { *node.self.cell = nullptr; });
}

NodeRef Node::ref() const {
    return self;
}

Stage& Node::stage() const {
    return scene.stage();
}

void Node::setText(std::string text) {
    require(*this, label, "label").text = std::move(text);
}

void Node::setSprite(SpriteRef sprite) {
    require(*this, image, "image").sprite = std::move(sprite);
}

// The image goes first if the node has both.
void Node::setColor(Color color) {
    (image ? image->color : require(*this, label, "image or label").color) = color;
}

void Node::setInteractable(bool interactable) {
    require(*this, button, "button").interactable = interactable;
}

void Node::playParticles() {
    Particles& effect = require(*this, particles, "particles");
    const double now = scene.scheduler().now();
    // An effect that is still running keeps its start, so playing it again does not restart it.
    if (effect.until <= now) effect.from = now;
    effect.until = std::numeric_limits<double>::infinity();
}

void Node::stopParticles() {
    Particles& effect = require(*this, particles, "particles");
    // Keeps the earlier end, so a second stop changes nothing.
    effect.until = std::min(effect.until, scene.scheduler().now());
}

bool Node::isArrangedIn(Arrange::Direction direction) const {
    return !floating && parentNode && parentNode->arrange && parentNode->arrange->direction == direction;
}

Vec2 Node::extent() const {
    Vec2 result = size;
    // In a parent 400 wide, anchors at 0 and 1 with a size of -20 give 380.
    if (parentNode && anchorMin != anchorMax)
        result = result + parentNode->extent() * (anchorMax - anchorMin);
    // The fitted size is a lower limit, left by the last arranging. It is returned here, so the
    // label rules below do not apply to such a node.
    if (arrange && arrange->fit) {
        return {std::max(result.x, arrange->fitted.x), std::max(result.y, arrange->fitted.y)};
    }
    // A width of 0 in a row means as wide as the text. This asks `layoutFor`, because `textLayout`
    // would call `extent` again without end.
    if (label && result.x == 0 && isArrangedIn(Arrange::Direction::Row)) {
        result.x = layoutFor(result)->size.x;
        if (label->maxWidth > 0) result.x = std::min(result.x, label->maxWidth);
    }
    if (label && result.y == 0 && isArrangedIn(Arrange::Direction::Column)) {
        result.y = layoutFor(result)->size.y;
    }
    return result;
}

const std::shared_ptr<const TextLayout>& Node::layoutFor(Vec2 box) const {
    const Label& wanted = require(*this, label, "label");
    // A stale layout is replaced by a new object and not altered, so whoever shares the old one
    // can go on using it.
    if (!lastLayout || !lastLayout->serves(wanted, box)) {
        lastLayout = std::make_shared<TextLayout>(layOutText(wanted, box, scene.bundle().font(wanted.bold)));
    }
    return lastLayout;
}

const std::shared_ptr<const TextLayout>& Node::textLayout() const {
    return layoutFor(extent());
}

float Node::preferredWidth() const {
    const Label& wanted = require(*this, label, "label");
    // Laid out apart from the cache, so asking does not replace the layout that fits the node.
    return layOutText(wanted, {}, scene.bundle().font(wanted.bold)).size.x;
}

Rect Node::rect() const {
    // An extent of 100 with a pivot of 0.25 runs from -25 to 75.
    const Vec2 full = extent();
    return {full * pivot * -1, full - full * pivot};
}

Vec2 Node::anchorPoint() const {
    // Between two different anchors the pivot picks the point: anchors 0 and 1 with a pivot of
    // 0.25 give a quarter of the parent. A root counts from the origin.
    return parentNode ? parentNode->rect().at(anchorMin + (anchorMax - anchorMin) * pivot) : Vec2{};
}

Transform Node::localTransform() const {
    // The turn only changes the width: 60 degrees halve it, and just past 90 the cosine is
    // negative, which mirrors the node.
    const float width = turn == 0 ? scale.x : scale.x * std::cos(turn * kRadiansPerDegree);
    const float cosine = rotation == 0 ? 1 : std::cos(rotation * kRadiansPerDegree);
    const float sine = rotation == 0 ? 0 : std::sin(rotation * kRadiansPerDegree);
    return {Vec2{cosine, sine} * width, Vec2{-sine, cosine} * scale.y, anchorPoint() + position};
}

Transform Node::worldTransform() const {
    return parentNode ? parentNode->worldTransform() * localTransform() : localTransform();
}

Vec2 Node::worldPosition() const {
    return worldTransform().origin;
}

Vec2 Node::positionAt(Vec2 world) const {
    const Transform above = parentNode ? parentNode->worldTransform() : Transform{};
    // There may be no inverse, as when an ancestor is scaled to 0. Then only the offset is undone.
    const Transform back = above.inverse().value_or(Transform{.origin = above.origin * -1});
    return back.apply(world) - anchorPoint();
}

bool Node::showsItself() const {
    return active && scale.x != 0 && scale.y != 0 && (!layer || layer->enabled);
}

// A destroyed node is not on show, even while its memory lasts until the end of the frame.
bool Node::isOnShow() const {
    return self && showsItself() && (!parentNode || parentNode->isOnShow());
}

std::string Node::path() const {
    return parentNode ? parentNode->path() + '/' + name : name;
}

NodeRef Node::parent() const {
    return parentNode ? parentNode->self : NodeRef();
}

std::vector<NodeRef> Node::children() const {
    std::vector<NodeRef> handles;
    handles.reserve(childNodes.size());
    for (const auto& child : childNodes) handles.push_back(child->self);
    return handles;
}

std::size_t Node::childCount() const {
    return childNodes.size();
}

void Node::forEachNode(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (const auto& child : childNodes) child->forEachNode(visit);
}

std::size_t Node::siblingIndex() const {
    if (!parentNode) return 0;
    const auto& siblings = parentNode->childNodes;
    return std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin();
}

void Node::setSiblingIndex(std::size_t index) {
    // Taken first, because `leaveParent` clears `parentNode`. A root throws here, as its parent
    // handle is empty.
    Node& holder = *parent();
    std::unique_ptr<Node> moved = leaveParent();
    parentNode = &holder;
    // The index counts the siblings without this node: moving A in A, B, C to 1 gives B, A, C. Too
    // large an index means the end.
    holder.childNodes.insert(holder.childNodes.begin() + std::min(index, holder.childCount()),
                             std::move(moved));
}

NodeRef Node::find(std::string_view descendant) const {
    // Goes level by level, which finds the nearest first. The queue grows during the loop, so it
    // is walked by index.
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->childNodes) {
            if (child->name == descendant) return child->self;
            queue.push_back(child.get());
        }
    }
    throw std::runtime_error(fmt::format("There is no node \"{}\" below \"{}\"", descendant, name));
}

std::unique_ptr<Node> Node::copy(Scene& into) const {
    // Only the properties are taken, so the twin has a cell of its own and no behaviour or pointer
    // handler.
    auto twin = std::make_unique<Node>(into, static_cast<const NodeProperties&>(*this));
    for (const auto& child : childNodes) twin->addChild(child->copy(into));
    return twin;
}

NodeRef Node::instantiate(const Node& model) {
    return addChild(model.copy(scene));
}

NodeRef Node::addChild(std::unique_ptr<Node> child) {
    child->parentNode = this;
    return childNodes.emplace_back(std::move(child))->self;
}

std::unique_ptr<Node> Node::leaveParent() {
    auto& siblings = require(*this, parentNode, "parent").childNodes;
    const auto place = siblings.begin() + siblingIndex();
    // Ownership is moved out before the erase, which would otherwise delete this node.
    // `parentNode` is cleared last, since `siblingIndex` and `siblings` rely on it. The caller
    // must keep the result, or the subtree dies.
    std::unique_ptr<Node> owned = std::move(*place);
    siblings.erase(place);
    parentNode = nullptr;
    return owned;
}

void Node::moveUnder(Node& newParent) {
    // Under itself or its own descendant the node would be part of a loop that no root owns.
    for (const Node* above = &newParent; above; above = above->parentNode) {
        if (above == this) throw std::logic_error(fmt::format("The node \"{}\" cannot hold itself", name));
    }
    // All of this is measured before the move, as it depends on the old parent.
    const Vec2 place = worldPosition();
    const Vec2 extentBefore = extent();
    const Pose before = worldPose(parent());
    const Pose after = worldPose(newParent.self);

    newParent.addChild(leaveParent());
    // A stretching node follows its new parent. If its extent falls from 380 to 280, its size
    // grows by 100 to make up for it.
    if (anchorMin != anchorMax) size = size + extentBefore - extent();
    scale =
        scale * Vec2{scaleRatio(before.scale.x, after.scale.x), scaleRatio(before.scale.y, after.scale.y)};
    rotation += before.rotation - after.rotation;
    // Comes after the move, because `positionAt` works from the current parent.
    position = positionAt(place);
}

void Node::destroy() {
    if (!self) return;
    // The stage takes ownership, so `this` stays valid for the rest of the call. A root has no
    // parent to leave and throws.
    stage().freeAtFrameEnd(leaveParent());
    std::vector<Behaviour*> behaviours;
    forEachNode([&](Node& node) {
        *node.self.cell = nullptr;
        if (node.behaviour) behaviours.push_back(node.behaviour.get());
    });
    // Runs after the whole subtree's cells are cleared, so no callback can reach a node of it
    // through a handle. Parents come before their children.
    for (Behaviour* ended : behaviours) guarded(name, [&] { ended->onDestroyed(); });
}

void Node::destroyChildren() {
    // Works on copied handles, so a child that an earlier callback has already destroyed is
    // skipped.
    for (const NodeRef& child : children()) child.destroy();
}

}  // namespace platform
