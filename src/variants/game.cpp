#include "variants/game.h"

namespace rummy {

std::unique_ptr<Game> makeGame(std::string_view, platform::Scene&, platform::Services&,
                               OrvinSDK::OrvinGameManager&, bool) {
    return nullptr;
}

}  // namespace rummy
