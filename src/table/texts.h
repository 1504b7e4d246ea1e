#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// How the server's values are put into words on the screen.
namespace rummy {

constexpr bool isOneOf(const auto& value, const auto&... candidates) {
    return ((value == candidates) || ...);
}

/// The first `limit` characters and "...", or the whole text if it is no longer than that.
std::string shorten(std::string_view text, std::size_t limit);

/// "#" and the last eight characters.
std::string shortTableId(std::string_view tableId);

/// Up to seven significant digits, with no trailing zeros and no exponent.
std::string formatAmount(double amount);

std::string rupees(std::string_view amount);

std::vector<std::string> split(std::string_view text, char separator);

/// The first entry of a list that should hold one, or an empty text.
std::string firstOf(const std::vector<std::string>& list);

}  // namespace rummy
