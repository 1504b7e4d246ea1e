/*
 * Turns card names into picture names and into identifiers for the server by splitting them at the
 * underscores and changing single fields.
 */
#include "table/card_identifier.h"

#include <algorithm>

#include <fmt/core.h>

#include "table/texts.h"

namespace rummy {
namespace {

enum Field { kSuit, kRank, kWild, kCopy };

std::string replaced(std::string_view text, char from, char to) {
    std::string result(text);
    std::replace(result.begin(), result.end(), from, to);
    return result;
}

}  // namespace

bool isJoker(std::string_view cardName) {
    return cardName.find('J') != std::string_view::npos;
}

bool showsWildMark(std::string_view cardName) {
    return isJoker(cardName) && !isOneOf(cardName, "J_J_J_1", "J_J_J_2");
}

// The copy is dropped, as both copies share a picture: "C_6_J_1" gives "C_6_0", "H_1_0_2" gives
// "H_14_0" and "J_J_J_1" gives "0_0_0". Fewer than three fields give an empty text.
std::string faceName(std::string_view cardName) {
    const auto fields = split(replaced(cardName, 'J', '0'), '_');
    if (fields.size() <= kWild) return {};

    // The ace is rank 14, but a server may count it as 1.
    const auto rank = fields[kRank] == "1" ? "14" : fields[kRank];
    return fmt::format("{}_{}_{}", fields[kSuit], rank, fields[kWild]);
}

std::string SetCardOrignalName(std::string_view cardName, std::string_view wildCardName) {
    if (isOneOf(cardName, "0_0_0_1", "0_0_0_2")) return replaced(cardName, '0', 'J');

    const auto fields = split(cardName, '_');
    const auto wild = split(wildCardName, '_');
    // With "H_6_0_1" as the wild card, "C_6_0_1" becomes "C_6_J_1". A name or wild card with too
    // few fields leaves the name unchanged.
    const bool isOfWildRank = fields.size() > kCopy && wild.size() > kRank && fields[kRank] == wild[kRank];
    if (!isOfWildRank) return std::string(cardName);
    return fmt::format("{}_{}_J_{}", fields[kSuit], fields[kRank], fields[kCopy]);
}

}  // namespace rummy
