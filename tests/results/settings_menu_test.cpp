/*
 * Checks the settings menu and the panels it opens: the sound and vibration choices, the last
 * deal, the table information and the rules. Most tests go through `chooseFromMenu`, which opens
 * the menu, waits for it to slide in and taps an entry. The choices are read from the fake
 * settings store, which lasts through a restart of the table. The pool rules are tested apart,
 * since they need a table for each pool size.
 */
#include "results/seated_player.h"

namespace results_test {
namespace {

class SettingsMenu : public AtTable {};

TEST_P(SettingsMenu, ClosingItTwiceKeepsItClosedAndAToggleCancelsTheSlide) {
    tap("settingButton");
    run(0.6);
    EXPECT_EQ(spriteOf("settingButtonImg"), "iconClose");
    // Starts closing the menu and opens it again 0.2 s later, before the slide is over. The full
    // second that follows would let an uncancelled slide hide the menu.
    tap("settingButton");
    run(0.2);
    tap("settingButton");
    run(1);
    EXPECT_TRUE(canReach("helpButton"));

    tap("settingMenuCloseButton");
    // The turns arrive right after the close button, before the slide has had its time. They must
    // not bring the menu back or leave its icon wrong.
    startTurn();
    startTurn();
    run(1);
    EXPECT_FALSE(isOnShow("settingPanal"));
    EXPECT_FALSE(isOnShow("settingMenuBack"));
    EXPECT_EQ(spriteOf("settingButtonImg"), "iconMenu");
}

TEST_P(SettingsMenu, ChoicesStartOnAndOutliveARestart) {
    // A reference, so it shows what the game writes later. Nothing was stored beforehand, and both
    // choices are written as "ON".
    auto& stored = fakes.settings.values;
    EXPECT_EQ(stored["Sound"], "ON");
    EXPECT_EQ(stored["Vaibrate"], "ON");
    EXPECT_EQ(fakes.audio.music, "backClip");
    chooseFromMenu("sound");
    EXPECT_EQ(stored["Sound"], "OFF");
    EXPECT_EQ(fakes.audio.music, "");

    // A stored value that is neither "ON" nor "OFF" counts as off, which is why one tap after the
    // restart turns it to "ON".
    stored["Vaibrate"] = "perhaps";
    sitDown(2, 0);
    // The stored "OFF" is obeyed from the start, so the music does not come back.
    EXPECT_EQ(fakes.audio.music, "");
    chooseFromMenu("vaibrate");
    EXPECT_EQ(spriteOf("soundImage"), "switchOff");
    EXPECT_EQ(spriteOf("vibrateImage"), "switchOn");
    EXPECT_EQ(stored["Vaibrate"], "ON");
}

TEST_P(SettingsMenu, AsksForTheLastDealAndTheTableInformation) {
    // The player sits in round 2, and both requests name the round before it.
    const json request{{"userId", "me"}, {"tableId", kTableId}, {"currentRound", 1}};
    chooseFromMenu("lastDealButton");
    EXPECT_THAT(requests("LAST_DEAL"), ElementsAre(request));
    chooseFromMenu("tableInformationButton");
    EXPECT_THAT(requests("SETTING_MENU_GAME_TABLE_INFO"), ElementsAre(request));
    EXPECT_FALSE(isOnShow("settingPanal"));

    send("SETTING_MENU_GAME_TABLE_INFO",
         {{"tableId", kTableId},
          {"gameType", "Cash"},
          {"variant", "13 cards"},
          {"numberOfDeck", 2},
          {"printedJoker", "1 a deck"},
          {"printedValue", 7},
          {"drop", {{"FRIST_DROP", "20"}, {"MIDDLE_DROP", "40"}, {"LAST_DROP", "80"}}}});
    // A superset, because the panel has labels of its own besides these values. The three drops
    // share one text, one to a line, and Points alone shows the whole table id.
    EXPECT_THAT(textsIn("tableInformationPanal"),
                testing::IsSupersetOf(Texts{dialect == Dialect::Points ? "#" + kTableId : "#23456789", "Cash",
                                            "13 cards", "2", "1 a deck", "7", "20\n40\n80"}));
    tap("tableInformationClosedButton");
    EXPECT_FALSE(isOnShow("tableInformationPanal"));
}

TEST_P(SettingsMenu, ATurnClosesTheRules) {
    chooseFromMenu("helpButton");
    EXPECT_TRUE(isOnShow("rummyRulesPanal"));
    startTurn();
    EXPECT_FALSE(isOnShow("rummyRulesPanal"));
}

INSTANTIATE_TEST_SUITE_P(Variant, SettingsMenu, testing::Values(EVERY_VARIANT), variantName);

// Not a `SettingsMenu` test, as that fixture keeps the default pool of 101. Each size gets a
// player of its own.
TEST(PoolRules, QuoteTheFiguresOfThePoolBeingPlayed) {
    for (const auto& [size, limit, first, middle] :
         {std::tuple{61, "61.", "15", "30"}, {101, "101.", "20", "40"}, {0, "201.", "25", "50"}}) {
        SeatedPlayer player(Dialect::Pool, size);
        player.chooseFromMenu("helpButton");
        EXPECT_THAT(player.textOf("eliminated"), testing::EndsWith(limit));
        EXPECT_THAT(player.textOf("dropValue"),
                    testing::ContainsRegex(fmt::format("{}pt.*{}pt.*80pt", first, middle)));
        EXPECT_EQ(player.textOf("firstDropValue"), fmt::format("{} Points", first));
        EXPECT_EQ(player.textOf("middleDropValue"), fmt::format("{} Points", middle));
    }
}

}  // namespace
}  // namespace results_test
