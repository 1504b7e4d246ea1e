#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose members, counted from 0, are also known by name: see `nameOf` and
/// `parseEnum`. Use it at namespace scope.
#define RUMMY_NAMED_ENUM(Name, ...)                \
    enum class Name { __VA_ARGS__ };               \
    constexpr std::string_view memberNames(Name) { \
        return #__VA_ARGS__;                       \
    }                                              \
    static_assert(true)

namespace rummy {

/// Cuts the first name off a list that the preprocessor wrote, such as "None, Connect, Running".
constexpr std::string_view takeName(std::string_view& list) {
    const auto comma = list.find(',');
    const auto name = list.substr(0, comma);
    list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
    if (list.starts_with(' ')) list.remove_prefix(1);
    return name;
}

template <class Enum>
constexpr std::string_view nameOf(Enum value) {
    auto list = memberNames(value);
    for (int index = 0; index < static_cast<int>(value); ++index) takeName(list);
    return takeName(list);
}

/// The member of exactly this name, if there is one.
template <class Enum>
constexpr std::optional<Enum> parseEnum(std::string_view name) {
    auto list = memberNames(Enum{});
    for (int index = 0; !list.empty(); ++index) {
        if (takeName(list) == name) return static_cast<Enum>(index);
    }
    return std::nullopt;
}

/// Every member's name, in order.
template <class Enum>
std::vector<std::string_view> namesOf() {
    std::vector<std::string_view> names;
    for (auto list = memberNames(Enum{}); !list.empty();) names.push_back(takeName(list));
    return names;
}

}  // namespace rummy
