#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/module.h"
#include "drive/inspection.h"
#include "platform/guarded.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text_layout.h"
#include "support/fakes.h"

namespace support {

/// The real module and bundle on the fakes, with a virtual clock and a finger. A fixture derives from it or
/// holds one. An exception that the module had to catch fails the test. Nodes are named as for
/// `drive::findNode`: "name" or "outer/inner".
class ModuleDriver {
public:
    using NodeRef = platform::NodeRef;
    using Vec2 = platform::Vec2;

    static constexpr double kFrame = 1.0 / 60;
    static constexpr const char* kToken = "test-token-7f3a9c";

    ~ModuleDriver() {
        running.reset();
        for (const std::string& error : log.errors) {
            if (error.find(platform::kUncaughtException) != std::string::npos) ADD_FAILURE() << error;
        }
    }

    /// Starts the module on `configuration` and `options`, and runs it until the scene is open.
    void launch(const std::string& sceneName) {
        configuration["data"]["gameData"]["game"] = sceneName;
        host.configuration = configuration.dump();
        start();
        runUntil([&] { return scene().name() == sceneName || !module().launcher().problem().empty(); });
        if (scene().name() != sceneName) throw std::runtime_error(module().launcher().problem());
    }

    /// The same with no game, for a test that wires components to the scene by itself.
    void openUnwired(const std::string& sceneName) {
        options.gameMaker = [](auto&&...) { return nullptr; };
        launch(sceneName);
    }

    /// Starts the module on whatever `host` holds, and runs no frame.
    void start() { running.emplace(*services, host, options); }
    /// Ends the module, for a fixture whose services would not outlive it otherwise.
    void stop() { running.reset(); }

    void frame(double seconds = kFrame) {
        fakes.device.now += seconds;
        module().frame(seconds);
        if (afterFrame) afterFrame();
    }

    void run(double seconds) {
        for (long left = std::lround(seconds / kFrame); left > 0; --left) frame();
    }

    /// False if it did not come about within `limit` seconds.
    bool runUntil(const std::function<bool()>& condition, double limit = 60) {
        for (double passed = 0; passed < limit && !condition(); passed += kFrame) frame();
        return condition();
    }

    rummy::Module& module() { return running.value(); }
    platform::Scene& scene() { return module().scene(); }
    NodeRef node(std::string_view path) { return drive::findNode(scene(), path); }
    bool isOnShow(std::string_view path) { return node(path)->isOnShow(); }
    /// As it reads on the screen: without colour tags, and cut if it does not fit.
    std::string textOf(std::string_view path) { return node(path)->textLayout()->shown; }
    std::string spriteOf(std::string_view path) {
        const platform::SpriteRef sprite = node(path)->image.value().sprite;
        return sprite ? sprite->name : "";
    }
    nlohmann::ordered_json dump() { return drive::dumpNodes(scene()); }

    /// Whether the pointer hits the node, or something below it, anywhere.
    bool canReach(const NodeRef& target) { return drive::reachablePixel(scene(), *target).has_value(); }
    bool canReach(std::string_view path) { return canReach(node(path)); }
    /// A pixel at which it does. Throws if there is none.
    Vec2 pixelOf(const NodeRef& target) {
        if (const auto pixel = drive::reachablePixel(scene(), *target)) return *pixel;
        throw std::runtime_error("The pointer cannot reach " + target->path());
    }
    /// The node's middle, whatever lies over it.
    Vec2 centreOf(const NodeRef& target) { return drive::pixelBounds(scene(), *target).centre(); }

    /// Each of these three takes a frame.
    void press(Vec2 pixel) { point(platform::PointerInput::Kind::Down, pixel); }
    void moveTo(Vec2 pixel) { point(platform::PointerInput::Kind::Move, pixel); }
    void release(Vec2 pixel) { point(platform::PointerInput::Kind::Up, pixel); }

    void tapAt(Vec2 pixel) {
        press(pixel);
        release(pixel);
    }
    void tap(const NodeRef& target) { tapAt(pixelOf(target)); }
    void tap(std::string_view path) { tap(node(path)); }

    void drag(Vec2 from, Vec2 to, int steps = 20) {
        press(from);
        for (int step = 1; step <= steps; ++step) moveTo(from + (to - from) * (float(step) / float(steps)));
        release(to);
    }
    void drag(const NodeRef& dragged, const NodeRef& onto) { drag(pixelOf(dragged), centreOf(onto)); }
    void drag(std::string_view dragged, std::string_view onto) { drag(node(dragged), node(onto)); }

    LogCapture log;
    FakeServices fakes;
    FakeHost host;
    std::function<void()> afterFrame;
    /// A test may change these three before it launches.
    platform::Services* services = &fakes.services;
    rummy::ModuleOptions options{.skipsSplash = true};
    nlohmann::json configuration = defaultConfiguration();

private:
    static nlohmann::json defaultConfiguration() {
        auto launch = nlohmann::json::parse(R"({"data": {
            "location": {"latitude": 12.5, "longitude": 77.25},
            "lobbyData": {"_id": "lobby-1", "minPlayer": 2, "noOfPlayer": 2, "entryFee": 10, "noOfRounds": 2,
                          "moneyMode": "RealMoney", "platformCommission": 10, "gameModeId": "mode-1",
                          "gameModeName": "101", "subMode": "2", "isUseBot": true, "isSplit": true,
                          "IsFTUE": false},
            "gameData": {"gameId": "game-1", "isLandscapeGame": true},
            "selfUserDetails": {"userID": "me", "displayName": "Asha", "avatar": ""},
            "socketDetails": {"hostURL": "http://game.invalid", "portNumber": "3000"}}})");
        launch["data"]["accessToken"] = kToken;
        launch["data"]["gameData"]["assetsPath"] = BINARY_DIR "/games.bundle";
        return launch;
    }

    void point(platform::PointerInput::Kind kind, Vec2 pixel) {
        module().pointer({kind, pixel});
        frame();
    }

    std::optional<rummy::Module> running;
};

}  // namespace support
