/*
 * Lays the player's hand out in a row from a list of groups and keeps spacing, labels and the
 * record of laid-out groups in step. SetCardsInGroup is the common path: handlers call it
 * directly, rebuild ends in it, and layOutExpected feeds it the hand that expect stored. It
 * finishes a running deal, sets the group count that the spacing depends on, then gives the card
 * objects already in the holder new faces and places. Deal, flights and reopening share one set of
 * timers, which clear stops.
 */
#include "hand/card_controller.h"

#include <algorithm>
#include <cmath>

#include "protocol/log_line.h"

namespace rummy {
namespace {

namespace tween = platform::tween;

// Distance from the holder's left edge to the first card's middle, for layouts that do not span
// the holder.
constexpr float kFirstCardInset = 115;

DealTimes readDealTimes(const platform::Values& values) {
    return {values.number("myCardMoveDuration"), values.number("myCardRotateDuration")};
}

std::size_t countCards(const std::vector<Card>& groups) {
    std::size_t count = 0;
    for (const auto& group : groups) count += group.group.size();
    return count;
}

/// No hand is this large. Following such a message would only exhaust the memory.
bool isImpossible(const std::vector<Card>& groups) {
    // The groups are counted too, because empty ones add no cards yet would still each get an
    // entry in laidOut.
    return groups.size() > kCardsInGame || countCards(groups) > kCardsInGame;
}

}  // namespace

// The table, rules and callbacks are kept by reference and must outlive the hand. Deal times set
// in the rules win over those of the scene.
CardControler::CardControler(platform::Scene& scene, Table& table, const HandRules& rules,
                             const HandCallbacks& callbacks)
    : my13CardHolder(scene.node("MyCards")),
      labels(scene, rules.layout),
      table(table),
      rules(rules),
      callbacks(callbacks),
      dropedImagePrefab(scene.prefab("dropedImagePrefab")),
      ease(scene.values("hand").ease("ease")),
      dealTimes(rules.deal.times ? *rules.deal.times : readDealTimes(scene.values("hand"))),
      timers(scene.scheduler()) {}

// The order matters: the deal must end first so that its cards can be reused, and groupCount must
// be set before layOutGroups works out the spacing. Dropping the expected hand keeps a later
// landing from bringing back an older one.
void CardControler::SetCardsInGroup(const std::vector<Card>& groups) {
    completeDeal();
    expected.reset();
    labels.groupTypeGamobjectHolder->show();
    labels.clear();
    laidOut.clear();
    table.state.groupCount = static_cast<int>(groups.size());
    // When the layout is skipped, the cards stay as they are, but their labels and group records
    // are already gone.
    if (!groups.empty() && !isImpossible(groups) && !callbacks.isUnderScoreBoard()) layOutGroups(groups);
    // The layout has just given the cards their faces again, so a player who dropped out needs
    // them turned back.
    if (dropImageOnMyCards) showDropped();

    table.actionBar.SetGroupButton();
    table.actionBar.SetSortButton();
    table.actionBar.SetDiscardAndFinishButton();
    // The flag is cleared as it is read, so the hand opens only if a drop had locked it, and only
    // once for that drop.
    timers.after("PalyerCardRaycastOn", rules.layout.reopenDelay, [this] {
        if (std::exchange(table.state.isCardOnDrag, false)) table.gates.openHand();
    });
}

void CardControler::expect(const std::vector<Card>& groups) {
    expected = groups;
}

void CardControler::layOutExpected() {
    // The groups are moved out first, since SetCardsInGroup empties expected while still reading
    // its argument. A second landing then finds nothing to lay out.
    if (const auto groups = std::exchange(expected, std::nullopt)) SetCardsInGroup(*groups);
}

void CardControler::afterFlight(double seconds, std::function<void()> arrival) {
    timers.after("flight", seconds, std::move(arrival));
}

void CardControler::rebuild(const std::vector<Card>& groups) {
    clear();
    my13CardHolder->show();
    const int count = static_cast<int>(std::min(countCards(groups), kCardsInGame));
    // This spacing only serves the starting places. It still uses the old group count, and
    // layOutGroups works it out afresh before moving the cards.
    FindSpaceBetweenCards(rules.layout.spansHolder ? count : kHandSize);

    float x = rules.layout.rejoinStartX - (rules.layout.spansHolder ? my13CardHolder->extent().x / 2 : 0);
    for (int index = 0; index < count; ++index, x += spacing) makeCard({x, 0});
    SetCardsInGroup(groups);
}

void CardControler::showDropped() {
    greyCards();
    for (const auto& card : my13CardList()) table.cards.showBack(*card);
    labels.clear();
    // The old notice goes first, so repeated calls leave just one.
    dropImageOnMyCards.destroy();
    dropImageOnMyCards = my13CardHolder->instantiate(dropedImagePrefab);
}

void CardControler::showOutOfPlay() {
    greyCards();
    labels.dim();
}

void CardControler::clear() {
    // The deal routine reads dealing, so it must not run on once that is empty.
    timers.stopAll();
    dealing.reset();
    expected.reset();
    laidOut.clear();
    my13CardHolder->destroyChildren();
    labels.clear();
    table.state.clearSelection();
}

void CardControler::ResetAllGame() {
    logLine(rules.layout.resetLogLine);
    table.gates.closeHand();
    table.state.groupCount = 1;
    labels.groupTypeGamobjectHolder->setScale(1);
    clear();
}

int CardControler::topLayerOrder() const {
    const auto orderOf = [](const platform::Node& node) { return node.layer ? node.layer->order : 0; };
    return std::max(orderOf(*my13CardHolder), orderOf(*labels.groupTypeGamobjectHolder));
}

CardRef CardControler::findCard(const std::string& identifier) const {
    const auto cards = my13CardList();
    const auto found =
        std::ranges::find_if(cards, [&](const CardRef& card) { return card->identifier() == identifier; });
    return found == cards.end() ? CardRef() : *found;
}

void CardControler::FindSpaceBetweenCards(int cardCount) {
    const float width = my13CardHolder->extent().x;
    const auto groups = static_cast<float>(table.state.groupCount);
    const float gap = rules.layout.groupGap;
    if (rules.layout.spansHolder) {
        // One card's width is kept back because spacing runs from middle to middle. With width
        // 1000, cards 100 wide, 3 groups, gap 20 and 13 cards, 860 is free and the spacing is 860
        // / 12, about 71.7. The last card then ends at the holder's right edge. The lower bound of
        // 1 avoids dividing by zero for a single card.
        const float free = width - std::trunc(table.state.cardScale * kCardSize.x) - (groups - 1) * gap;
        spacing = free / static_cast<float>(std::max(cardCount - 1, 1));
    } else {
        spacing = (width - gap * groups) / static_cast<float>(std::max(cardCount, 1));
    }
}

float CardControler::firstCardX() const {
    const float inset = rules.layout.spansHolder ? table.state.cardScale * kCardSize.x / 2 : kFirstCardInset;
    return inset - my13CardHolder->extent().x / 2;
}

CardRef CardControler::makeCard(platform::Vec2 position) const {
    auto card = table.cards.make(*my13CardHolder, Tag::Player13Card);
    card->node->position = position;
    card->node->setScale(table.state.cardScale);
    return card;
}

/// The server's hand is the truth: an object too few is made, and one too many goes.
std::vector<CardRef> CardControler::matchCardCount(std::size_t count) const {
    // Objects are reused from left to right whatever face they had, so a CardRef kept across a
    // layout may show another card afterwards.
    auto cards = my13CardList();
    while (cards.size() < count) cards.push_back(makeCard({}));
    for (; cards.size() > count; cards.pop_back()) cards.back().destroy();
    return cards;
}

void CardControler::layOutGroups(const std::vector<Card>& groups) {
    const auto cards = matchCardCount(countCards(groups));
    FindSpaceBetweenCards(static_cast<int>(cards.size()));
    const bool hasPureSequence = std::ranges::count(groups, "Pure Sequence", &Card::groupType) > 0;
    const float cardWidth = table.state.cardScale * kCardSize.x;

    auto next = cards.begin();
    float x = firstCardX();
    for (const auto& group : groups) {
        auto& list = laidOut.emplace_back();
        // Here x is the middle of the group's first card. Three cards 100 wide at spacing 70 from
        // x = -450 give a width of 240 and a middle of -380, which is the second card's place.
        list.groupTypeWidth = spacing * (static_cast<float>(group.group.size()) - 1) + cardWidth;
        list.groupTypePos = x + (list.groupTypeWidth - cardWidth) / 2;
        if (group.groupType != "Wild Card" && !group.group.empty()) {
            list.label = labels.add(group, hasPureSequence, list.groupTypePos, list.groupTypeWidth);
        }
        for (const auto& identifier : group.group) {
            auto& card = **next;
            // Empty groups have an entry as well, so this number matches the group's index in the
            // server's list.
            card.groupNo = static_cast<int>(laidOut.size()) - 1;
            card.cardIndexNo = static_cast<int>(list.group.size());
            placeCard(card, identifier, x);
            list.group.push_back(*next++);
            x += spacing;
        }
        x += rules.layout.groupGap;
    }

    if (table.state.isInvalidDeclare) labels.dim();
    table.state.clearSelection();
}

void CardControler::placeCard(CardDetailHolder& card, const std::string& identifier, float x) const {
    table.cards.SetCardSprite(card, identifier);
    // The card may be under the finger, and its drag then goes on from here.
    card.selectCardPose = {x, 0};
    card.endDragEventPointerDownGroupNo = card.groupNo;
    card.selectedMark->hide();
    // A card that was dragged or in flight goes back to being drawn within the row.
    card.node->layer.reset();
    if (rules.layout.opensEachCard) card.node->gateOpen = true;
    tween::move(*card.node, {x, 0}, rules.layout.cardMoveSeconds);
}

void CardControler::greyCards() const {
    table.gates.setEachHandCardOpen(false);
    for (const auto& card : my13CardList()) card->blurImage->show();
}

}  // namespace rummy
