/*
 * Builds a tree of nodes from a JSON description, parents before children. For each node, the
 * known keys are handed one by one to a `Members`, which converts each value by the type of its
 * field and notes the key; a widget's object gets a nested `Members` of its own. Once all keys
 * have been asked for, one that nobody claimed is an error, so a misspelt key cannot pass
 * unnoticed. Failures collect the keys on their way out and then the node's path, as in
 * "/menu/play: image: color: ...".
 */
#include "platform/scene/scene_reader.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/scene/bundle.h"
#include "platform/scene/color.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"

namespace platform {
namespace {

using nlohmann::json;

/// Reads the members of one object into fields, and remembers which it has read.
class Members {
public:
    Members(const json& object, const Bundle& bundle) : object(object), bundle(bundle) {
        if (!object.is_object()) throw std::runtime_error("an object is expected");
    }

    /// Leaves the field as it is when the key is missing.
    template <class T>
    void operator()(const char* key, T& field) {
        const auto found = object.find(key);
        if (found == object.end()) return;
        // Noted before the conversion and kept as a view, so the key must outlive this object, as
        // a string literal does.
        known.emplace_back(key);
        try {
            convert(*found, field);
        } catch (const std::exception& failure) {
            throw std::runtime_error(fmt::format("{}: {}", key, failure.what()));
        }
    }

    // Marks a key that is read elsewhere, so that `refuseUnknown` accepts it.
    void skip(const char* key) { known.emplace_back(key); }

    // Call it after the last read, since a key not yet asked for counts as unknown.
    void refuseUnknown() const {
        for (const auto& member : object.items()) {
            if (std::ranges::find(known, member.key()) != known.end()) continue;
            throw std::runtime_error(fmt::format("the key \"{}\" is unknown", member.key()));
        }
    }

private:
    // The fallback for plain values such as numbers, flags, strings and lists. The overloads below
    // win for their own types.
    template <class T>
    void convert(const json& value, T& field) const {
        value.get_to(field);
    }

    // A key that is present makes the widget, so an empty object gives one with default values,
    // while a missing key leaves the field as it was.
    template <class Widget>
    void convert(const json& value, std::optional<Widget>& field) const {
        Members members(value, bundle);
        members.read(field.emplace());
        members.refuseUnknown();
    }

    void convert(const json& value, Vec2& field) const { field = readPoint(value); }
    void convert(const json& value, Color& field) const { field = readColor(value); }
    void convert(const json& value, SpriteRef& field) const {
        field = bundle.sprite(value.get<std::string>());
    }

    void convert(const json& value, Label::Align& field) const {
        using enum Label::Align;
        field = choose<Label::Align>(value, {{"left", Left}, {"center", Center}, {"right", Right}});
    }

    void convert(const json& value, Arrange::Align& field) const {
        using enum Arrange::Align;
        field = choose<Arrange::Align>(value, {{"start", Start}, {"center", Center}, {"end", End}});
    }

    void convert(const json& value, Arrange::Direction& field) const {
        using enum Arrange::Direction;
        field = choose<Arrange::Direction>(value, {{"row", Row}, {"column", Column}, {"grid", Grid}});
    }

    void read(Image& image) {
        (*this)("sprite", image.sprite);
        (*this)("color", image.color);
        (*this)("fill", image.fill);
        (*this)("round", image.round);
    }

    void read(Label& label) {
        (*this)("text", label.text);
        (*this)("size", label.size);
        (*this)("bold", label.bold);
        (*this)("color", label.color);
        (*this)("align", label.align);
        (*this)("wrap", label.wrap);
        (*this)("minSize", label.minSize);
        (*this)("maxWidth", label.maxWidth);
        (*this)("rich", label.rich);
    }

    void read(Button& button) {
        (*this)("action", button.action);
        (*this)("argument", button.argument);
        (*this)("interactable", button.interactable);
    }

    void read(Layer& layer) {
        (*this)("order", layer.order);
        (*this)("enabled", layer.enabled);
        (*this)("takesInput", layer.takesInput);
    }

    void read(Arrange& arrange) {
        (*this)("direction", arrange.direction);
        (*this)("spacing", arrange.spacing);
        (*this)("padding", arrange.padding);
        (*this)("columns", arrange.columns);
        (*this)("align", arrange.align);
        (*this)("fit", arrange.fit);
    }

    void read(Scroll& scroll) { (*this)("content", scroll.content); }

