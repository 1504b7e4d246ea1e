/*
 * Checks the string helpers of the table: card identifiers, shortened names and table ids, and
 * written amounts. The inputs stand beside the exact text expected back, so no scene, clock or
 * server is involved.
 */
#include <gtest/gtest.h>

#include "table/card_identifier.h"
#include "table/texts.h"

namespace rummy {
namespace {

TEST(CardIdentifier, GivesTheFaceAndTheWildMark) {
    const struct {
        const char* identifier;
        const char* face;
        bool isMarked;
    } cases[] = {
        {"H_4_0_2", "H_4_0", false},
        {"C_6_J_1", "C_6_0", true},
        {"J_J_J_2", "0_0_0", false},
        {"S_11_0", "S_11_0", false},
        {"D_1_0_1", "D_14_0", false},
        {"hidden", "", false},
        {"", "", false},
    };
    // The identifier is streamed into both expectations so that a failure names its row.
    for (const auto& card : cases) {
        EXPECT_EQ(faceName(card.identifier), card.face) << card.identifier;
        EXPECT_EQ(showsWildMark(card.identifier), card.isMarked) << card.identifier;
    }
}

TEST(CardIdentifier, GoesBackToTheServerInItsOwnForm) {
    // A card of the wild card's rank goes out with J in its third field: H_4_0_1 with S_4_0_2
    // gives H_4_J_1, while S_10_0_1 with C_6_0_1 stays as it is. An empty wild card changes
    // nothing.
    const struct {
        const char* name;
        const char* wildCard;
        const char* sent;
    } cases[] = {
        {"0_0_0_2", "C_6_0_1", "J_J_J_2"},    {"H_4_0_1", "S_4_0_2", "H_4_J_1"},
        {"S_10_0_1", "D_10_0_1", "S_10_J_1"}, {"S_10_0_1", "C_6_0_1", "S_10_0_1"},
        {"C_6_J_1", "C_6_0_2", "C_6_J_1"},    {"J_J_J_1", "J_J_J_2", "J_J_J_1"},
        {"H_4_0_2", "", "H_4_0_2"},
    };
    for (const auto& card : cases) EXPECT_EQ(SetCardOrignalName(card.name, card.wildCard), card.sent);
}

TEST(Texts, AreCutBetweenCharacters) {
    EXPECT_EQ(shorten("Annette", 7), "Annette");
    EXPECT_EQ(shorten("Annabelle", 7), "Annabel...");
    // The limit counts code points, not bytes: these three take nine bytes in UTF-8.
    EXPECT_EQ(shorten("अनन्या", 3), "अनन...");
    EXPECT_EQ(shorten("\xff\xfe\xfd", 1), "\uFFFD...");
    EXPECT_EQ(shortTableId("table-0123456789"), "#23456789");
    EXPECT_EQ(shortTableId("é42"), "#é42");
}

TEST(Texts, WriteAmountsAsAPlayerReadsThem) {
    EXPECT_EQ(formatAmount(0), "0");
    // Widened to double, 0.2F is about 0.200000003, so the noise must be rounded away.
    EXPECT_EQ(formatAmount(0.2F), "0.2");
    EXPECT_EQ(formatAmount(1000), "1000");
    EXPECT_EQ(formatAmount(-37.5), "-37.5");
    EXPECT_EQ(formatAmount(1234.56789), "1234.568");
    EXPECT_EQ(formatAmount(25000000), "25000000");
}

}  // namespace
}  // namespace rummy
