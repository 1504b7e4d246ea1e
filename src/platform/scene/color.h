#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/geometry.h"

/// Reading and mixing colours.
namespace platform {

/// Reads "#rrggbb", "#rrggbbaa" or a plain name such as "yellow", in any letter case.
std::optional<Color> parseColor(std::string_view text);

constexpr Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace platform
