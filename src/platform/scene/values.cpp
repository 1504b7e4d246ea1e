/*
 * Gives typed access to one named group of values in a scene's JSON. The typed getters pass a
 * converter to `read`, which finds the member, converts it and puts the group and key into any
 * error. Sprites and clips are written as names and looked up in the bundle. Only pointers to the
 * bundle and the JSON are kept, so both must outlive this object.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/scene/bundle.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_reader.h"

namespace platform {
namespace {

// Wraps the conversion in a plain function, so that it can be handed to `read` as a converter.
template <class T>
T as(const nlohmann::json& value) {
    return value.get<T>();
}

tween::Ease readEase(const nlohmann::json& value) {
    using enum tween::Ease;
    // The JSON converts to a string here and throws if it holds anything else. Names must match
    // exactly, so "linear" is refused.
    return choose<tween::Ease>(value, {{"Linear", Linear},
                                       {"OutQuad", OutQuad},
                                       {"OutCubic", OutCubic},
                                       {"OutQuint", OutQuint},
                                       {"OutBack", OutBack},
                                       {"OutBounce", OutBounce}});
}

}  // namespace

Values::Values(const Bundle& bundle, std::string_view group, const nlohmann::json& members)
    : bundle(&bundle), group(group), members(&members) {}

template <class Reader>
auto Values::read(std::string_view key, Reader reader) const {
    // Stands outside the try, so that a missing value is not also reported as a wrong one.
    if (!has(key)) throw std::runtime_error(fmt::format("The scene has no value \"{}.{}\"", group, key));
    try {
        return reader(members->at(key));
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("The value \"{}.{}\" is wrong: {}", group, key, failure.what()));
    }
}

bool Values::has(std::string_view key) const {
    // Also false when the group is not a JSON object.
    return members->contains(key);
}

bool Values::flag(std::string_view key) const {
    return read(key, as<bool>);
}

float Values::number(std::string_view key) const {
    return float(read(key, as<double>));
}

int Values::integer(std::string_view key) const {
    return int(read(key, as<std::int64_t>));
}

std::vector<int> Values::integers(std::string_view key) const {
    return read(key, as<std::vector<int>>);
}

std::string Values::text(std::string_view key) const {
    return read(key, as<std::string>);
}

std::vector<std::string> Values::texts(std::string_view key) const {
    return read(key, as<std::vector<std::string>>);
}

Vec2 Values::point(std::string_view key) const {
    return read(key, readPoint);
}

Color Values::color(std::string_view key) const {
    return read(key, readColor);
}

tween::Ease Values::ease(std::string_view key) const {
    return read(key, readEase);
}

SpriteRef Values::sprite(std::string_view key) const {
    return read(key, [this](const nlohmann::json& name) { return bundle->sprite(as<std::string>(name)); });
}

ClipRef Values::clip(std::string_view key) const {
    return read(key, [this](const nlohmann::json& name) { return bundle->clip(as<std::string>(name)); });
}

}  // namespace platform
