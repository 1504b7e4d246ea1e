#pragma once

#include <string_view>

namespace rummy {

/// Each variant has a server of its own, and the three spell the same things differently.
enum class Dialect { Deals, Pool, Points };

/// A key or an event name as each server spells it. It is empty for a server that has no such thing.
class Spelling {
public:
    constexpr Spelling(std::string_view everywhere) : Spelling(everywhere, everywhere) {}
    constexpr Spelling(const char* everywhere) : Spelling(std::string_view(everywhere)) {}
    constexpr Spelling(std::string_view dealsAndPool, std::string_view points)
        : Spelling(dealsAndPool, dealsAndPool, points) {}
    constexpr Spelling(std::string_view deals, std::string_view pool, std::string_view points)
        : names{deals, pool, points} {}

    constexpr std::string_view in(Dialect dialect) const { return names[static_cast<int>(dialect)]; }

private:
    std::string_view names[3];
};

constexpr Spelling onlyInDeals(std::string_view name) {
    return {name, "", ""};
}

constexpr Spelling onlyInPool(std::string_view name) {
    return {"", name, ""};
}

constexpr Spelling onlyInPoints(std::string_view name) {
    return {"", name};
}

constexpr Spelling notInPoints(std::string_view name) {
    return {name, ""};
}

}  // namespace rummy
