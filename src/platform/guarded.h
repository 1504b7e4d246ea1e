#pragma once

#include <exception>
#include <string_view>

#include "platform/log.h"

namespace platform {

/// How the log line of an exception that nobody else caught begins.
constexpr std::string_view kUncaughtException = "Uncaught exception";

/// Runs a handler for the main loop. If it throws, that is logged as an error and the frame goes on.
template <class Handler>
void guarded(std::string_view what, const Handler& handler) {
    try {
        handler();
    } catch (const std::exception& failure) {
        log::error("{} || {} || {}", kUncaughtException, what, failure.what());
    }
}

}  // namespace platform
