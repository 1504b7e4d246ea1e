/*
 * Runs the launcher from a JSON configuration to the opened game scene, or to a problem shown on
 * its own screen. The fixture edits the configuration, hands it to a fake host as text and then
 * moves time on by frames, so each step can be checked at its exact moment. The tests also cover
 * the way back: the single result for the host, pausing, and keeping the access token out of the
 * log.
 */
#include "launcher/orvin_game_manager.h"

#include <gmock/gmock.h>

#include "platform/device/files.h"
#include "support/module_driver.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LauncherTest : public testing::Test, public support::ModuleDriver {
protected:
    // The splash is kept on because its timing is under test, and the maker returns no game, so a
    // scene can open without one. Tests that need a game replace gameMaker before they start.
    LauncherTest() {
        options.skipsSplash = false;
        options.gameMaker = [](auto&&...) { return nullptr; };
        gameData()["game"] = "PoolRummy";
    }

    // This is a reference into the configuration, so a change counts only if it is made before
    // startFromConfiguration turns the whole into text.
    nlohmann::json& gameData() { return configuration["data"]["gameData"]; }

    void startFromConfiguration() {
        host.configuration = configuration.dump();
        start();
    }

    // Five seconds are more than the three that a launch takes, so still being in the Launcher
    // scene means that no game was opened. The log is searched for the token as well, because an
    // error message could easily repeat the text it failed on.
    void expectProblem(const std::string& part) {
        run(5);
        ASSERT_EQ(scene().name(), "Launcher");
        EXPECT_THAT(module().launcher().problem(), HasSubstr(part));
        EXPECT_EQ(textOf("problemText"), module().launcher().problem());
        EXPECT_TRUE(isOnShow("problemText"));
        EXPECT_FALSE(isOnShow("laodingText"));
        EXPECT_THAT(host.results, testing::IsEmpty());
        EXPECT_FALSE(log.contains(kToken));
    }
};

TEST_F(LauncherTest, TurnsTheScreenShowsTheSplashAndOpensTheSceneAfterThreeSeconds) {
    startFromConfiguration();
    EXPECT_TRUE(log.contains("Yes, Asset Bundle And Game Name is Loaded"));
    EXPECT_TRUE(log.contains("|| i: 0 || scenePaths || scenes/DealRummy.json"));
    // The clock stops one frame short of each moment and then takes that frame. The screen turns
    // and the first splash shows at 1.0 s, the game's splash at 1.5 s, and the scene opens at 1.5
    // + 1.5 = 3.0 s, neither earlier nor later.
    run(1 - kFrame);
    EXPECT_FALSE(fakes.device.landscape);
    frame();
    EXPECT_TRUE(fakes.device.landscape);
    EXPECT_TRUE(isOnShow("TrioplaySpalshImage"));
    run(0.5);
    EXPECT_TRUE(isOnShow("PoolRummySplash"));
    EXPECT_FALSE(isOnShow("TrioplaySpalshImage"));
    run(1.5 - kFrame);
    EXPECT_EQ(scene().name(), "Launcher");
    frame();
    EXPECT_EQ(scene().name(), "PoolRummy");
    // A timer left over from the launcher would fire in the game's scene.
    EXPECT_EQ(module().stage().scheduler.pendingCount(), 0);
}

TEST_F(LauncherTest, TheFirstSplashThatContainsTheNameIsShownAndAPortraitGameIsNotTurned) {
    // "Po" is part of both PoolRummySplash and PointRummySplash, so only the order of the search
    // decides which one shows.
    gameData()["game"] = "Po";
    gameData()["isLandscapeGame"] = false;
    startFromConfiguration();
    run(1.4);
    EXPECT_FALSE(isOnShow("PoolRummySplash"));
    run(0.1);
    EXPECT_TRUE(isOnShow("PoolRummySplash"));
    EXPECT_FALSE(isOnShow("PointRummySplash"));
    EXPECT_FALSE(fakes.device.landscape);
}

TEST_F(LauncherTest, AGameWithoutASplashKeepsTheLoadingLabelGoingUntilItsSceneIsMissed) {
    gameData()["game"] = "Ludo";
    startFromConfiguration();
    // A dot is added every half second, and after three dots the label starts over: bare at 0 s,
    // three dots at 1.5 s, bare again at 2.0 s. The loop ends at 2.5 s, before the scene is due.
    for (const char* text : {"Loading", "Loading.", "Loading..", "Loading...", "Loading"}) {
        EXPECT_EQ(textOf("laodingText"), text);
        run(0.5);
    }
    EXPECT_TRUE(isOnShow("TrioplaySpalshImage"));
    expectProblem("no scene \"Ludo\"");
}

