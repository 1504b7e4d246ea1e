#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/device/device.h"
#include "platform/log.h"
#include "protocol/link_settings.h"

namespace rummy {

/// Copies the log into a new file for as long as it lives, one line for each message. The file is closed
/// after every line, so it is complete even if the app is killed. One that cannot be written is done without.
class CustomLogSaver {
public:
    CustomLogSaver(const platform::Device& device, const LinkSettings& settings);

private:
    void Log(std::string_view message) const;

    std::filesystem::path filename;
    std::optional<platform::log::Hook> hook;
};

}  // namespace rummy
