/*
 * Checks how players are placed, named, pictured and timed around the table. The tests seat
 * players with sitDown, change the seat list or send a server event, and read the six anchors or
 * the parts of one seat. The list of names runs from the foot, where the own player sits, around
 * the table, with an empty string for an anchor without a player. Seats runs for every variant,
 * Reseating for Deals and Pool only.
 */
#include "support/scripted_table.h"

namespace support {
namespace {

using Names = std::vector<std::string>;

TABLE_SUITE(Seats, EVERY_VARIANT);
TABLE_SUITE(Reseating, DEALS_AND_POOL);

TEST_P(Seats, AreTurnedSoThatTheOwnIsAtTheFoot) {
    // The anchors used depend on the number of seats: two use 0 and 3, four use 0, 1, 3 and 5.
    // Players fill them in seat order from the own one: with four seats and own seat 2 that is P2,
    // P3, P0, P1.
    const struct {
        int seats;
        int own;
        Names atAnchors;
        bool existsInPoints;
    } cases[] = {
        {2, 1, {"P1", "", "", "P0", "", ""}, true},         {3, 0, {"P0", "", "P1", "", "P2", ""}, false},
        {4, 2, {"P2", "P3", "", "P0", "", "P1"}, true},     {5, 1, {"P1", "P2", "P3", "", "P4", "P0"}, false},
        {6, 5, {"P5", "P0", "P1", "P2", "P3", "P4"}, true},
    };
    for (const auto& table : cases) {
        sitDown(table.seats, table.own);
        // Points has no tables of three or five, so such a table must leave the six anchors empty.
        EXPECT_EQ(namesAtAnchors(), isPoints() && !table.existsInPoints ? Names(6) : table.atAnchors);
        EXPECT_FALSE(isOnShow("loader"));
    }
    EXPECT_EQ(textOf("wallatAmount"), "₹900");
    EXPECT_EQ(textOf("betAmount"), either("10", "₹0.5"));
    EXPECT_EQ(node("playingOverView/tableId")->label->text, either<std::string>("#23456789", kTableId));
}

TEST_P(Seats, ShowStatusWordsAndNamesLiterally) {
    sitDown(4, 0);
    auto list = seatList(4);
    list[1][either("userStatus", "userState")] = "LOSS";
    list[2][either("userStatus", "userState")] = "QUIT";
    list[3][either("username", "name")] = "<color=red>x";
    join(list);

    EXPECT_EQ(statusOf(1), "DECLARED");
    EXPECT_EQ(statusOf(2), "LEFT");
    EXPECT_EQ(statusOf(3), "");
    // With four seats and own seat 0, anchor 3 holds seat 2, the player who quit, whose name must
    // be gone.
    EXPECT_EQ(namesAtAnchors()[3], "");
    // The markup is shown as plain text and cut after seven characters, which leaves "<color=" and
    // the dots.
    EXPECT_TRUE(showsText("<color=..."));
}

TEST_P(Seats, CallAPlayerWithNoNameAnOpenSeatInDealsAndPoolAlone) {
    sitDown(2, 0);
    auto list = seatList(2);
    list[1][either("username", "name")] = "";
    join(list);
    EXPECT_EQ(showsText("Open seat"), !isPoints());
}

TEST_P(Seats, SurviveAListThatDoesNotFit) {
    sitDown(2, 0);
    // Neither six entries for two seats nor an empty list may disturb the players already seated.
    join(seatList(6));
    join(Json::array());
    EXPECT_EQ(namesAtAnchors(), (Names{"P0", "", "", "P1", "", ""}));
}

TEST_P(Seats, DownloadAnAvatarOnceAndKeepTheDefaultIfItIsNoPicture) {
    using Result = platform::HttpResponse::Result;
    // One white pixel.
    const std::string png(
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\0\0\0\0\x3a\x7e\x9b\x55\0\0\0\nIDAT"
        "\x78\x9c\x63\xf8\x0f\0\1\1\1\0\xb1\x38\xf6\x14\0\0\0\0IEND\xae\x42\x60\x82",
        67);
    fakes.http.responses["http://a/good"] = {Result::Success, png};
    fakes.http.responses["http://a/bad"] = {Result::Success, "<html>"};
    sitDown(4, 0);
    const auto pictureOf = [&](int seat) { return seatPart(seat, "playerProfilePic")->image->sprite->name; };
    // Read before any picture arrives, this is what seat 2 must still show after its download
    // turns out to be no image.
    const auto defaultPicture = pictureOf(0);

    auto list = seatList(4);
    list[1][either("profilePicture", "pp")] = "http://a/good";
    list[2][either("profilePicture", "pp")] = "http://a/bad";
    join(list);
    run(0.1);
    // Seat 3 asks for an address that seat 1 has already fetched. It must get the picture while
    // the number of requests stays at one.
    list[3][either("profilePicture", "pp")] = "http://a/good";
    join(list);

    EXPECT_EQ(pictureOf(1), "http://a/good");
    EXPECT_EQ(pictureOf(2), defaultPicture);
    EXPECT_EQ(pictureOf(3), "http://a/good");
    EXPECT_EQ(std::ranges::count(fakes.http.requests, "http://a/good", &FakeHttp::Request::url), 1);
}

TEST_P(Seats, MarkTheDealerAndSendTheirBootToThePot) {
    sitDown(4, 0);
    // The dealer moves from seat 2 to seat 3. Points takes the first mark away, while Deals and
    // Pool keep both on show.
    for (const int dealer : {2, 3})
        send("SET_DEALER", {{either("seatIndex", "DLR"), dealer}, {"currentRound", 2}});
    EXPECT_TRUE(seatPart(3, "dealer")->isOnShow());
    EXPECT_EQ(seatPart(2, "dealer")->isOnShow(), !isPoints());

    // Seat 9 does not exist at a table of four. It must be passed over without stopping the chips
    // of seat 1.
    send("COLLECT_BOOT_VALUE", {{either("listOfSeatsIndex", "collectBootValueSIArray"), {1, 9}},
                                {either("balance", "updatedUserWallet"), 890}});
    run(2.5);
    const auto chips = seatPart(1, "chipsToCut");
    // In Points the chips head for the origin, in the other variants for the collecting node.
    // After 2.5 s they are almost there, and by 2.7 s they are hidden.
    const auto pot = isPoints() ? Vec2{} : node("chipsCollectObject")->worldPosition();
    EXPECT_TRUE(chips->isOnShow());
    EXPECT_NEAR(chips->worldPosition().x, pot.x, 30);
    EXPECT_NEAR(chips->worldPosition().y, pot.y, 1);
    EXPECT_FALSE(seatPart(2, "chipsToCut")->isOnShow());
    EXPECT_EQ(textOf("wallatAmount"), "₹890");
    run(0.2);
    EXPECT_FALSE(chips->isOnShow());
}

TEST_P(Seats, RingKeepsTrueTimeAtAnyFrameRate) {
    sitDown(4, 0);
    postTurn(2);
    frame();
    const auto ring = seatPart(2, "timerImage");
    const auto number = [&] { return seatPart(2, "timerText")->label->text; };

    run(0.2);
    EXPECT_EQ(number(), "30");
    // A hundred frames of 0.15 s add 15 s, so less than 15 s remain and the number, rounded up,
    // reads 15. The ring fills as time passes. Its tolerance of 0.002 is 0.06 s of a 30 s turn,
    // less than half a frame, so time lost at slow frames would show.
    for (int slowFrame = 0; slowFrame < 100; ++slowFrame) frame(0.15);
    EXPECT_EQ(number(), "15");
    EXPECT_NEAR(ring->image->fill, 15.1 / 30, 0.002);
    // The time is now used up: the number stops at 1 and does not reach 0, and the ring is full.
    run(15);
    EXPECT_EQ(number(), "1");
    EXPECT_FLOAT_EQ(ring->image->fill, 1);
    EXPECT_FALSE(seatPart(2, "greenDot")->isOnShow());

    postTurn(3, 0, true);
    run(0.5);
    EXPECT_FALSE(ring->isOnShow());
    EXPECT_NE(seatPart(3, "timerImage")->image->color, ring->image->color);
}

TEST_P(Reseating, SpreadsThePlayersWhoCame) {
    // The players who came are spread as at a table of their number: four players at six seats
    // take anchors 0, 1, 3 and 5. Counts that cannot be right, 9 or -1 at four seats, leave the
    // seating as it was.
    const struct {
        int seats;
        int own;
        int players;
        Names atAnchors;
    } cases[] = {
        {6, 2, 4, {"P2", "P3", "", "P0", "", "P1"}},  {6, 0, 2, {"P0", "", "", "P1", "", ""}},
        {4, 1, 3, {"P1", "", "P2", "", "P0", ""}},    {5, 0, 3, {"P0", "", "P1", "", "P2", ""}},
        {3, 1, 2, {"P1", "", "", "P0", "", ""}},      {4, 1, 9, {"P1", "P2", "", "P3", "", "P0"}},
        {4, 1, -1, {"P1", "P2", "", "P3", "", "P0"}},
    };
    for (const auto& table : cases) {
        sitDown(table.seats, table.own);
        send("ARRANGE_SEATING", {{"playersCount", table.players}});
        // The views have 0.6 s to slide. Positions are relative to the anchor, so zero means that
        // a view has arrived.
        run(0.6);
        EXPECT_EQ(namesAtAnchors(), table.atAnchors) << table.seats << " seats, " << table.players;
        for (const auto* anchor : {"user1", "user2", "user3", "user4", "user5"}) {
            for (const auto& view : node(anchor)->children()) EXPECT_EQ(view->position, Vec2{});
        }
    }
}

TEST_P(Reseating, ClosesTheGapOfOneWhoLeftBeforeTheLockIn) {
    // The five who remain keep their order and take the anchors of a five-seat table. With own
    // seat 1 and seat 3 gone, that is P1, P2, P4, P5, P0, with anchor 3 empty.
    const struct {
        int own;
        int leaver;
        Names atAnchors;
    } cases[] = {{1, 3, {"P1", "P2", "P4", "", "P5", "P0"}}, {3, 1, {"P3", "P4", "P5", "", "P0", "P2"}}};
    for (const auto& table : cases) {
        sitDown(6, table.own);
        send("LEAVE_TABLE", {{"seatIndex", table.leaver},
                             {"isLeaveBeforeLockIn", true},
                             {"tableState", "ROUND_TIMER_STARTED"}});
        // Someone who leaves before the lock-in gets no status word, unlike one whose status is
        // QUIT.
        EXPECT_EQ(statusOf(table.leaver), "");
        send("ARRANGE_SEATING", {{"playersCount", 5}});
        EXPECT_EQ(namesAtAnchors(), table.atAnchors);
    }
}

}  // namespace
}  // namespace support
