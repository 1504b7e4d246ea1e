/*
 * Replays scripts against each variant and checks that they do no lasting harm. One test feeds the
 * saved cases to playHostile; the other plays a recorded opening, repeats its round and compares
 * counts of what is left over.
 */
#include "support/replay.h"

#include <gtest/gtest.h>

namespace support {
namespace {

class Replayed : public testing::TestWithParam<std::string> {};

TEST_P(Replayed, InputsThatOnceDidHarmDoNone) {
    for (const auto& file : std::filesystem::directory_iterator(SOURCE_DIR "/tests/fuzz/cases")) {
        // A case belongs to the variant whose name its file name starts with; a file without such
        // a prefix is skipped.
        if (!file.path().filename().string().starts_with(GetParam())) continue;
        EXPECT_NO_THROW(playHostile(GetParam(), readScript(file.path()))) << file.path();
    }
}

TEST_P(Replayed, RoundAfterRoundLeavesNothingBehind) {
    const RecordedRound game(GetParam());
    Replay replay(GetParam());
    replay.play(game.opening);
    const Census empty = replay.census();
    const auto after = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) replay.play(game.round);
        return replay.census();
    };

    std::size_t mostNodes = 0;
    replay.aroundFrame = [&](const auto& frame) {
        frame();
        mostNodes = std::max(mostNodes, replay.census().nodes);
    };
    const Census early = after(2);
    // Resetting the peak here makes the later one cover the last six rounds alone.
    const std::size_t mostNodesEarly = std::exchange(mostNodes, 0);
    const Census late = after(6);

    // Guards the comparisons below against passing on an idle table: from 200 nodes, the peak must
    // exceed 200 + 78.
    EXPECT_GT(mostNodes, empty.nodes + 6 * 13) << "the last rounds never showed a scoreboard";
    EXPECT_EQ(late.links, 1) << "the module lost step with the recording";
    EXPECT_LE(mostNodes, mostNodesEarly);
    EXPECT_LE(late.nodes, early.nodes);
    EXPECT_LE(late.timers, early.timers);
    EXPECT_LE(late.tweens, early.tweens);
}

INSTANTIATE_TEST_SUITE_P(EachVariant, Replayed, testing::Values("deals", "pool", "points"),
                         [](const auto& instance) { return instance.param; });

}  // namespace
}  // namespace support
