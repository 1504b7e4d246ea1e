#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/scene.h"
#include "protocol/link.h"

/// The lobby of a standalone run, where the player picks what the host would have. Each picker binds its own
/// buttons; the link shows and hides the lobby itself.
namespace rummy {

/// Three buttons, of which the chosen one is lit.
class ChoiceRow {
public:
    static constexpr std::size_t kChoices = 3;

    ChoiceRow(const platform::Scene& scene, const std::array<std::string_view, kChoices>& names);

    /// Lights none for a position that the row does not have.
    void light(std::size_t position) const;

private:
    void ResetImg() const;

    std::array<platform::NodeRef, kChoices> images;
    platform::SpriteRef active;
    platform::SpriteRef inaActive;
};

namespace PoolRummy {

struct LobbyRules {
    struct Type {
        int value = 0;
        /// For two players, for four, and for any other count.
        std::array<std::string_view, ChoiceRow::kChoices> lobbyIds;
    };

    std::array<Type, ChoiceRow::kChoices> types;
    int firstType = 0;
    /// Where the type goes in the lobby record, and what follows its number there.
    std::string OrvinSDK::LobbyData::*typeField = nullptr;
    std::string_view typeSuffix;
};

/// Picks the number of players and the pool size or deal type, and writes them into the lobby record.
class LobySelectionHandler {
public:
    LobySelectionHandler(platform::Scene& scene, const LobbyRules& rules, OrvinSDK::LobbyData& lobby,
                         Link& link);

    void Player(int count);
    void PoolType(int type);
    void PlayNowButtonClick();

private:
    void SetOskit(std::string_view lobbyId);
    std::size_t typePosition() const;

    const LobbyRules& rules;
    OrvinSDK::LobbyData& lobby;
    Link& link;
    platform::NodeRef playNowButton;
    ChoiceRow player;
    ChoiceRow poolType;
    int playerCount = 0;
    int gameType = 0;
};

}  // namespace PoolRummy

namespace PointRummy {

/// Picks the number of players, and with it the stake, for the link's `tableChoice`.
class LoadingScreen {
public:
    LoadingScreen(platform::Scene& scene, Link& link);

    void ButtonClickTwo();
    void ButtonClickFoue();
    void ButtonClickSix();
    void PlayNowButtonClick();

private:
    void ButtonClick(std::size_t position);

    Link& link;
    ChoiceRow player;
};

}  // namespace PointRummy

}  // namespace rummy
