/*
 * Compares what is drawn on the screen with the server's table and puts the first difference into
 * words. findDifference runs the partial checks one after another, and each returns nothing where
 * the two agree. Cards that are hidden, turning or out of place come out as phrases that match no
 * card, so an unfinished animation counts as a difference. No time passes here: a caller such as
 * Sitting::awaitTable runs a frame and asks again until the screen has caught up.
 */
#include "games/screen.h"

#include <algorithm>
#include <cmath>

#include <fmt/ranges.h>

#include "drive/inspection.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text_layout.h"
#include "table/card_detail_holder.h"
#include "table/card_identifier.h"
#include "table/texts.h"

namespace games {
namespace {

using platform::Scene;
using rummy::CardRef;
using rummy::isOneOf;
using Difference = std::optional<std::string>;

/// A selected card stands this much higher than the row.
constexpr float kHighestLift = 25;

// Gives nothing if both are equal, and else a sentence such as "The wallet shows 90 but is 80".
// The value type must be one that fmt can print, which for groups of cards takes the ranges
// header.
template <class Value>
Difference compare(const char* what, const Value& shown, const Value& truth) {
    if (shown == truth) return std::nullopt;
    return fmt::format("{} shows {} but is {}", what, shown, truth);
}

/// The card's identifier if that is the face it shows, and else the picture it does show.
std::string faceOf(const CardRef& card) {
    const platform::SpriteRef sprite = card->cardImage->image.value().sprite;
    if (!card->node->isOnShow() || !sprite || card->node->turn != 0) return "nothing";
    // The wild mark counts as part of the face. A card with the right picture but a wrong mark is
    // reported as "picture" and the sprite's name, which does not pass for an identifier.
    const bool isRight = sprite->name == rummy::faceName(card->identifier()) &&
                         card->wildCard->active == rummy::showsWildMark(card->identifier());
    return isRight ? card->identifier() : "picture " + sprite->name;
}

/// The face of the top card, once that has landed.
std::string topOf(const Scene& scene, const std::string& holder) {
    const auto cards = rummy::cardsIn(*scene.node(holder));
    // An empty holder gives an empty string, which agrees with a server that names no card there.
    if (cards.empty()) return "";
    return length(cards.back()->node->position) < 1 ? faceOf(cards.back()) : "a card in flight";
}

Difference compareHand(const Scene& scene, const Truth& truth) {
    auto cards = rummy::cardsIn(*scene.node("MyCards"));
    // Puts the cards in the order in which the player sees them, whatever their order in the
    // holder.
    std::ranges::sort(cards, {}, [](const CardRef& card) { return card->node->position.x; });
    if (truth.status == "dropped") {
        // A dropped hand lies face down, so its cards cannot be told apart and only their number
        // is compared.
        const auto backs = std::ranges::count(cards, "picture cardBack", faceOf);
        return compare("The number of cards face down", backs, std::ssize(truth.hand()));
    }

    Groups groups;
    int groupNo = -1;
    for (const CardRef& card : cards) {
        // A new group starts wherever the number differs from that of the card to the left.
        // Numbers 0, 0, 1 give a group of two and one of one, while 0, 1, 0 give three groups, so
        // a card lying among another group's cards is noticed. The start value of -1 makes the
        // first card open a group.
        if (std::exchange(groupNo, card->groupNo) != card->groupNo) groups.emplace_back();
        const float height = card->node->position.y;
        groups.back().push_back(height >= 0 && height <= kHighestLift ? faceOf(card) : "a card astray");
    }
    return compare("The hand", groups, truth.groups);
}

Difference compareCards(const Scene& scene, const Truth& truth) {
    const CardRef wildCard = rummy::cardsIn(*scene.node("tableCard")).at(0);
    // All four comparisons are made before the first is looked at. The order in the list only
    // decides which difference is reported.
    for (const Difference& difference :
         {compareHand(scene, truth), compare("The open pile", topOf(scene, "OpenCardBg"), truth.openTop),
          compare("The finish slot", topOf(scene, "finishCardHolder"), truth.finishCard),
          compare("The wild card", faceOf(wildCard), truth.wildCard)}) {
        if (difference) return difference;
    }
    return std::nullopt;
}

Difference compareNames(const Scene& scene, const Truth& truth) {
    // In the phase "winner" the names are looked for at the seats, even if the server counts the
    // board as shown.
    const std::string place = truth.isBoardShown && truth.phase != "winner" ? "scoreBoardPanal" : "seats";
    const auto texts = textsOnShow(*scene.node(place));
    for (const SeatedPlayer& player : truth.players) {
        const bool isThere = player.isBot && !isOneOf(player.status, "left", "eliminated");
        // A name that is missing and one that appears twice are both differences. Only bots that
        // are still in the game are looked for.
        if (isThere && std::ranges::count(texts, player.name) != 1) {
            return fmt::format("{} is not once among the {}: {}", player.name, place, texts);
        }
    }
    return std::nullopt;
}

std::string describeSeat(const std::string& name, bool isDealer, bool isOnTurn, bool isOut) {
    // Whether the name of a player who is out shows depends on when the seat was last filled.
    return (isOut ? "out" : name) + (isDealer ? " (dealer)" : "") + (isOnTurn ? " (on turn)" : "");
}

/// The seats from the own one round the table, which is the order of play.
Difference compareSeats(const Scene& scene, const Truth& truth) {
    std::vector<std::string> shown;
    for (const auto& anchor : scene.node("seats")->children()) {
        for (const auto& seat : anchor->children()) {
            const auto shows = [&](const char* part) { return seat->find(part)->isOnShow(); };
            const auto name =
                shows("playerUserName") ? seat->find("playerUserName")->textLayout()->shown : "";
            shown.push_back(describeSeat(name, shows("dealer"), shows("timer"), shows("userDropView")));
        }
    }

    // Made as long as the longer of the two lists. Places without a player stay empty strings,
    // which is also what an empty seat on the screen must give.
    std::vector<std::string> seated(std::max(shown.size(), truth.players.size()));
    for (int seat = 0; const SeatedPlayer& player : truth.players) {
        // No name is expected at the own seat, since only bots are given one here.
        seated[seat] = describeSeat(player.isBot ? player.name : "", seat == truth.dealerSeat,
                                    seat == truth.turnSeat, player.status != "playing");
        ++seat;
    }
    // The server counts from its first seat, the screen from the player's. With four players at
    // six places and the own seat 1, the order becomes 1, 2, 3, empty, empty, 0.
    std::ranges::rotate(seated, seated.begin() + truth.seat);
    return compare("The seats", shown, seated);
}

/// During a turn nothing of the lobby, the last round or the last game may be left over.
Difference findLeftover(const Scene& scene, const Truth& truth) {
    for (const char* name : {"waitingAnotherPlayerPanal", "serverCenterToast", "commonTimerPopup",
                             "scoreBoardPanal", "splitPopUpCanvas", "serverCommonPopup", "declairButton",
                             "winnerAnimation", "dashBordPanal", "fTUEBlurImg", "handImage"}) {
        if (findShown(scene, name)) return fmt::format("{} is left over", name);
    }
    // A watcher rightly has this notice, so it is left over only for the others.
    if (truth.status != "watching" && findShown(scene, "commonPopUpWatching"))
        return "The player seems to watch";
    return std::nullopt;
}

Difference compareWallet(const Scene& scene, const Truth& truth) {
    const std::string text = scene.node("wallatAmount")->textLayout()->shown;
    // Skips as many characters as the currency sign and whatever else rupees puts before an
    // amount. The text must go on with a number, or stod throws.
    const double shown = std::stod(text.substr(rummy::rupees("").size()));
    // Points pays out before its winner display, and says so after it.
    if (truth.phase == "winner") return std::nullopt;
    // Only whole rupees count: 90.40 and 90.90 agree, 90.90 and 91.00 do not.
    return compare("The wallet", std::floor(shown), std::floor(truth.wallet));
}

}  // namespace

platform::NodeRef findShown(const Scene& scene, const std::string& path) {
    // The lookup throws if it finds no node. That is turned into an empty reference here, so
    // callers may ask for nodes that do not exist yet, just as for hidden ones.
    try {
        const platform::NodeRef node = drive::findNode(scene, path);
        return node->isOnShow() ? node : platform::NodeRef();
    } catch (const std::runtime_error&) {
        return {};
    }
}

std::optional<platform::Vec2> findLivePixel(const Scene& scene, const platform::Node& node) {
    // A node without a button passes this test. For a disabled button nothing is returned, which
    // keeps Sitting::reach waiting until the button can be used.
    if (node.button && !node.button->isUsable()) return std::nullopt;
    return drive::reachablePixel(scene, node);
}

std::vector<std::string> textsOnShow(platform::Node& node) {
    std::vector<std::string> texts;
    node.forEachNode([&](const platform::Node& inner) {
        if (inner.label && inner.isOnShow()) texts.push_back(inner.textLayout()->shown);
    });
    return texts;
}

Difference findDifference(const Scene& scene, const Truth& truth) {
    // Comes first, since under one of these covers the other comparisons would say little about
    // what the player can see.
    for (const char* cover : {"loader", "socketErrorPupUp", "internetGonePanal", "isRejoinPopUp"}) {
        if (scene.node(cover)->isOnShow()) return fmt::format("The table is covered by {}", cover);
    }
    if (Difference difference = compareNames(scene, truth)) return difference;
    if (Difference difference = compareWallet(scene, truth)) return difference;
    // Seats and leftovers are compared only during a turn. In other phases notices, timers and
    // boards may rightly be on show.
    if (truth.phase == "turn") {
        if (Difference difference = compareSeats(scene, truth)) return difference;
        if (Difference difference = findLeftover(scene, truth)) return difference;
    }
    // Cards are compared only within a round and while no board is up. Otherwise the screen passes
    // with the checks above.
    return truth.round > 0 && !truth.isBoardShown ? compareCards(scene, truth) : std::nullopt;
}

}  // namespace games
