#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// The one log of the app. It keeps nothing: each message goes to whoever is listening.
namespace platform::log {

enum class Level { Info, Error };

void write(Level level, std::string message);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Flags read "True" and "False" in the log.
constexpr std::string_view flag(bool value) {
    return value ? "True" : "False";
}

/// Hears every message for as long as it lives.
class Hook {
public:
    using Listener = std::function<void(Level, std::string_view message)>;

    explicit Hook(Listener listener);
    ~Hook();
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

private:
    Listener listener;
};

/// For as long as it lives, its value is cut out of every message before any hook hears it, whether it
/// stands there plainly or escaped, once or several times over, inside JSON.
class Secret {
public:
    explicit Secret(std::string value);
    ~Secret();
    Secret(const Secret&) = delete;
    Secret& operator=(const Secret&) = delete;

private:
    std::string value;
};

}  // namespace platform::log
