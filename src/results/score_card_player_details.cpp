/*
 * Fills one player's row on a scoreboard and can return it to its original state. Pictures and
 * colours are looked up by name in the scene's "scoreBoard" values. Cards and group bars are laid
 * out along x under two separate nodes, which are emptied together before a new hand goes in. The
 * row's original size, background and amount colour are noted when it is built, and `reset` relies
 * on them.
 */
#include "results/score_card_player_details.h"

#include <algorithm>

#include "table/seat_layout.h"
#include "table/texts.h"

namespace rummy {
namespace {

constexpr std::size_t kNameLength = 6;
/// A hand that holds the card just picked is the largest there is.
constexpr std::size_t kMostCards = kHandSize + 1;
/// A bar reaches half of this beyond the middle of its first and last cards.
constexpr float kCardRoom = 87;

}  // namespace

std::vector<ScoreCardPlayerDetails> ScoreCardPlayerDetails::makeRows(const platform::Scene& scene,
                                                                     const CardMaker& cards,
                                                                     platform::Node& holder) {
    std::vector<ScoreCardPlayerDetails> rows;
    for (int seat = 0; seat < kMaxSeats; ++seat) {
        rows.push_back({scene, cards, holder.instantiate(scene.prefab("scoreBoardRowPrefab"))});
        rows.back().reset();
    }
    return rows;
}

// The plain values are read from the row as the prefab made it, so this must run before anything
// restyles the row. They are read through `backGroungImage` and `chipsAmnt`, which must therefore
// stay declared before them.
ScoreCardPlayerDetails::ScoreCardPlayerDetails(const platform::Scene& scene, const CardMaker& cards,
                                               const platform::NodeRef& row)
    : node(row),
      userName(row->find("userName")),
      scoreText(row->find("scoreText")),
      chipsAmnt(row->find("chipsAmnt")),
      resultImage(row->find("resultImage")),
      declareingImage(row->find("declareingImage")),
      cards(cards),
      look(scene.values("scoreBoard")),
      barPrefab(scene.prefab("scoreGroupTypePreFab")),
      backGroungImage(row->find("backGroungImage")),
      userCard(row->find("userCard")),
      groupTypeHndler(row->find("groupTypeHndler")),
      plainSize(row->size),
      plainBackground(backGroungImage->image.value().sprite),
      plainColour(chipsAmnt->label.value().color) {}

void ScoreCardPlayerDetails::showName(const std::string& name) {
    userName->setText(shorten(name, kNameLength));
}

void ScoreCardPlayerDetails::showBadge(std::string_view picture) {
    resultImage->setSprite(look.sprite(picture));
    resultImage->show();
    declareingImage->hide();
}

void ScoreCardPlayerDetails::showBackground(std::string_view picture) {
    backGroungImage->setSprite(look.sprite(picture));
}

void ScoreCardPlayerDetails::colourAmount(std::string_view colour) {
    chipsAmnt->setColor(look.color(colour));
}

void ScoreCardPlayerDetails::showHand(const std::vector<Card>& groups, const HandSpread& spread) {
    clearHand();
    const auto groupCount = std::min(groups.size(), kMostCards);
    const float gap = spread.gap(static_cast<int>(groupCount));
    float x = spread.firstCardX;
    for (std::size_t index = 0; index < groupCount; ++index) {
        const auto& group = groups[index];
        // The cards already laid out are counted afresh for each group, so the limit holds for the
        // whole hand. A group that finds no room, or is empty, gets neither a bar nor a space.
        const auto count = std::min(group.group.size(), kMostCards - userCard->childCount());
        if (count == 0) continue;

        addBar(group, x, x + gap * static_cast<float>(count - 1));
        for (std::size_t card = 0; card < count; ++card) {
            addCard(group.group[card], x);
            x += gap;
        }
        // This adds to the gap already stepped after the last card. From -322 with a gap of 40,
        // three cards stand at -322, -282 and -242, and the next group starts at -142.
        x += HandSpread::kBetweenGroups;
    }
}

void ScoreCardPlayerDetails::clearHand() {
    userCard->destroyChildren();
    groupTypeHndler->destroyChildren();
}

void ScoreCardPlayerDetails::reset() {
    clearHand();
    // A tween still running would overwrite the scale, so each is stopped before its node is set
    // back to 1.
    for (const auto& scaled : {node, resultImage}) {
        platform::tween::stop(*scaled);
        scaled->setScale(1);
    }
    for (const auto& label : {userName, scoreText, chipsAmnt}) label->setText("");
    chipsAmnt->setColor(plainColour);
    backGroungImage->setSprite(plainBackground);
    resultImage->setSprite(nullptr);
    declareingImage->hide();
    node->size = plainSize;
    node->hide();
}

void ScoreCardPlayerDetails::addBar(const Card& group, float firstCardX, float lastCardX) {
    // Both conditions must hold: points make a group invalid whatever its type, and the type
    // "InValid" does so even at 0 points.
    const bool isValid = group.cardPoints == 0 && group.groupType != "InValid";
    const auto bar = groupTypeHndler->instantiate(barPrefab);
    bar->setSprite(look.sprite(isValid ? "validGroupSprite" : "inValidGroupSprite"));
    // The bar's colour alone would not tell every player which is which.
    bar->find("groupMark")->setSprite(look.sprite(isValid ? "validGroupMark" : "inValidGroupMark"));
    // For cards from -322 to -242 the bar is 80 + 87 = 167 wide, centred on -282.
    bar->size.x = lastCardX - firstCardX + kCardRoom;
    bar->position = {(firstCardX + lastCardX) / 2, 0};
}

void ScoreCardPlayerDetails::addCard(const std::string& identifier, float x) {
    const auto card = cards.makeForShow(*userCard);
    card->node->setScale(look.number("cardScale"));
    card->node->position = {x, 0};
    cards.SetCardSprite(*card, identifier);
}

}  // namespace rummy
