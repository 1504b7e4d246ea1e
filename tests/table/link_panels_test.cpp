/*
 * Drives the link panels and the lobby pickers inside the variants' real scenes, with fake sockets
 * in place of a server. A LinkScene loads the scene, ties the panels to the link and starts it.
 * The tests then tap buttons, let simulated time pass, and look at the lobby record, the messages
 * sent or the nodes on show. Sockets are polled only within frames, so nothing arrives unless time
 * is passed.
 */
#include "table/link_panels.h"

#include <gmock/gmock.h>

#include "platform/scene/bundle.h"
#include "platform/scene/stage.h"
#include "support/fakes.h"
#include "variants/link_rules.h"

namespace rummy {
namespace {

using platform::NodeRef;
using testing::HasSubstr;

/// A variant's real scene with only its link wired, tapped through the hit test.
struct LinkScene : support::FakeServices {
    LinkScene(std::string_view name, Dialect dialect, bool gameRunOnSDK)
        : scene(load(name)),
          panels(scene, linkRules(dialect)),
          link({services,
                stage.scheduler,
                config,
                linkRules(dialect),
                readLinkSettings(scene, gameRunOnSDK),
                panels,
                {.resetGame = [] {}, .paused = [] {}}},
               identity) {
        // The buttons and the accepting handler are in place before start(), so that a socket
        // opened by it is accepted. The ten frames after it let the connection settle before a
        // test acts.
        panels.bindButtons(link);
        sockets.onOpen = [](support::FakeLink& client) { client.accept(); };
        link.start();
        pass(0.1);
    }

    platform::Scene& load(std::string_view name) {
        // Being static, the bundle is read once and shared by the scenes of later tests. The stage
        // owns the scene, and the reference returned is valid only while that scene is the one
        // shown.
        static const auto bundle = std::make_shared<const platform::Bundle>(
            platform::Archive(std::filesystem::path(BINARY_DIR "/games.bundle")));
        stage.show(std::make_unique<platform::Scene>(stage, bundle, name));
        return stage.scene();
    }

    void pass(double seconds) {
        // Time advances in frames of 10 ms, so 0.25 s is 25 frames. The cast drops any part of a
        // frame, and a wait below 0.01 s does nothing.
        for (int frames = static_cast<int>(seconds * 100); frames > 0; --frames)
            stage.frame(0.01, [this] { poll(); });
    }

    void tap(const NodeRef& node) {
        // The point is taken once, so that press and release hit the same spot even if the press
        // moves the node.
        const platform::Vec2 point = node->worldPosition();
        stage.pointer.press(*scene.root(), point);
        stage.pointer.release(*scene.root(), point);
        pass(0.05);
    }

    void tap(std::string_view name) { tap(scene.node(name)); }

    bool isLit(std::string_view name) const {
        return scene.node(name)->image->sprite == scene.values("lobby").sprite("active");
    }

