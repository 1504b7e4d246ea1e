/*
 * Plays one turn, from the pick through the finish to a failed declaration, and then checks which
 * lines the log holds. The variants word their lines differently, so a line is tested for its
 * absence as well as its presence.
 */
#include "support/scripted_table.h"

namespace support {
namespace {

TABLE_SUITE(TableLog, EVERY_VARIANT);

// A format is checked only when its line is written, so a turn is played to write them.
TEST_P(TableLog, HasEachVariantsOwnLinesAndNoOthers) {
    startOwnTurn();
    pick("C_2_0_1");
    tap("MyCards/C_2_0_1");
    run(0.2);
    postFinish(ownSeat, "C_2_0_1", dealtWith());
    postDeclaration(ownSeat, false);
    frame();

    // Two lines belong to Deals alone; the others divide Points from Deals and Pool.
    const bool isDeals = GetParam() == Dialect::Deals;
    const std::pair<const char*, bool> lines[] = {
        {"=====================  no5", !isPoints()},
        {"SetDropButton13  || Table State ROUND_STARTED", !isPoints()},
        {"CardCount 14 || Select Card1", !isPoints()},
        {" SetUserData || SetDeclairedMode || Massage  INVALID", !isPoints()},
        {"maxPlayerCount => 4", isDeals},
        {"SetUserInformation || gameScore => 0", isDeals},
        {"TableSetting || no => 5", isPoints()},
        {"SetDropButton13 || ROUND_STARTED", isPoints()},
        {"SetClosedCard||Loopcount0", isPoints()},
        {"pointRummy_GameManager.playerState => PLAYING", isPoints()},
        {"Massage  WRONG_SHOW", isPoints()},
    };
    // Comparing with isWritten fails both when a line is missing and when another variant's line
    // turns up.
    for (const auto& [line, isWritten] : lines) EXPECT_EQ(log.contains(line), isWritten) << line;
}

}  // namespace
}  // namespace support
