/*
 * Finds nodes by path, measures them in screen pixels and describes what is on show. Bounds and
 * sample points are first worked out in surface coordinates through a node's world transform, then
 * turned into pixels by the scene. findNode searches hidden nodes too, whereas reachablePixel and
 * dumpNodes go by the list of nodes on show.
 */
#include "drive/inspection.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/scene/sprite.h"
#include "platform/scene/text_layout.h"
#include "platform/scene/view.h"

namespace drive {
namespace {

using namespace platform;

constexpr int kSamplesPerSide = 15;

// The last part has to be the node's own name, and the rest is matched against its ancestors in
// turn, however far up: "user3/timer" fits a timer at any depth below user3.
bool matches(const Node& node, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return node.name == path;
    if (node.name != path.substr(slash + 1)) return false;
    for (NodeRef above = node.parent(); above; above = above->parent()) {
        if (matches(*above, path.substr(0, slash))) return true;
    }
    return false;
}

bool isWithin(NodeRef node, const Node& ancestor) {
    while (node && node.get() != &ancestor) node = node->parent();
    return bool(node);
}

Rect toScreen(const Scene& scene, const Rect& rect) {
    // The surface's y grows upwards and the screen's downwards, so the corner at (0, 1) becomes
    // the top left, the rectangle's minimum.
    return {scene.toScreen(rect.at({0, 1})), scene.toScreen(rect.at({1, 0}))};
}

nlohmann::ordered_json describe(const Scene& scene, const ShownNode& shown) {
    const Node& node = *shown.node;
    const Rect bounds = pixelBounds(scene, node);
    nlohmann::ordered_json entry{{"path", node.path()}};
    for (const float value : {bounds.min.x, bounds.min.y, bounds.size().x, bounds.size().y}) {
        entry["rect"].push_back(std::lround(value));
    }
    if (node.label) {
        const auto layout = node.textLayout();
        entry["text"] = layout->shown;
        // The height of the letters as drawn, in pixels.
        const Transform transform = node.worldTransform();
        const Vec2 foot = scene.toScreen(transform.apply({0, 0}));
        const Vec2 head = scene.toScreen(transform.apply({0, layout->fontSize}));
        entry["textSize"] = std::lround(length(head - foot));
    }
    if (node.image && node.image->sprite) entry["sprite"] = node.image->sprite->name;
    if (node.button && node.button->isUsable() && shown.takesInput) entry["button"] = true;
    return entry;
}

}  // namespace

NodeRef findNode(const Scene& scene, std::string_view path) {
    NodeRef found;
    scene.root()->forEachNode([&](const Node& node) {
        // The first match holds until one on show replaces it, and after that nothing does.
        if (matches(node, path) && (!found || (!found->isOnShow() && node.isOnShow()))) found = node.ref();
    });
    if (!found) throw std::runtime_error(fmt::format("There is no node \"{}\"", path));
    return found;
}

Rect pixelBounds(const Scene& scene, const Node& node) {
    return toScreen(scene, node.worldTransform().bounds(node.rect()));
}

std::optional<Vec2> reachablePixel(const Scene& scene, const Node& node) {
    const std::vector<ShownNode> shown = nodesOnShow(*scene.root());
    const Transform toSurface = node.worldTransform();
    std::vector<Vec2> hits;
    Vec2 sum;
    for (int row = 0; row < kSamplesPerSide; ++row) {
        for (int column = 0; column < kSamplesPerSide; ++column) {
            // Half a step in puts each sample in the middle of its cell, from 0.5 / 15 = 0.03 to
            // 14.5 / 15 = 0.97 of a side, so none lies on an edge.
            const Vec2 shares = Vec2{float(column) + 0.5F, float(row) + 0.5F} * (1.F / kSamplesPerSide);
            const Vec2 point = toSurface.apply(node.rect().at(shares));
            if (isWithin(targetAt(shown, point), node)) sum = sum + hits.emplace_back(point);
        }
    }
    if (hits.empty()) return std::nullopt;
    const Vec2 middle = sum * (1 / float(hits.size()));
    // The middle itself may be covered, as when something lies over the node's centre, so the
    // nearest point that was hit is taken.
    return scene.toScreen(std::ranges::min(hits, {}, [&](Vec2 point) { return length(point - middle); }));
}

nlohmann::ordered_json dumpNodes(const Scene& scene) {
    auto nodes = nlohmann::ordered_json::array();
    for (const ShownNode& shown : nodesOnShow(*scene.root())) nodes.push_back(describe(scene, shown));
    return nodes;
}

}  // namespace drive
