/*
 * Loads a whole archive at once: the two fonts, the atlas, then the text of the scenes and the
 * bytes of the sounds. The atlas is JSON that lists page pictures and says which rectangle of
 * which page each sprite is, and the sprites cut from one page share its picture. After
 * construction the maps do not change, and lookups by name only search them.
 */
#include "platform/scene/bundle.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/scene/font.h"
#include "platform/scene/sprite.h"

namespace platform {
namespace {

using Pages = std::vector<std::shared_ptr<const Picture>>;
using Four = std::array<float, 4>;

// Drops folder and extension, so "scenes/menu.json" is filed under "menu". Of two files that
// differ only in extension, the one listed later stays.
std::string stem(const std::string& path) {
    return std::filesystem::path(path).stem();
}

// The result refers into the map, so it lasts as long as the entry. The maps compare with
// `std::less<>`, so a `string_view` is found without building a string.
template <class Map>
const auto& named(const Map& map, std::string_view kind, std::string_view name) {
    const auto found = map.find(name);
    if (found == map.end()) throw std::runtime_error(fmt::format("The bundle has no {} \"{}\"", kind, name));
    return found->second;
}

SpriteRef readSprite(const std::string& name, const nlohmann::json& entry, const Pages& pages) {
    const auto [x, y, width, height] = entry.at("rect").get<Four>();
    // The border and the density may be left out, and are then 0 and 1. A missing "rect" or "page"
    // throws a JSON exception, which the constructor turns into its own message.
    const auto [left, top, right, bottom] = entry.value("border", Four{});
    Sprite sprite{.name = name,
                  .picture = pages.at(entry.at("page").get<std::size_t>()),
                  .area = {{x, y}, {x + width, y + height}},
                  .density = entry.value("density", 1.F),
                  .topLeftBorder = {left, top},
                  .bottomRightBorder = {right, bottom}};
    const Rect page{{}, sprite.picture->size()};
    // An area that changes when clipped to the page lies partly outside it: on a page 100 wide, x
    // 90 with width 20 reaches 110 and is refused.
    if (sprite.area.isEmpty() || page.intersection(sprite.area) != sprite.area || sprite.density <= 0) {
        throw std::runtime_error(fmt::format("the sprite \"{}\" is not on its page", name));
    }
    return std::make_shared<Sprite>(std::move(sprite));
}

}  // namespace

Bundle::Bundle(const Archive& archive)
    : regularFont(std::make_shared<Font>(archive.read("fonts/regular.otf"))),
      boldFont(std::make_shared<Font>(archive.read("fonts/bold.otf"))) {
    try {
        // Only JSON exceptions are replaced. A missing file or a bad sprite throws an error that
        // already says what is wrong, and it passes through.
        readAtlas(archive);
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error("atlas.json is corrupt");
    }
    for (const std::string& path : archive.list("scenes")) scenes[stem(path)] = archive.read(path);
    for (const std::string& path : archive.list("sounds")) {
        clips[stem(path)] = std::make_shared<Clip>(Clip{stem(path), archive.read(path)});
    }
}

void Bundle::readAtlas(const Archive& archive) {
    const auto atlas = nlohmann::json::parse(archive.read("atlas.json"));
    // Sprites name their page by index, so the pages must be loaded first and kept in the atlas's
    // order.
    Pages pages;
    for (const std::string& path : atlas.at("pages").get<std::vector<std::string>>()) {
        std::optional<Picture> page = Picture::inspect(archive.read(path));
        if (!page) throw std::runtime_error(path + " is corrupt");
        pages.push_back(std::make_shared<Picture>(std::move(*page)));
    }
    for (const auto& [name, entry] : atlas.at("sprites").items())
        sprites[name] = readSprite(name, entry, pages);
}

std::vector<std::string> Bundle::scenePaths() const {
    std::vector<std::string> paths;
    // Rebuilt from the keys, so "menu" becomes "scenes/menu.json", in the map's sorted order.
    for (const auto& [name, text] : scenes) paths.push_back(fmt::format("scenes/{}.json", name));
    return paths;
}

const std::string& Bundle::scene(std::string_view name) const {
    return named(scenes, "scene", name);
}

SpriteRef Bundle::sprite(std::string_view name) const {
    return named(sprites, "picture", name);
}

// For callers to whom a missing sprite is no error, unlike `sprite`, which throws.
SpriteRef Bundle::findSprite(std::string_view name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : found->second;
}

ClipRef Bundle::clip(std::string_view name) const {
    return named(clips, "clip", name);
}

}  // namespace platform
