#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/scene/archive.h"
#include "platform/scene/widgets.h"

namespace platform {

class Font;

/// The scenes, sprites, clips and fonts of one archive, which it no longer needs once it is made. Its
/// scenes share it. Whatever is asked for by name and is missing throws and names it.
class Bundle {
public:
    /// Throws, saying what is wrong, if the archive is not a sound bundle.
    explicit Bundle(const Archive& archive);

    std::vector<std::string> scenePaths() const;
    /// The scene's JSON text.
    const std::string& scene(std::string_view name) const;
    SpriteRef sprite(std::string_view name) const;
    /// The sprite of that name, or none.
    SpriteRef findSprite(std::string_view name) const;
    ClipRef clip(std::string_view name) const;
    const std::shared_ptr<Font>& font(bool bold) const { return bold ? boldFont : regularFont; }

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    void readAtlas(const Archive& archive);

    ByName<std::string> scenes;
    ByName<SpriteRef> sprites;
    ByName<ClipRef> clips;
    std::shared_ptr<Font> regularFont;
    std::shared_ptr<Font> boldFont;
};

}  // namespace platform
