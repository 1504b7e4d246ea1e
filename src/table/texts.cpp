/*
 * Turns raw values into the short texts shown on the screen. Lengths are counted in Unicode code
 * points rather than bytes, so a cut never splits a multi-byte character.
 */
#include "table/texts.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/core.h>
#include <utf8.h>

namespace rummy {
namespace {

constexpr std::size_t kTableIdLength = 8;
constexpr int kSignificantDigits = 7;

std::u32string characters(std::string_view text) {
    return utf8::utf8to32(utf8::replace_invalid(text));
}

}  // namespace

std::string shorten(std::string_view text, std::size_t limit) {
    const auto all = characters(text);
    // The dots come on top of the limit, so a cut text has up to three characters more than
    // `limit`.
    return all.size() > limit ? utf8::utf32to8(all.substr(0, limit)) + "..." : std::string(text);
}

std::string shortTableId(std::string_view tableId) {
    const auto all = characters(tableId);
    return "#" + utf8::utf32to8(all.substr(all.size() - std::min(all.size(), kTableIdLength)));
}

std::string formatAmount(double amount) {
    const double magnitude = std::abs(amount);
    if (magnitude == 0 || !std::isfinite(magnitude)) return "0";

    const int wholeDigits = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    // 1234.5 has four whole digits, so it gets three decimals, "1234.500", and ends as "1234.5".
    // For 0.05 the digit count is -1, which gives eight decimals.
    const int decimals = std::clamp(kSignificantDigits - wholeDigits, 0, 2 * kSignificantDigits);
    auto text = fmt::format("{:.{}f}", amount, decimals);
    // Without decimals the zeros belong to the number: 1000000 would shrink to "1".
    if (decimals > 0) text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string rupees(std::string_view amount) {
    return fmt::format("₹{}", amount);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Empty pieces are kept: "a,,b" gives three, and an empty text gives one.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string firstOf(const std::vector<std::string>& list) {
    return list.empty() ? std::string() : list.front();
}

}  // namespace rummy
