#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace support {

/// Long enough for a loaded machine; only a failing test ever waits it out.
constexpr std::chrono::seconds kPatience{30};

/// Asks again and again. False if the answer is still no after `patience`.
inline bool waitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds patience = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace support