    // The odd lobby id is a marker: a test can tell from it whether a picker has overwritten the
    // host's record.
    OrvinSDK::SDKConfigData config{.lobbyData = {.noOfPlayer = 5, ._id = "host's"},
                                   .socketDetails = {"ws://table.invalid", "0"}};
    TableIdentity identity;
    // Members are built in the order declared: load() needs the stage, and the panels and the link
    // need the scene. Moving one up would use another before it exists.
    platform::Stage stage{{1920, 1080}};
    platform::Scene& scene;
    LinkPanels panels;
    Link link;
};

TEST(LobbyPicker, DealsAndPoolWriteTheChoiceIntoTheLobbyRecord) {
    struct Case {
        Dialect dialect;
        std::vector<std::string> taps;
        int players;
        std::string lobbyId;
        std::string type;
    };
    // Rows without taps expect the default choice, which the picker must write as soon as it is
    // built. The second and third rows tap the same two buttons in opposite order and expect
    // different lobby ids, so the order of taps is part of what is checked.
    for (const auto& [dialect, taps, players, lobbyId, type] :
         std::vector<Case>{{Dialect::Pool, {}, 2, "1000000002", "101 Pool"},
                           {Dialect::Pool, {"players4", "poolType2"}, 4, "10000000018", "201 Pool"},
                           {Dialect::Pool, {"poolType2", "players4"}, 4, "1000000004", "201 Pool"},
                           {Dialect::Deals, {}, 2, "1000000002", "2 Deals"},
                           {Dialect::Deals, {"players6", "poolType2"}, 6, "10000000015", "3 Deals"}}) {
        const bool isPool = dialect == Dialect::Pool;
        LinkScene run(isPool ? "PoolRummy" : "DealRummy", dialect, false);
        auto& lobby = run.config.lobbyData;
        const PoolRummy::LobySelectionHandler picker(
            run.scene, isPool ? PoolRummy::kPoolLobbyRules : PoolRummy::kDealsLobbyRules, lobby, run.link);
        for (const auto& name : taps) run.tap(name);

        // Pool keeps the chosen type in gameModeName, Deals in subMode.
        EXPECT_EQ(std::tie(lobby.noOfPlayer, lobby._id, isPool ? lobby.gameModeName : lobby.subMode),
                  std::tie(players, lobbyId, type));
        // The rows with taps change both options, so both defaults must go dark in them.
        EXPECT_EQ(run.isLit("players2"), taps.empty());
        EXPECT_EQ(run.isLit("poolType1"), taps.empty());
        for (const auto& name : taps) EXPECT_TRUE(run.isLit(name)) << name;
    }
}

TEST(LobbyPicker, LeavesTheHostsChoiceAlone) {
    LinkScene run("PoolRummy", Dialect::Pool, true);
    PoolRummy::LobySelectionHandler picker(run.scene, PoolRummy::kPoolLobbyRules, run.config.lobbyData,
                                           run.link);
    // The handler is called directly, since the dashboard with its buttons is not shown when the
    // host has chosen.
    picker.Player(4);
    EXPECT_EQ(run.config.lobbyData._id, "host's");
    EXPECT_FALSE(run.panels.isDashboardShown());
}

TEST(LobbyPicker, CanPlayAgainAfterAPauseCutTheAttemptShort) {
    LinkScene run("DealRummy", Dialect::Deals, false);
    const PoolRummy::LobySelectionHandler picker(run.scene, PoolRummy::kDealsLobbyRules, run.config.lobbyData,
                                                 run.link);
    run.tap("playNowButton");
    // Only the 0.05 s of the tap have passed, so the pause falls early in the attempt. The second
    // tap must open a second socket.
    run.link.OnApplicationPause(true);
    run.link.OnApplicationPause(false);
    run.tap("playNowButton");
    EXPECT_EQ(run.sockets.links.size(), 2);
}

TEST(LobbyPicker, PointsSignsUpForItsChoiceAndCanChooseAgainAfterAFailure) {
    LinkScene run("PointRummy", Dialect::Points, false);
    const PointRummy::LoadingScreen picker(run.scene, run.link);
    for (const auto& [button, table] : {std::pair{"players6", R"("lobbyId":"1000000006","entryFee":0.6)"},
                                        {"players4", R"("lobbyId":"1000000004","entryFee":0.4)"}}) {
        run.tap(button);
        run.tap("playNowButton");
        EXPECT_THAT(run.sockets.last().sent("SIGNUP").at(0), HasSubstr(table));

        // SIGNUP is left unanswered for 10 s, which must bring up the error popup. Leaving it
        // leads back to the picker, where the next row makes another choice on a new attempt.
        run.pass(10);
        ASSERT_TRUE(run.panels.isErrorPopupOpen());
        run.tap("socketErrorExitButton");
    }
}

TEST(LinkPanels, TheRejoinPopupOfPointsTakesOneAnswer) {
    LinkScene run("PointRummy", Dialect::Points, true);
    // The reply to SIGNUP itself carries the event REJOIN_POPUP, in place of a seat at a table.
    run.sockets.last().acknowledge("SIGNUP", R"({"eventName":"REJOIN_POPUP","data":{}})");
    run.pass(0.5);
    run.tap("rejoinButton");
    run.tap("newGameButton");
    // ElementsAre with one matcher allows exactly one request, so the tap on the second button
    // must have sent nothing.
    EXPECT_THAT(run.sockets.last().sent("REJOIN_OR_NEW_GAME"),
                testing::ElementsAre(HasSubstr(R"("isRejoin":true)")));
}

TEST(LinkPanels, TheDotsOfPointsAppearOneByOneUntilTheLoaderGoes) {
    LinkScene run("PointRummy", Dialect::Points, true);
    // The constructor has already passed 0.1 s, so the text is read at about 0.1, 0.35, 0.6, 0.85
    // and 1.1 s: one dot more each time, then none again.
    for (const char* text : {"Connecting", "Connecting.", "Connecting..", "Connecting...", "Connecting"}) {
        EXPECT_EQ(run.scene.node("loaderText")->label->text, text);
        run.pass(0.25);
    }
    // The connection is ended first, so that a task still pending afterwards would point to the
    // loader's dots.
    run.link.connection.SocketDestroy();
    run.panels.loaderOFF();
    EXPECT_EQ(run.stage.scheduler.pendingCount(), 0);
}

}  // namespace
}  // namespace rummy
