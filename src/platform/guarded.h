#pragma once

#include <exception>
#include <string_view>

#include "platform/log.h"

namespace platform {

/// Marks the log line of an exception that nobody else caught.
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

/// The same for a step whose failure has a log line of its own, which begins with `lineStart`.
template <class Step>
void guardedAs(std::string_view lineStart, const Step& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        log::error("{}{} || {}", lineStart, kUncaughtException, failure.what());
    }
}

}  // namespace platform