    void read(Particles& particles) {
        // There is no such field in the particles: playing is stored as an end time that never
        // comes. Otherwise `until` keeps its default.
        bool playing = false;
        (*this)("sprite", particles.sprite);
        (*this)("color", particles.color);
        (*this)("rate", particles.rate);
        (*this)("life", particles.life);
        (*this)("speed", particles.speed);
        (*this)("size", particles.size);
        (*this)("playing", playing);
        if (playing) particles.until = std::numeric_limits<double>::infinity();
    }

    const json& object;
    const Bundle& bundle;
    std::vector<std::string_view> known;
};

// Runs after the image has been read, because the sprite may supply the node's size.
void readPlace(Members& member, NodeProperties& node) {
    std::vector<float> anchor{0.5F, 0.5F};
    member("anchor", anchor);
    if (anchor.size() != 2 && anchor.size() != 4) throw std::runtime_error("anchor: it takes 2 or 4 numbers");
    // Two numbers make both corners the same point: [0.5, 1] gives (0.5, 1) twice. Four give the
    // lower corner, then the upper: [0, 0, 1, 1] gives (0, 0) and (1, 1).
    node.anchorMin = {anchor[0], anchor[1]};
    node.anchorMax = {anchor[anchor.size() - 2], anchor.back()};
    // Only a node anchored to a single point takes its sprite's size; one that stretches between
    // two anchors keeps the default. This comes before "size" is read, so that an explicit size
    // wins.
    if (node.anchorMin == node.anchorMax && node.image && node.image->sprite) {
        node.size = node.image->sprite->size();
    }
    member("pivot", node.pivot);
    member("position", node.position);
    member("size", node.size);
    member("scale", node.scale);
    member("rotation", node.rotation);
}

NodeProperties readProperties(const json& description, const Bundle& bundle) {
    NodeProperties node;
    Members member(description, bundle);
    member("name", node.name);
    member("active", node.active);
    member("image", node.image);
    member("label", node.label);
    member("button", node.button);
    member("layer", node.layer);
    member("arrange", node.arrange);
    member("scroll", node.scroll);
    member("particles", node.particles);
    member("target", node.target);
    member("gate", node.gateOpen);
    member("floating", node.floating);
    member("shrinksToFit", node.shrinksToFit);
    readPlace(member, node);
    // `readNode` reads the children itself, since they become nodes and not properties.
    member.skip("children");
    member.refuseUnknown();
    return node;
}

// With y pointing up, 1 is the top edge, so content taller than its view hangs out below it. The
// horizontal anchors and pivot stay as described.
void hangByTop(Node& content) {
    content.anchorMin.y = content.anchorMax.y = content.pivot.y = 1;
}

}  // namespace

std::unique_ptr<Node> readNode(Scene& scene, const json& description, const std::string& path) {
    const auto name = description.find("name");
    // Worked out before the properties are read, so that a failure there can be located. A name
    // that is not a string is left out here and refused by `readProperties`. A node "play" under
    // "/menu" gets "/menu/play", and an unnamed one "/menu/".
    const std::string ownPath =
        path + '/' + (name != description.end() && name->is_string() ? name->get<std::string>() : "");
    std::unique_ptr<Node> node;
    // The children are read outside this block, so a child's failure carries its own full path
    // once, without its ancestors' paths in front.
    try {
        node = std::make_unique<Node>(scene, readProperties(description, scene.bundle()));
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("{}: {}", ownPath, failure.what()));
    }
    if (const auto children = description.find("children"); children != description.end()) {
        for (const json& child : *children) node->addChild(readNode(scene, child, ownPath));
    }
    // Has to wait for the children, since the content is looked up by name among them. It
    // overrides the vertical anchors and pivot that the content's own description gave.
    if (node->scroll) hangByTop(*node->find(node->scroll->content));
    return node;
}

// A single number fills both axes, so a scale of 2 becomes (2, 2). An array must hold exactly two.
Vec2 readPoint(const json& value) {
    if (value.is_number()) return {value.get<float>(), value.get<float>()};
    if (!value.is_array() || value.size() != 2) throw std::runtime_error("one or two numbers are expected");
    return {value[0].get<float>(), value[1].get<float>()};
}

// A value that is not a string throws from `get`; a string that does not parse is quoted in the
// error.
Color readColor(const json& value) {
    const std::optional<Color> color = parseColor(value.get<std::string>());
    if (!color) throw std::runtime_error(value.dump() + " is not a colour");
    return *color;
}

}  // namespace platform
