/*
 * Turns the command line into `DesktopOptions`, which the parser fills through references and
 * callbacks while it reads. A run has either a configuration or a standalone scene with its
 * server, and the rules between the options enforce that. A bad size is thrown as the parser's own
 * kind of error, so it ends the program like any other mistake.
 */
#include "app/desktop/options.h"

#include <cstdlib>
#include <map>
#include <sstream>

#include <CLI/CLI.hpp>

namespace rummy {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

platform::Vec2 parseSize(const std::string& text) {
    std::istringstream parts(text);
    int width = 0;
    int height = 0;
    char times = 0;
    parts >> width >> times >> height;
    // The end must come right after the height: "1280x720p" leaves a letter unread and fails.
    // "1280" never sets `times`, and "1280x" leaves the height at 0, below the smallest side.
    if (!parts.eof() || times != 'x' || std::min(width, height) < kSmallestSide ||
        std::max(width, height) > kLargestSide) {
        throw CLI::ValidationError("--size", "it takes a width and a height in pixels, such as 1280x720");
    }
    return {float(width), float(height)};
}

}  // namespace

DesktopOptions parseOptions(int argc, char** argv, const std::function<void(CLI::App&)>& addOptions) {
    const std::map<std::string, std::string> scenes{
        {"deals", "DealRummy"}, {"pool", "PoolRummy"}, {"points", "PointRummy"}};
    DesktopOptions options;
    CLI::App app("13-card rummy, with the desktop in the host app's place");

    auto* config =
        app.add_option("--config", options.configFile, "The launch configuration; - reads standard input");
    // The membership check set below runs before this callback, so `at` finds the name.
    auto* standalone = app.add_option_function<std::string>(
        "--standalone", [&](const std::string& variant) { options.standaloneScene = scenes.at(variant); },
        "Run without a host, from the lobby picker");
    auto* server = app.add_option("--server", options.server, "The game server of a standalone run");
    app.add_option("--data-dir", options.dataFolder, "The persistent data folder; the user's own by default");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& size) { options.screenSize = parseSize(size); },
        "The screen in pixels, as WxH");
    standalone->check(CLI::IsMember(scenes))->needs(server)->excludes(config);
    // With the line above, either of the two given alone is a mistake.
    server->needs(standalone);
    if (addOptions) addOptions(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& stop) {
        // Help arrives here as well; `exit` prints the text and gives 0 for it, and another status
        // for a mistake.
        std::exit(app.exit(stop));
    }
    return options;
}

}  // namespace rummy
