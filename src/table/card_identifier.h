#pragma once

#include <string>
#include <string_view>

/// The server names a card by suit, rank, wild field and copy: "H_4_0_2", or "C_6_J_1" for a card of the
/// wild rank. The printed jokers are "J_J_J_1" and "J_J_J_2".
namespace rummy {

/// A printed joker or a card of the wild rank.
bool isJoker(std::string_view cardName);

bool showsWildMark(std::string_view cardName);

/// The name of the card's picture, or an empty text if `cardName` is no identifier.
std::string faceName(std::string_view cardName);

/// The identifier to send for a card object's name, given the round's wild card.
std::string SetCardOrignalName(std::string_view cardName, std::string_view wildCardName);

}  // namespace rummy
