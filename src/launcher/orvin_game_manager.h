#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "launcher/host_bridge.h"
#include "launcher/sdk_configuration.h"
#include "platform/device/device.h"
#include "platform/log.h"
#include "platform/scene/stage.h"

namespace OrvinSDK {

/// The launcher. It reads the host's configuration, opens the game's scene after its splash, and hands the
/// result back. There is one for the whole run, and it outlives the game.
class OrvinGameManager {
public:
    struct Launch {
        /// Makes the game of a scene that is about to be shown. If it throws, the launcher screen stays.
        std::function<void(platform::Scene&)> wire;
        /// Opens the scene on the first frame.
        bool skipsSplash = false;
    };

    /// The launcher's scene must be on the stage.
    OrvinGameManager(platform::Stage& stage, platform::Device& device, HostBridge& host, Launch launch);

    /// Ends the game and returns to the host. False if the host did not take the result; once it has, later
    /// calls do nothing.
    bool OnClickQuite(bool isLowInternet);

    /// Why no game has opened, as the launcher screen says it; empty while all is well.
    const std::string& problem() const { return problemLine; }

    SDKConfig sdkConfig;

private:
    void start();
    void CallBackMethod(const std::string& jsonString);
    void loadBundle(const std::string& assetsPath);
    platform::Routine LoadAssteBundleScene(std::string sceneName, bool isLandscapeGame);
    void ChangeSplashScreen(const std::string& sceneName);
    void openScene(const std::string& sceneName);
    void showProblem(const std::string& line);

    void LoadingAnimation();
    void AnimationOnText();
    void stopLoadingAnimation();

    platform::Stage& stage;
    platform::Device& device;
    HostBridge& host;
    Launch launch;
    std::optional<platform::log::Secret> accessToken;
    std::shared_ptr<const platform::Bundle> assetBundle;

    platform::NodeRef laodingText;
    /// The splash that is shown until the game's own takes its place.
    platform::NodeRef TrioplaySpalshImage;
    platform::NodeRef problemText;
    std::vector<std::string> allGameSceneNameList;
    std::vector<platform::NodeRef> allGameSplashImageList;
    /// The dots after "Loading".
    int repeatRate = 0;
    std::string problemLine;
    /// The host has taken the result.
    bool hasQuit = false;
    platform::Timers timers;
};

}  // namespace OrvinSDK
