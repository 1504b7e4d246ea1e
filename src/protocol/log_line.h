#pragma once

#include <string_view>

#include "platform/log.h"

namespace rummy {

/// Writes a log line whose format comes from a variant's rules. An empty one is a line that it does not have.
template <class... Args>
void logLine(std::string_view format, const Args&... args) {
    if (!format.empty()) platform::log::info(fmt::runtime(format), args...);
}

}  // namespace rummy
