#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/scene.h"

/// A scene as someone outside sees it, for the remote control and the tests. Pixels count from the top left.
namespace drive {

/// "name", or "outer/inner" for a node anywhere below another. Of several, the first that is on show, or
/// else the first. Throws if there is none.
platform::NodeRef findNode(const platform::Scene& scene, std::string_view path);

platform::Rect pixelBounds(const platform::Scene& scene, const platform::Node& node);

/// A pixel well inside the part of the node where the pointer hits it or something below it, if there is one.
std::optional<platform::Vec2> reachablePixel(const platform::Scene& scene, const platform::Node& node);

/// Every node that is on show, in drawing order: its "path" and "rect", and "text", "sprite" and "button"
/// where they apply.
nlohmann::ordered_json dumpNodes(const platform::Scene& scene);

}  // namespace drive
