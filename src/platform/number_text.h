#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

/// Numbers as the host and the servers write them in texts.
namespace platform {

/// None unless the whole text is one number, and that number fits.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    const char* const end = text.data() + text.size();
    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

/// "10" or "0.00001", never with an exponent.
std::string decimalText(double number);

}  // namespace platform
