#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "protocol/records/card_records.h"
#include "table/card_maker.h"

namespace rummy {

/// How a board spreads a hand along a row.
struct HandSpread {
    static constexpr int kBetweenGroups = 60;

    float firstCardX = 0;
    /// From one card of a group to the next, in a hand of so many groups.
    float (*gap)(int groupCount) = nullptr;
};

/// A result cannot be closed, so notices are drawn over it. The last deal, which the player opened and can
/// close, is drawn over them.
inline int boardOrder(const platform::Values& look, bool isLastDeal) {
    return look.integer(isLastDeal ? "lastDealOrder" : "resultOrder");
}

/// One player's row on a scoreboard, in any variant. Its node owns the cards and bars laid out in it.
class ScoreCardPlayerDetails {
public:
    /// Makes a hidden row under `holder` for each seat of the largest table.
    static std::vector<ScoreCardPlayerDetails> makeRows(const platform::Scene& scene, const CardMaker& cards,
                                                        platform::Node& holder);

    void showName(const std::string& name);
    /// These take the names of the board's values.
    void showBadge(std::string_view picture);
    void showBackground(std::string_view picture);
    void colourAmount(std::string_view colour);

    /// Lays the groups out, each over a bar that tells whether it is valid, in place of any earlier hand.
    void showHand(const std::vector<Card>& groups, const HandSpread& spread);
    void clearHand();
    /// Hides the row, and makes it again what it was when new.
    void reset();

    const platform::NodeRef node;
    const platform::NodeRef userName;
    const platform::NodeRef scoreText;
    const platform::NodeRef chipsAmnt;
    const platform::NodeRef resultImage;
    /// Stands where the cards would: the drop marker, or in Points also "declaring".
    const platform::NodeRef declareingImage;

private:
    ScoreCardPlayerDetails(const platform::Scene& scene, const CardMaker& cards,
                           const platform::NodeRef& row);

    void addBar(const Card& group, float firstCardX, float lastCardX);
    void addCard(const std::string& identifier, float x);

    const CardMaker& cards;
    platform::Values look;
    const platform::Node& barPrefab;
    platform::NodeRef backGroungImage;
    platform::NodeRef userCard;
    platform::NodeRef groupTypeHndler;
    platform::Vec2 plainSize;
    platform::SpriteRef plainBackground;
    platform::Color plainColour;
};

}  // namespace rummy
