/*
 * Builds a scene from a few lines of JSON and drives it by virtual time and pointer input, so that
 * a test can look at its nodes after an exact number of frames. A test calls load first, finds
 * nodes by name, and then moves on with run or the pointer helpers, which all advance the same
 * stage.
 */
#pragma once

#include <cmath>
#include <string>

#include <gmock/gmock.h>

#include "platform/scene/bundle.h"
#include "platform/scene/stage.h"

namespace platform {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

// The arguments become floats, so a test may write whole numbers.
MATCHER_P2(IsAt, x, y, "") {
    return std::abs(arg.x - float(x)) < 0.01F && std::abs(arg.y - float(y)) < 0.01F;
}

/// Small scenes written in the test, on a stage of the reference size with the real pictures and fonts.
class StageTest : public testing::Test {
protected:
    explicit StageTest(Vec2 screenSize = {1920, 1080}) : stage(screenSize) {}

    /// `children` is the root's list without its brackets, and the other two are objects without braces.
    void load(const std::string& children, const std::string& templates = "",
              const std::string& values = "") {
        stage.show(std::make_unique<Scene>(stage, bundle, "Test",
                                           R"({"values": {)" + values + R"(}, "templates": {)" + templates +
                                               R"(}, "root": {"name": "root", "children": [)" + children +
                                               "]}}"));
    }

    Scene& scene() { return stage.scene(); }
    NodeRef node(std::string_view name) { return scene().node(name); }

    void run(double seconds) {
        // Rounded, not truncated: 0.29 * 100 is a hair below 29 as a double, and must still give
        // 29 frames.
        for (long left = std::lround(seconds * 100); left > 0; --left) stage.frame(0.01);
    }

    void point(PointerInput::Kind kind, Vec2 place) {
        // The place is in scene units. The frame that follows lets the stage act on the input, so
        // a tap takes two frames.
        stage.post({kind, scene().toScreen(place)});
        stage.frame(0.01);
    }
    void press(Vec2 place) { point(PointerInput::Kind::Down, place); }
    void move(Vec2 place) { point(PointerInput::Kind::Move, place); }
    void release(Vec2 place) { point(PointerInput::Kind::Up, place); }
    void tap(Vec2 place) {
        press(place);
        release(place);
    }

    std::shared_ptr<const Bundle> bundle =
        std::make_shared<Bundle>(Archive(std::filesystem::path(BINARY_DIR "/games.bundle")));
    // Declared after the bundle, so it is destroyed first.
    Stage stage;
};

inline auto ThrowsSaying(const std::string& part) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(part));
}

}  // namespace platform
