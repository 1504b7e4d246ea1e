/*
 * Loads a scene from JSON, looks up its parts by name, binds actions to its buttons and converts
 * between pixels and surface units. The constructor reads the nodes first, because fitting the
 * surface to the screen resizes the root. Binding writes into the buttons that exist at that
 * moment, in the tree and in the templates, so `checkBindings` belongs after the last bind. Both
 * conversions rely on the scale that `setMatchWidthOrHeight` last stored.
 */
#include "platform/scene/scene.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/scene/arrange.h"
#include "platform/scene/bundle.h"
#include "platform/scene/scene_reader.h"
#include "platform/scene/stage.h"

namespace platform {
namespace {

constexpr Vec2 kReferenceSurface{1920, 1080};

std::runtime_error missing(std::string_view kind, std::string_view name) {
    return std::runtime_error(fmt::format("The scene has no {} \"{}\"", kind, name));
}

}  // namespace

Scene::Scene(Stage& stage, const std::shared_ptr<const Bundle>& bundle, std::string_view name)
    : Scene(stage, bundle, name, bundle->scene(name)) {}

Scene::Scene(Stage& stage, std::shared_ptr<const Bundle> bundle, std::string_view name, std::string_view text)
    : owner(stage), source(std::move(bundle)), sceneName(name) {
    try {
        read(nlohmann::json::parse(text));
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("The scene \"{}\" is malformed: {}", name, failure.what()));
    }
    // Until the scene chooses otherwise, the whole reference surface is in view.
    const bool isNarrow = screenSize().x * kReferenceSurface.y < screenSize().y * kReferenceSurface.x;
    // A 1600 by 1200 screen is narrow, since 1600 * 1080 < 1200 * 1920. Matching the width gives
    // 0.833 pixels per unit and a surface of 1920 by 1440.
    setMatchWidthOrHeight(isNarrow ? 0 : 1);
}

Scene::~Scene() = default;

void Scene::read(const nlohmann::json& description) {
    // A copy, since the parsed document is a temporary that is gone once the constructor has read
    // it.
    valueGroups = std::make_unique<nlohmann::json>(description.at("values"));
    for (const auto& [name, model] : description.at("templates").items()) {
        templates[name] = readNode(*this, model, name);
        if (templates[name]->name.empty()) templates[name]->name = name;
    }
    rootNode = readNode(*this, description.at("root"));
    // Replaces any layer that the description gave the root.
    rootNode->layer = Layer{.takesInput = true};
}

NodeRef Scene::root() const {
    return rootNode->ref();
}

// The walk goes on after a match, so that a second node of the same name is refused. Templates are
// not searched.
NodeRef Scene::node(std::string_view name) const {
    NodeRef found;
    rootNode->forEachNode([&](const Node& node) {
        if (node.name != name) return;
        if (found) throw std::runtime_error(fmt::format("The scene has several nodes named \"{}\"", name));
        found = node.ref();
    });
    if (!found) throw missing("node", name);
    return found;
}

const Node& Scene::prefab(std::string_view name) const {
    const auto found = templates.find(name);
    if (found == templates.end()) throw missing("template", name);
    return *found->second;
}

Values Scene::values(std::string_view group) const {
    if (!valueGroups->contains(group)) throw missing("values for", group);
    return {*source, group, valueGroups->at(group)};
}

SpriteRef Scene::findSprite(std::string_view name) const {
    return source->findSprite(name);
}

void Scene::forEachButton(const std::function<void(Node&)>& visit) const {
    const auto visitButton = [&](Node& node) {
        if (node.button) visit(node);
    };
    rootNode->forEachNode(visitButton);
    for (const auto& [name, model] : templates) model->forEachNode(visitButton);
}

void Scene::bind(std::string_view operation, const std::function<void()>& action) {
    bindWithArgument(operation, [action](int) { action(); });
}

// Each matching button gets its own copy of the action, with its argument as it is now: buttons
// with arguments 1 and 2 call `action(1)` and `action(2)`. Binding the same operation again
// replaces the earlier action.
void Scene::bindWithArgument(std::string_view operation, const std::function<void(int)>& action) {
    bool isBound = false;
    forEachButton([&](Node& node) {
        if (node.button->action != operation) return;
        node.button->boundAction = [action, argument = node.button->argument] { action(argument); };
        isBound = true;
    });
    if (!isBound) throw missing("button for", operation);
}

void Scene::checkBindings() const {
    forEachButton([](const Node& node) {
        if (node.button->action.empty() || node.button->boundAction) return;
        throw std::runtime_error(
            fmt::format("Nothing is bound to \"{}\" of the button {}", node.button->action, node.path()));
    });
}

Scheduler& Scene::scheduler() const {
    return owner.scheduler;
}

Vec2 Scene::screenSize() const {
    return owner.screenSize;
}

// Blends the two ratios by their powers. On a 3840 by 1080 screen they are 2 and 1, so a match of
// 0.5 gives a scale of 1.414 and a root of about 2715 by 764 units. The tree is arranged again
// because the root's size has changed.
void Scene::setMatchWidthOrHeight(float match) {
    const Vec2 screen = screenSize();
    pixelsPerUnit =
        std::pow(screen.x / kReferenceSurface.x, 1 - match) * std::pow(screen.y / kReferenceSurface.y, match);
    rootNode->size = {screen.x / pixelsPerUnit, screen.y / pixelsPerUnit};
    arrangeTree(*rootNode);
}

// Pixels count downwards and the surface upwards, hence the negative y. At a scale of 1 on a 1920
// by 1080 screen, pixel (0, 0) becomes (-960, 540).
Vec2 Scene::toSurface(Vec2 pixel) const {
    return (pixel - screenSize() * 0.5F) * Vec2{1 / pixelsPerUnit, -1 / pixelsPerUnit};
}

Vec2 Scene::toScreen(Vec2 point) const {
    return screenSize() * 0.5F + point * Vec2{pixelsPerUnit, -pixelsPerUnit};
}

}  // namespace platform
