/*
 * Turns the text of a colour into four channels from 0 to 1. A known name is swapped for its hex
 * form, so both spellings end in the same reader, and text that fits neither gives none.
 */
#include "platform/scene/color.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <utility>

namespace platform {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000000"}, {"blue", "#0000ff"},  {"cyan", "#00ffff"},
    {"green", "#00ff00"}, {"grey", "#808080"},  {"orange", "#ffa500"},
    {"red", "#ff0000"},   {"white", "#ffffff"}, {"yellow", "#ffff00"},
};

std::optional<Color> parseHex(std::string_view digits) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Reading stops at the first character that is not a hex digit, so "12x456" ends early and is
    // refused.
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    // Six digits become opaque: ffa500 turns into ffa500ff, which leaves red in the top byte for
    // both lengths.
    if (digits.size() == 6) value = value << 8 | 0xff;
    const auto channel = [value](int shift) { return float(value >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

std::optional<Color> parseColor(std::string_view text) {
    if (text.starts_with('#')) return parseHex(text.substr(1));
    // Applied to the text only, so names in the table must be lower case. `std::tolower` needs an
    // unsigned value for letters beyond ASCII.
    const auto lower = [](unsigned char letter) { return char(std::tolower(letter)); };
    for (const auto& [name, hex] : kNamedColors) {
        if (std::ranges::equal(text, name, {}, lower)) return parseHex(hex.substr(1));
    }
    return std::nullopt;
}

}  // namespace platform