TEST_F(LauncherTest, ABadConfigurationIsSaidOnTheScreenAndNeverQuoted) {
    start();
    expectProblem("No launch configuration");
    // The extra brace makes the text invalid JSON while the token is still in it.
    host.configuration = configuration.dump() + "}";
    start();
    expectProblem("configuration");

    // Encoded twice, so that the token is inside a text.
    configuration["data"] = configuration["data"].dump();
    startFromConfiguration();
    expectProblem("configuration");
}

TEST_F(LauncherTest, ABadBundleIsSaidOnTheScreenAndNotLoggedAsLoaded) {
    const support::TempFolder folder;
    const std::string sound = platform::readFile(BINARY_DIR "/games.bundle").value_or("");
    std::string damaged = sound;
    // Flips four bits of one byte well past the first mention of the entry's name, so the archive
    // still opens and only the check of that entry's content fails. If the bundle could not be
    // read, the text is empty and at() throws.
    damaged.at(sound.find("atlas/0.png") + 5000) ^= 0x55;
    const std::pair<std::string, std::string> cases[] = {
        {"", "names no game bundle"},
        {folder.path / "missing", "no such file"},
        {folder.path, "no such file"},
        {folder.write("text", "not a bundle"), "not a readable archive"},
        {folder.write("cut", sound.substr(0, sound.size() / 2)), "not a readable archive"},
        {folder.write("damaged", damaged), "atlas/0.png is corrupt"},
    };
    for (const auto& [path, problem] : cases) {
        gameData()["assetsPath"] = path;
        startFromConfiguration();
        expectProblem(problem);
    }
    // The six cases share one log, and just one of them may write this line.
    EXPECT_EQ(log.count("Asset Bundle Could Not Be Found"), 1);
    EXPECT_FALSE(log.contains("Yes, Asset Bundle"));
}

TEST_F(LauncherTest, AGameThatCannotBeWiredLeavesTheLauncherScreen) {
    // The failed look-up inside the maker has to end as a problem on the launcher's screen, not in
    // a half-made game.
    options.gameMaker = [](auto, platform::Scene& scene, auto&&...) {
        scene.node("noSuchButton");
        return nullptr;
    };
    startFromConfiguration();
    expectProblem("no node \"noSuchButton\"");
}

TEST_F(LauncherTest, TheTokenIsKeptForTheGameAndOutOfEveryLogLine) {
    // The token also sits inside another field here, so leaving out the accessToken key alone
    // would not keep it from the log.
    configuration["data"]["selfUserDetails"]["avatar"] = std::string("https://host.invalid/a?t=") + kToken;
    launch("DealRummy");
    EXPECT_EQ(module().launcher().sdkConfig.data.accessToken, kToken);
    platform::log::info("a careless line with {}", kToken);
    EXPECT_TRUE(log.contains("a careless line"));
    EXPECT_FALSE(log.contains(kToken));
}

TEST_F(LauncherTest, TheHostGetsOneResultInItsExactForm) {
    for (const bool isLowInternet : {true, false}) {
        startFromConfiguration();
        module().launcher().OnClickQuite(isLowInternet);
        // The opposite value is passed so that a second result, if it got through, would differ
        // from the first. Each new start allows one result again.
        module().launcher().OnClickQuite(!isLowInternet);
    }
    EXPECT_THAT(host.results, ElementsAre("{'data':'game End.', 'score':'0','isLowInternet':True}",
                                          "{'data':'game End.', 'score':'0','isLowInternet':False}"));
}

TEST_F(LauncherTest, AResultThatTheHostRefusedCanBeHandedBackAgain) {
    startFromConfiguration();
    // The fake host turns down one result. That one must not count as given, so the second click
    // delivers and the third is ignored.
    host.refusals = 1;
    module().launcher().OnClickQuite(true);
    EXPECT_THAT(host.results, testing::IsEmpty());
    EXPECT_TRUE(log.contains("The host took no result: the activity is gone"));

    module().launcher().OnClickQuite(true);
    module().launcher().OnClickQuite(true);
    EXPECT_THAT(host.results, ElementsAre("{'data':'game End.', 'score':'0','isLowInternet':True}"));
}

TEST_F(LauncherTest, PausingTellsTheGameOnceAndHoldsTimeAndSound) {
    struct Listener : rummy::Game {
        void onPause(bool paused) override { heard.push_back(paused); }
        std::vector<bool> heard;
    };
    options.gameMaker = [](auto&&...) { return std::make_unique<Listener>(); };
    launch("PointRummy");
    const double before = module().stage().scheduler.now(platform::Time::Real);
    module().setPaused(true);
    module().setPaused(true);
    run(10);
    EXPECT_TRUE(fakes.audio.paused);
    module().setPaused(false);
    // Ten seconds were run while paused, yet even the real-time clock stands where it did.
    EXPECT_EQ(module().stage().scheduler.now(platform::Time::Real), before);
    // The cast holds because gameMaker above made a Listener. Two calls with true were heard as
    // one.
    EXPECT_THAT(static_cast<Listener*>(module().game())->heard, ElementsAre(true, false));
}

}  // namespace
