#include "launcher/desktop_host.h"

#include <istream>
#include <iterator>
#include <ostream>
#include <utility>

#include "launcher/sdk_configuration.h"
#include "platform/device/files.h"

namespace OrvinSDK {

DesktopHost::DesktopHost(std::string configFile, std::istream& input, std::ostream& output)
    : configFile(std::move(configFile)), input(input), output(output) {}

std::optional<std::string> DesktopHost::launchText() {
    if (!configuration && !configFile.empty()) configuration = readConfiguration();
    return configuration;
}

void DesktopHost::finish(const std::string& resultText) {
    if (std::exchange(finished, true)) return;
    output << resultText << std::endl;
}

std::string DesktopHost::readConfiguration() {
    if (configFile == "-") return {std::istreambuf_iterator<char>(input), {}};
    if (auto text = platform::readFile(configFile)) return *text;
    // The name is not repeated: it may be a whole configuration, token and all, given there by mistake.
    throw ConfigurationError("The launch configuration's file cannot be read");
}

}  // namespace OrvinSDK
