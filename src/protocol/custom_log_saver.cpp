/*
 * Writes log messages to a file with the local time in front. The constructor removes the file of
 * the run before and then hooks Log into the platform's log, except on a development device, where
 * no hook is set.
 */
#include "protocol/custom_log_saver.h"

#include <ctime>
#include <fstream>
#include <string>

#include <fmt/chrono.h>

namespace rummy {
namespace {

bool isDevelopmentDevice(const platform::Device& device, const LinkSettings& settings) {
    // An empty setting matches no device, even one that reports an empty name.
    const auto matches = [](const std::string& wanted, const std::string& own) {
        return !wanted.empty() && wanted == own;
    };
    return matches(settings.developmentDeviceName, device.name()) ||
           matches(settings.developmentDeviceId, device.uniqueIdentifier());
}

/// A message holds the server's words, which must not be able to forge a line.
std::string onOneLine(std::string_view message) {
    std::string line;
    for (const char letter : message) {
        if (letter == '\n') {
            line += "\\n";
        } else if (letter == '\r') {
            line += "\\r";
        } else {
            line += letter;
        }
    }
    return line;
}

}  // namespace

CustomLogSaver::CustomLogSaver(const platform::Device& device, const LinkSettings& settings)
    : filename(device.persistentDataPath() / (settings.logFileName + ".text")) {
    // With an error code, remove does not throw, so a file that can't be deleted doesn't stop
    // construction.
    std::error_code ignored;
    std::filesystem::remove(filename, ignored);
    platform::log::info("CustomLogSaver || filename || {}", filename.string());
    if (isDevelopmentDevice(device, settings)) return;
    // The hook is declared after the filename and so is destroyed before it, while Log can still
    // use the path.
    hook.emplace([this](platform::log::Level, std::string_view message) { Log(message); });
}

void CustomLogSaver::Log(std::string_view message) const {
    std::ofstream(filename, std::ios::app)
        << fmt::format("[{:%F %T}]{}\n", fmt::localtime(std::time(nullptr)), onOneLine(message));
}

}  // namespace rummy
