#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/stand_in.h"
#include "platform/scene/scene.h"

/// What a player sees, read from the nodes that are drawn.
namespace games {

/// The node, named as for `drive::findNode`, if there is one on show.
platform::NodeRef findShown(const platform::Scene& scene, const std::string& path);
/// A pixel at which the pointer hits the node, unless that is a disabled button.
std::optional<platform::Vec2> findLivePixel(const platform::Scene& scene, const platform::Node& node);
std::vector<std::string> textsOnShow(platform::Node& node);

/// The first thing in which the screen differs from the server's table, in words.
std::optional<std::string> findDifference(const platform::Scene& scene, const Truth& truth);

}  // namespace games
