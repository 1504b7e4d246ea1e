/*
 * Takes the player from the host's launch text to a running game scene, and back to the host at
 * the end. The constructor does the first part at once: it parses the configuration, loads the
 * bundle and starts a timed routine that turns the device, shows the splash and opens the scene. A
 * failure to get the configuration, load the bundle or open the scene ends in showProblem, which
 * leaves the launcher screen up with a message. Quitting is separate, and can be tried again until
 * the host accepts the result.
 */
#include "launcher/orvin_game_manager.h"

#include <stdexcept>

#include "platform/scene/bundle.h"

namespace OrvinSDK {
namespace {

namespace log = platform::log;
using platform::Wait;

constexpr double kWaitBeforeTurning = 1;
constexpr double kWaitBeforeSplash = 0.5;
constexpr double kSplashTime = 1.5;

constexpr std::string_view kLoadingTimer = "AnimationOnText";
constexpr double kLoadingDotInterval = 0.5;
constexpr int kMostLoadingDots = 3;

std::string loadingText(int dots) {
    return "Loading" + std::string(dots, '.');
}

}  // namespace

OrvinGameManager::OrvinGameManager(platform::Stage& stage, platform::Device& device, HostBridge& host,
                                   Launch launch)
    : stage(stage),
      device(device),
      host(host),
      launch(std::move(launch)),
      laodingText(stage.scene().node("laodingText")),
      TrioplaySpalshImage(stage.scene().node("TrioplaySpalshImage")),
      problemText(stage.scene().node("problemText")),
      timers(stage.scheduler) {
    const platform::Values values = stage.scene().values("launcher");
    allGameSceneNameList = values.texts("allGameSceneNameList");
    // These nodes pair up by index with allGameSceneNameList, so the order in both lists matters.
    for (const std::string& name : values.texts("allGameSplashImageList")) {
        allGameSplashImageList.push_back(stage.scene().node(name));
    }
    LoadingAnimation();
    start();
}

void OrvinGameManager::start() {
    // This runs inside the constructor, so a failure is shown on the screen rather than thrown,
    // and the launcher still exists to quit through.
    try {
        const std::optional<std::string> sdkConfigJsonString = host.launchText();
        log::info("OrvinGameManager || start || hasExtra {}", log::flag(sdkConfigJsonString.has_value()));
        if (!sdkConfigJsonString) throw ConfigurationError("No launch configuration was given");
        CallBackMethod(*sdkConfigJsonString);
    } catch (const std::exception& failure) {
        log::error("Exception || {}", failure.what());
        showProblem(failure.what());
    }
}

void OrvinGameManager::CallBackMethod(const std::string& jsonString) {
    // Before anything is logged: the token may stand in other members too, such as an address.
    sdkConfig = parseConfiguration(jsonString);
    accessToken.emplace(sdkConfig.data.accessToken);
    log::info("OrvinGameManager || CallBackMethod || jsonString : {}", configurationForLog(jsonString));
    log::info("OrvinGameManager || CallBackMethod || dataPath : {}", device.dataPath().string());
    log::info("OrvinGameManager || CallBackMethod || persistentDataPath : {}",
              device.persistentDataPath().string());

    const GameData& gameData = sdkConfig.data.gameData;
    log::info("OrvinGameManager || CallBackMethod || FilePath : {}", gameData.assetsPath);
    if (gameData.assetsPath.empty()) {
        log::error("Asset Bundle Could Not Be Found");
        return showProblem("The launch configuration names no game bundle");
    }
    loadBundle(gameData.assetsPath);
    // loadBundle does not throw; it has already shown the problem, and an unset bundle is the only
    // sign of it here.
    if (!assetBundle) return;

    const std::vector<std::string> scenePaths = assetBundle->scenePaths();
    for (std::size_t index = 0; index < scenePaths.size(); ++index) {
        log::info("OrvinGameManager || CallBackMethod || i: {} || scenePaths || {}", index,
                  scenePaths[index]);
    }
    if (scenePaths.empty()) {
        showProblem("The game bundle holds no scenes");
    } else {
        timers.start("LoadAssteBundleScene", LoadAssteBundleScene(gameData.game, gameData.isLandscapeGame));
    }
    log::info(" CallBackMethod => Yes, Asset Bundle And Game Name is Loaded ");
}

void OrvinGameManager::loadBundle(const std::string& assetsPath) {
    try {
        assetBundle =
            std::make_shared<platform::Bundle>(platform::Archive(std::filesystem::path(assetsPath)));
    } catch (const std::exception& failure) {
        log::error("OrvinGameManager || CallBackMethod || Asset Bundle was not loaded || {}", failure.what());
        showProblem(fmt::format("The game bundle cannot be loaded: {}", failure.what()));
    }
}

// The name is taken by value, so that the routine keeps its own copy across the waits.
platform::Routine OrvinGameManager::LoadAssteBundleScene(std::string sceneName, bool isLandscapeGame) {
    log::info("OrvinGameManager || LoadAssteBundleScene || {} || isLandscapeGame {}", sceneName,
              log::flag(isLandscapeGame));
    // With the splash, the scene opens after 1 + 0.5 + 1.5 = 3 seconds. Without it the wait is
    // zero, but the device is still turned before the scene opens.
    co_await Wait{launch.skipsSplash ? 0 : kWaitBeforeTurning};
    if (isLandscapeGame) device.turnToLandscape();
    if (!launch.skipsSplash) {
        co_await Wait{kWaitBeforeSplash};
        ChangeSplashScreen(sceneName);
        co_await Wait{kSplashTime};
    }
    openScene(sceneName);
}

void OrvinGameManager::ChangeSplashScreen(const std::string& sceneName) {
    for (std::size_t index = 0; index < allGameSceneNameList.size(); ++index) {
        // A listed name matches if it contains the scene's name, so "Rummy" would match
        // "PointRummy", and the first match wins. With no match, the first splash and the loading
        // text stay until the scene opens.
        if (allGameSceneNameList[index].find(sceneName) == std::string::npos) continue;
        TrioplaySpalshImage->hide();
        stopLoadingAnimation();
        // at throws if there are fewer images than names, instead of reading past the end.
        allGameSplashImageList.at(index)->show();
        return;
    }
}

void OrvinGameManager::openScene(const std::string& sceneName) {
    try {
        auto scene = std::make_unique<platform::Scene>(stage, assetBundle, sceneName);
        // The game is wired before the scene is shown. If that throws, the new scene is destroyed
        // with its pointer and the launcher's scene is still on the stage to show the problem.
        launch.wire(*scene);
        stopLoadingAnimation();
        stage.show(std::move(scene));
    } catch (const std::exception& failure) {
        log::error("Exception || {}", failure.what());
        showProblem(failure.what());
    }
}

void OrvinGameManager::showProblem(const std::string& line) {
    // This may run a second or third time, since the splash and openScene also stop the animation.
    stopLoadingAnimation();
    problemLine = line;
    problemText->setText(line);
}

void OrvinGameManager::LoadingAnimation() {
    laodingText->setText(loadingText(0));
    timers.every(kLoadingTimer, kLoadingDotInterval, kLoadingDotInterval, [this] { AnimationOnText(); });
}

void OrvinGameManager::AnimationOnText() {
    // Counts 0, 1, 2, 3 and back to 0, so at half a second a step the dots repeat every two
    // seconds.
    repeatRate = (repeatRate + 1) % (kMostLoadingDots + 1);
    laodingText->setText(loadingText(repeatRate));
}

void OrvinGameManager::stopLoadingAnimation() {
    timers.stop(kLoadingTimer);
    laodingText->hide();
}

bool OrvinGameManager::OnClickQuite(bool isLowInternet) {
    if (hasQuit) return true;
    log::info("OrvinGameManager || OnClickQuite  ||  isLowInternet {}", log::flag(isLowInternet));
    try {
        // Doubled braces are how fmt writes single ones, so the text begins {'data':'game End.'.
        host.finish(
            fmt::format("{{'data':'game End.', 'score':'0','isLowInternet':{}}}", log::flag(isLowInternet)));
        // Set only once finish has returned. If it throws, the flag stays false and the next call
        // sends the result again.
        hasQuit = true;
    } catch (const std::exception& failure) {
        // The player is still here, with the link already gone: the next way out must try again.
        log::error("OrvinGameManager || OnClickQuite || The host took no result: {}", failure.what());
    }
    return hasQuit;
}

}  // namespace OrvinSDK
