// `rummy-drive`: the module off screen, worked by commands on standard input.

#include <iostream>
#include <sstream>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "drive/commands.h"
#include "drive/line_reader.h"

namespace drive {
namespace {

namespace log = platform::log;

struct DriveOptions {
    double speed = 1;
    std::string previewScene;
    bool verbose = false;

    void addTo(CLI::App& app) {
        app.add_option("--speed", speed, "How many times faster the game's clock runs")
            ->check(CLI::PositiveNumber);
        app.add_option("--preview", previewScene, "Open this scene of the bundle, with no game behind it");
        app.add_flag("--verbose", verbose, "Copy the log to standard error");
    }
};

// Plays nothing, so the module runs without a sound device.
class Silence : public platform::Audio {
public:
    void playMusic(const platform::ClipRef&) override {}
    void stopMusic() override {}
    void playOneShot(const platform::ClipRef&) override {}
    void setPaused(bool) override {}
};

int run(int argc, char** argv) {
    DriveOptions own;
    rummy::DesktopOptions options = rummy::parseOptions(argc, argv, [&](CLI::App& app) { own.addTo(app); });
    // Messages go to standard error because standard output carries the answers. The hook is a
    // named local so that it lasts for the whole run.
    const log::Hook echo([&](log::Level, std::string_view message) {
        if (own.verbose) std::cerr << message << '\n';
    });
    rummy::ModuleOptions moduleOptions;
    if (!own.previewScene.empty()) {
        options.standaloneScene = own.previewScene;
        moduleOptions.gameMaker = [](auto&&...) { return nullptr; };
    }

    // The commands come on standard input too, so a configuration there is its first line.
    LineReader lines;
    // The same reader serves the configuration and the commands, since one read may bring in both
    // and a second reader would miss what the first had buffered.
    std::istringstream configuration(options.configFile == "-" ? lines.await() : "");
    rummy::Desktop desktop(options, configuration, std::make_unique<Silence>(), moduleOptions);
    Commands commands(desktop, own.speed);
    // A frame runs on every turn, with or without a command, so the game goes on while the input
    // is silent.
    do {
        commands.frame();
        // Takes all the lines that have come, but none once the desktop has finished.
        while (const auto line = desktop.isFinished() ? std::nullopt : lines.take()) {
            // std::endl flushes, so an answer does not sit in the buffer while its sender waits.
            std::cout << commands.run(*line) << std::endl;
        }
    } while (!desktop.isFinished() && !lines.isExhausted());
    return desktop.exitStatus();
}

}  // namespace
}  // namespace drive

int main(int argc, char** argv) {
    return rummy::runProgram([&] { return drive::run(argc, argv); });
}
