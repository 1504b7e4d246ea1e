// What the module holds: the real program's peak, the most that is the module's own, and what is left
// after many rounds.

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include <fmt/core.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include "app/desktop/desktop.h"
#include "bench/figures.h"
#include "platform/audio/sdl_audio.h"
#include "platform/render/draw_list.h"
#include "platform/render/textures.h"
#include "platform/render/window.h"
#include "support/child_process.h"
#include "support/replay.h"
#include "support/temp_folder.h"

namespace bench {
namespace {

using support::ChildProcess;

constexpr int kEarlyRounds = 10;
constexpr int kLateRounds = 500;
/// The allocator's own rounding moves the total by a few hundred bytes. The smallest block, lost once a
/// round, would add 16 kB, which is about thirty times this.
constexpr double kHeapRounding = 1.0001;
constexpr platform::Vec2 kScreenSize{1920, 1080};
constexpr double kMegabyte = 1 << 20;
/// What the module may hold itself, its heap and its textures, at most.
constexpr double kOwnMegabytes = 40;

constexpr const char* kServerScript = SOURCE_DIR "/tools/table-server/server.js";
constexpr const char* kLaunchScript = SOURCE_DIR "/tools/table-server/launch.js";
constexpr const char* kBundle = BINARY_DIR "/games.bundle";
constexpr const char* kProgram = BINARY_DIR "/rummy";

double peakMegabytes(const ChildProcess& process) {
    std::ifstream status(fmt::format("/proc/{}/status", process.id()));
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:" && status >> kilobytes) return kilobytes * 1024 / kMegabyte;
    }
    throw std::runtime_error("The program ended before it was measured");
}

double emptyWindowPeak() {
    ChildProcess window({BINARY_DIR "/empty-window"});
    window.readLine();
    return peakMegabytes(window);
}

/// A short round at the stand-in server, and then its scoreboard.
class StandInRound {
public:
    explicit StandInRound(const std::string& variant)
        : server({"node", kServerScript, "--seed", "1", "--toss", "bot", "--bots-win-after", "1",
                  "--turn-timer", "2", "--extra-turns", "0", "--declare-timer", "3", "--board-timer", "4"}),
          launch(askLauncher(variant, nlohmann::json::parse(server.readLine()).at("port").dump())) {}

    /// What the host hands the game.
    const std::string& launchText() const { return launch; }

    /// Runs `meanwhile` until the scoreboard has been shown, or taken down.
    void waitForScoreBoard(bool isShown, const std::function<void()>& meanwhile) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
        while (isScoreBoardShown() != isShown) {
            if (std::chrono::steady_clock::now() >= deadline)
                throw std::runtime_error("The round did not end");
            meanwhile();
        }
    }

private:
    bool isScoreBoardShown() {
        server.writeLine(R"({"cmd":"state"})");
        return nlohmann::json::parse(server.readLine()).at("phase") == "scoreboard";
    }

    static std::string askLauncher(const std::string& variant, const std::string& port) {
        ChildProcess launch({"node", kLaunchScript, variant, "6", "false", port, kBundle});
        return launch.readLine();
    }

    ChildProcess server;
    std::string launch;
};

/// `rummy` itself, with its sound, socket and avatars, through the round and its scoreboard.
double programPeak(const std::string& variant) {
    StandInRound round(variant);
    const support::TempFolder data;
    ChildProcess game({kProgram, "--config", "-", "--size",
                       fmt::format("{}x{}", int(kScreenSize.x), int(kScreenSize.y)), "--data-dir",
                       data.path});
    game.writeLine(round.launchText());
    game.closeInput();
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
    round.waitForScoreBoard(true, pause);
    round.waitForScoreBoard(false, pause);
    return peakMegabytes(game);
}

