#pragma once

#include <iosfwd>

#include "launcher/host_bridge.h"

namespace OrvinSDK {

/// The desktop in the host's place: the configuration comes from a file, and the result is one line of
/// output. The program owns it and its streams, and ends once it `isFinished`.
class DesktopHost : public HostBridge {
public:
    /// A `configFile` of "-" reads `input` to its end, and an empty one means no configuration.
    DesktopHost(std::string configFile, std::istream& input, std::ostream& output);

    /// Reads only the first time it is asked.
    std::optional<std::string> launchText() override;
    /// Only the first result counts.
    void finish(const std::string& resultText) override;

    bool isFinished() const { return finished; }

private:
    std::string readConfiguration();

    std::string configFile;
    std::istream& input;
    std::ostream& output;
    std::optional<std::string> configuration;
    bool finished = false;
};

}  // namespace OrvinSDK
