#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/node.h"

/// Turns the JSON of a scene into nodes. Whatever is malformed throws, and says what and where.
namespace platform {

/// `path` leads to the node's parent, for the error's sake.
std::unique_ptr<Node> readNode(Scene& scene, const nlohmann::json& description, const std::string& path = {});

/// Two numbers, or one for both.
Vec2 readPoint(const nlohmann::json& value);
Color readColor(const nlohmann::json& value);

template <class T>
T choose(const std::string& name, std::initializer_list<std::pair<const char*, T>> choices) {
    for (const auto& [known, choice] : choices) {
        if (name == known) return choice;
    }
    throw std::runtime_error('"' + name + "\" is not one of the choices");
}

}  // namespace platform
