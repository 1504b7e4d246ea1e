// What the module holds: the real program's peak, and what is left after many rounds.

#include <fstream>

#include <fmt/core.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include "bench/figures.h"
#include "platform/render/draw_list.h"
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

double peakMegabytes(const ChildProcess& process) {
    std::ifstream status(fmt::format("/proc/{}/status", process.id()));
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("The program ended before it was measured");
}

double emptyWindowPeak() {
    ChildProcess window({BINARY_DIR "/empty-window"});
    window.readLine();
    return peakMegabytes(window);
}

void waitForScoreBoard(ChildProcess& server, bool isShown) {
    const auto isSo = [&] {
        server.writeLine(R"({"cmd":"state"})");
        return (nlohmann::json::parse(server.readLine()).at("phase") == "scoreboard") == isShown;
    };
    if (!support::waitUntil(isSo, std::chrono::minutes(3))) throw std::runtime_error("The round did not end");
}

/// `rummy` itself, with its sound, socket and avatars, through a round at the stand-in and its scoreboard.
double programPeak(const std::string& variant) {
    ChildProcess server({"node", SOURCE_DIR "/tools/table-server/server.js", "--seed", "1", "--toss", "bot",
                         "--bots-win-after", "1", "--turn-timer", "2", "--extra-turns", "0",
                         "--declare-timer", "3", "--board-timer", "4"});
    const std::string port = nlohmann::json::parse(server.readLine()).at("port").dump();
    ChildProcess launch({"node", SOURCE_DIR "/tools/table-server/launch.js", variant, "6", "false", port,
                         BINARY_DIR "/games.bundle"});

    const support::TempFolder data;
    ChildProcess game({BINARY_DIR "/rummy", "--config", "-", "--size", "1920x1080", "--data-dir", data.path});
    game.writeLine(launch.readLine());
    game.closeInput();
    waitForScoreBoard(server, true);
    waitForScoreBoard(server, false);
    return peakMegabytes(game);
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

double heapInUse() {
    fillAllocatorCache();
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

}  // namespace

Figures measurePeakMemory(const std::string& variant) {
    return {{"peak memory of the program", "MB", programPeak(variant), "an empty window", emptyWindowPeak(),
             1.5}};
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
