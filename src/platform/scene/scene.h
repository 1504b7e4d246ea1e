#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/audio.h"
#include "platform/scene/node.h"
#include "platform/time/scheduler.h"
#include "platform/time/tween.h"

namespace platform {

class Bundle;

/// One component's group of the scene's values. Asking for one that is missing, or of another kind,
/// throws and names it.
class Values {
public:
    bool has(std::string_view key) const;
    bool flag(std::string_view key) const;
    float number(std::string_view key) const;
    int integer(std::string_view key) const;
    std::vector<int> integers(std::string_view key) const;
    std::string text(std::string_view key) const;
    std::vector<std::string> texts(std::string_view key) const;
    Vec2 point(std::string_view key) const;
    Color color(std::string_view key) const;
    tween::Ease ease(std::string_view key) const;
    /// The sprite or clip that the value names.
    SpriteRef sprite(std::string_view key) const;
    ClipRef clip(std::string_view key) const;

private:
    friend class Scene;

    Values(const Bundle& bundle, std::string_view group, const nlohmann::json& members);
    template <class Reader>
    auto read(std::string_view key, Reader reader) const;

    const Bundle* bundle;
    std::string group;
    const nlohmann::json* members;
};

/// A scene of the bundle, loaded onto the stage: its nodes, templates and values. It outlives the
/// components that are wired to it. Whatever is asked for by name and is missing throws and names it.
class Scene {
public:
    /// Throws if the bundle has no such scene, or the scene is malformed.
    Scene(Stage& stage, const std::shared_ptr<const Bundle>& bundle, std::string_view name);
    /// From a JSON text of its own, with the bundle's pictures, clips and fonts.
    Scene(Stage& stage, std::shared_ptr<const Bundle> bundle, std::string_view name, std::string_view text);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return sceneName; }
    Stage& stage() const { return owner; }
    const Bundle& bundle() const { return *source; }

    NodeRef root() const;
    /// The one node of that name.
    NodeRef node(std::string_view name) const;
    /// A template, for `Node::instantiate`.
    const Node& prefab(std::string_view name) const;
    Values values(std::string_view group) const;
    /// The bundle's sprite of that name, or none.
    SpriteRef findSprite(std::string_view name) const;

    /// Gives the scene's buttons whose action is `operation` something to run. There must be at least one.
    void bind(std::string_view operation, const std::function<void()>& action);
    void bindWithArgument(std::string_view operation, const std::function<void(int)>& action);
    /// Throws if a button's action was never bound.
    void checkBindings() const;

    Scheduler& scheduler() const;
    /// In pixels, as it was when the module started.
    Vec2 screenSize() const;
    /// 0 fits the surface's reference width to the screen, 1 its reference height.
    void setMatchWidthOrHeight(float match);
    /// Between pixels from the screen's top left, and the surface from its centre.
    Vec2 toSurface(Vec2 pixel) const;
    Vec2 toScreen(Vec2 point) const;

private:
    void read(const nlohmann::json& description);
    void forEachButton(const std::function<void(Node&)>& visit) const;

    Stage& owner;
    std::shared_ptr<const Bundle> source;
    std::string sceneName;
    std::unique_ptr<const nlohmann::json> valueGroups;
    std::map<std::string, std::unique_ptr<Node>, std::less<>> templates;
    std::unique_ptr<Node> rootNode;
    float pixelsPerUnit = 1;
};

/// Makes a sprite of a PNG or JPEG from outside. Gives none if it is neither, is corrupt or is too large.
SpriteRef decodePicture(const std::string& name, std::string_view bytes);

}  // namespace platform
