#pragma once

#include <functional>
#include <string>

#include "platform/scene/geometry.h"

namespace CLI {
class App;
}

namespace rummy {

/// The command line that both programs take.
struct DesktopOptions {
    /// "-" is standard input.
    std::string configFile;
    /// The scene of a standalone run; empty when the run has a configuration.
    std::string standaloneScene;
    std::string server;
    std::string dataFolder;
    platform::Vec2 screenSize{1280, 720};
};

/// Exits after the help or a mistake. `addOptions` lets a program take more.
DesktopOptions parseOptions(int argc, char** argv, const std::function<void(CLI::App&)>& addOptions = {});

}  // namespace rummy