/// Counts the free blocks that the allocator keeps at hand as in use, a few hundred kB at most.
double heapNow() {
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

struct OwnMemory {
    double heap = 0;
    double textures = 0;
};

enum class Drawing { Off, On };

/// The most that the module holds between two frames, in bytes: the program's loop in this process, on the
/// same backends, through the same round. The driver's allocations are on the heap too, so the heap only
/// counts while nothing is drawn, and the textures only while something is.
OwnMemory ownPeak(const std::string& variant, Drawing drawing) {
    StandInRound round(variant);
    const support::TempFolder data;
    std::istringstream launch(round.launchText());
    const rummy::DesktopOptions options{
        .configFile = "-", .dataFolder = data.path.string(), .screenSize = kScreenSize};
    const double heapBefore = heapNow();
    const std::size_t texturesBefore = platform::textureBytes();

    OwnMemory peak;
    {
        std::optional<platform::Window> window;
        if (drawing == Drawing::On)
            window.emplace("Benchmark", kScreenSize, platform::Window::Place::OffScreen);
        rummy::Desktop desktop(options, launch, platform::makeSdlAudio());
        const auto frame = [&] {
            desktop.frame();
            platform::DrawList list = buildDrawList(desktop.module().stage());
            if (window) window->present(std::move(list));
            peak.heap = std::max(peak.heap, heapNow() - heapBefore);
            peak.textures = std::max(peak.textures, double(platform::textureBytes() - texturesBefore));
            if (desktop.isFinished()) throw std::runtime_error("The game ended in its first round");
            desktop.waitForFrame();
        };
        // Asked at every frame, the server would slow the loop down.
        constexpr int kFramesBetweenQuestions = 10;
        const auto frames = [&] {
            for (int count = 0; count < kFramesBetweenQuestions; ++count) frame();
        };
        round.waitForScoreBoard(true, frames);
        round.waitForScoreBoard(false, frames);
    }
    if (platform::textureBytes() != texturesBefore) throw std::runtime_error("The textures were miscounted");
    return peak;
}

/// The allocator keeps a few freed blocks of each small size at hand, and counts them as in use. Filled to
/// the brim, that store is the same at every count.
void fillAllocatorCache() {
    constexpr std::size_t kSizeStep = 8;
    constexpr std::size_t kLargestKept = 1100;
    constexpr std::size_t kMoreThanKept = 32;
    for (std::size_t size = kSizeStep; size <= kLargestKept; size += kSizeStep) {
        const std::vector<std::vector<char>> blocks(kMoreThanKept, std::vector<char>(size));
    }
}

/// Exact to the byte, unlike `heapNow`.
double heapInUse() {
    fillAllocatorCache();
    return heapNow();
}

}  // namespace

Figures measurePeakMemory(const std::string& variant) {
    const double heap = ownPeak(variant, Drawing::Off).heap / kMegabyte;
    const double textures = ownPeak(variant, Drawing::On).textures / kMegabyte;
    return {
        {"peak memory of the program", "MB", programPeak(variant), "an empty window", emptyWindowPeak(), 1.5},
        {fmt::format("own memory: heap {:.0f}, textures {:.0f}", heap, textures), "MB", heap + textures,
         "allowed", kOwnMegabytes, 1}};
}

Figures measureGrowth(const std::string& variant) {
    const support::RecordedRound game(variant);
    support::Replay replay(variant);
    replay.aroundFrame = [&](const auto& frame) {
        frame();
        buildDrawList(replay.module().stage());
    };
    const auto play = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) replay.play(game.round);
        return std::pair(replay.census(), heapInUse());
    };
    replay.play(game.opening);
    const auto [early, earlyHeap] = play(kEarlyRounds);
    const auto [late, lateHeap] = play(kLateRounds - kEarlyRounds);
    if (late.links != 1) throw std::runtime_error("The module lost step with the recording");

    const auto row = [](const char* what, const char* unit, double after, double before, double ratio = 1) {
        return Figure{fmt::format("{} after {} rounds", what, kLateRounds),
                      unit,
                      after,
                      fmt::format("after {}", kEarlyRounds),
                      before,
                      ratio};
    };
    return {row("nodes", "", late.nodes, early.nodes), row("timers", "", late.timers, early.timers),
            row("tweens", "", late.tweens, early.tweens),
            row("heap", "B", lateHeap, earlyHeap, kHeapRounding)};
}

}  // namespace bench
