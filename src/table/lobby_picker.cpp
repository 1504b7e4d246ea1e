/*
 * Lets the player choose a table and hands the choice to the link. The Pool and Deals picker
 * writes it into the lobby record, while the Points picker copies a whole table entry into
 * `tableChoice`. Both make a first choice while they are being built, so pressing play at once
 * already has a table to ask for. Their buttons call back into the picker, which must therefore
 * outlive the bindings.
 */
#include "table/lobby_picker.h"

#include <algorithm>

namespace rummy {
namespace {

/// The tables on offer, by their number of seats.
const std::array<TableChoice, ChoiceRow::kChoices> kTables{{
    {2, "1000000002", 0.2F},
    {4, "1000000004", 0.4F},
    {6, "1000000006", 0.6F},
}};

// In the order of `kTables`, because one position is used for both the table and its button.
constexpr std::array<std::string_view, ChoiceRow::kChoices> kPlayerButtons{"players2", "players4",
                                                                           "players6"};

/// One past the last for a count that is not on offer.
std::size_t tablePosition(int playerCount) {
    // A count of 4 gives 1, and a count of 5 gives 3, which callers must check before using it as
    // an index.
    return std::ranges::find(kTables, playerCount, &TableChoice::maxSeat) - kTables.begin();
}

}  // namespace

ChoiceRow::ChoiceRow(const platform::Scene& scene, const std::array<std::string_view, kChoices>& names)
    : active(scene.values("lobby").sprite("active")), inaActive(scene.values("lobby").sprite("inaActive")) {
    std::ranges::transform(names, images.begin(),
                           [&scene](std::string_view name) { return scene.node(name); });
}

void ChoiceRow::light(std::size_t position) const {
    // All are put out first, so at most one stays lit, and none for a position outside the row.
    ResetImg();
    if (position < kChoices) images[position]->setSprite(active);
}

void ChoiceRow::ResetImg() const {
    for (const auto& image : images) image->setSprite(inaActive);
}

namespace PoolRummy {

LobySelectionHandler::LobySelectionHandler(platform::Scene& scene, const LobbyRules& rules,
                                           OrvinSDK::LobbyData& lobby, Link& link)
    : rules(rules),
      lobby(lobby),
      link(link),
      playNowButton(scene.node("playNowButton")),
      player(scene, kPlayerButtons),
      poolType(scene, {"poolType0", "poolType1", "poolType2"}),
      gameType(rules.firstType) {
    scene.bindWithArgument("Player", [this](int count) { Player(count); });
    scene.bindWithArgument("PoolType", [this](int type) { PoolType(type); });
    scene.bind("PlayNowButtonClick", [this] { PlayNowButtonClick(); });

    // The type is only lit here, as no player count is set yet. `Player` then writes the whole
    // first choice, type included.
    poolType.light(typePosition());
    Player(kTables.front().maxSeat);
}

void LobySelectionHandler::Player(int count) {
    playerCount = count;
    const std::size_t position = tablePosition(count);
    player.light(position);
    // A count that is not on offer is remembered, but the lobby record keeps its earlier choice.
    if (position < kTables.size()) SetOskit(kTables[position].lobbyId);
}

void LobySelectionHandler::PoolType(int type) {
    gameType = type;
    const std::size_t position = typePosition();
    poolType.light(position);
    if (position == rules.types.size()) return;
    const auto& lobbyIds = rules.types[position].lobbyIds;
    // Two players take the first id and four the second. Six take the third, and so does a count
    // not on offer, whose position 3 is cut to 2.
    SetOskit(lobbyIds[std::min(tablePosition(playerCount), lobbyIds.size() - 1)]);
}

std::size_t LobySelectionHandler::typePosition() const {
    return std::ranges::find(rules.types, gameType, &LobbyRules::Type::value) - rules.types.begin();
}

/// Writes the choice where the sign-up reads it, unless the host has made that choice.
void LobySelectionHandler::SetOskit(std::string_view lobbyId) {
    if (link.gameRunOnSDK()) return;
    lobby.noOfPlayer = playerCount;
    lobby._id = lobbyId;
    // The rules name the member to write through a pointer, so one picker serves records that keep
    // the type in different fields. A type of 2 with the suffix "x" would be written as "2x".
    lobby.*rules.typeField = std::to_string(gameType).append(rules.typeSuffix);
}

void LobySelectionHandler::PlayNowButtonClick() {
    // Keeps a second press from starting another connection while this one is under way.
    // `LinkPanels::dashBordPanalON` switches the button on again.
    playNowButton->setInteractable(false);
    // The old socket is closed before the check, so that the new choice does not go on over a
    // connection made for the last one.
    link.connection.ForceSocketClose();
    link.connection.CheckConnection();
}

}  // namespace PoolRummy

namespace PointRummy {

LoadingScreen::LoadingScreen(platform::Scene& scene, Link& link) : link(link), player(scene, kPlayerButtons) {
    scene.bind("ButtonClickTwo", [this] { ButtonClickTwo(); });
    scene.bind("ButtonClickFoue", [this] { ButtonClickFoue(); });
    scene.bind("ButtonClickSix", [this] { ButtonClickSix(); });
    scene.bind("PlayNowButtonClick", [this] { PlayNowButtonClick(); });
    ButtonClickTwo();
}

void LoadingScreen::ButtonClickTwo() {
    ButtonClick(0);
}

void LoadingScreen::ButtonClickFoue() {
    ButtonClick(1);
}

void LoadingScreen::ButtonClickSix() {
    ButtonClick(2);
}

// The position picks both the table and the button: 1 stands for four seats and lights "players4".
void LoadingScreen::ButtonClick(std::size_t position) {
    link.eventManager.tableChoice = kTables[position];
    player.light(position);
}

void LoadingScreen::PlayNowButtonClick() {
    link.connection.CheckConnection();
}

}  // namespace PointRummy

}  // namespace rummy
