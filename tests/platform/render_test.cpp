/*
 * Decodes pictures and renders scenes into an off-screen window, then reads single pixels or the
 * window's counters. Each render test loads a scene, builds a draw list from the stage and either
 * captures it, which fills the surface that channelAt reads, or presents it, which may skip an
 * unchanged frame. Positions are given in scene units and converted to pixels only when read.
 */
#include <SDL_image.h>

#include "platform/render/window.h"
#include "platform/scene/sprite.h"
#include "platform/stage_fixture.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

/// A red picture, as a PNG or a JPEG.
std::string encodedPicture(int width, int height, bool asJpeg = false) {
    const support::TempFolder folder;
    const std::string file = folder.path / "picture";
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
    asJpeg ? IMG_SaveJPG(surface.get(), file.c_str(), 90) : IMG_SavePNG(surface.get(), file.c_str());
    return folder.read("picture");
}

TEST(DecodePicture, ScalesAPngOrJpegDownAndRefusesAnythingElse) {
    for (const bool asJpeg : {false, true}) {
        const std::string bytes = encodedPicture(1000, 600, asJpeg);
        const SpriteRef sprite = decodePicture("avatar", bytes);
        ASSERT_TRUE(sprite) << asJpeg;
        // Both sides shrink by the same factor, here to a quarter, which keeps the 5:3 shape.
        EXPECT_THAT(sprite->size(), IsAt(250, 150));
        EXPECT_FALSE(decodePicture("cut", bytes.substr(0, 60)));
        // One side of 5000 is enough to be refused, even though the picture has few pixels.
        EXPECT_FALSE(decodePicture("huge", encodedPicture(5000, 2, asJpeg)));
    }
    for (const char* other : {"", "<html>", "GIF89a", "\xff\xd8"})
        EXPECT_FALSE(decodePicture("other", other));
}

/// A quarter of the reference size: one pixel is four units.
class RenderTest : public StageTest {
protected:
    RenderTest() : StageTest({480, 270}) {}

    void shoot() { shot = window.capture(buildDrawList(stage)); }
    void present() { window.present(buildDrawList(stage)); }

    /// Channel 0 is red.
    int channelAt(Vec2 place, int channel = 0) {
        const Vec2 pixel = scene().toScreen(place);
        // Rows are a pitch apart, which may be more than three bytes times the width, so the row
        // offset cannot be worked out from the width. A place outside the window would read beyond
        // the pixels.
        return static_cast<const Uint8*>(
            shot->pixels)[int(pixel.y) * shot->pitch + int(pixel.x) * 3 + channel];
    }

    // The base class has already been built when this member is, so the screen size is known by
    // then.
    Window window{"Test", stage.screenSize, Window::Place::OffScreen};
    Surface shot;
};

TEST_F(RenderTest, AFrameIsDrawnOnlyWhenSomethingOnShowHasChanged) {
    load(R"({"name": "text", "size": [300, 60], "label": {"text": "1"}},
            {"name": "hidden", "active": false, "image": {"sprite": "white"}},
            {"name": "sparks", "size": [100, 100], "particles": {"sprite": "white", "life": 0.5}})");
    // Advances the stage by a tenth of a second per frame and returns how many of those frames
    // were really drawn.
    const auto framesIn = [&](int frames) {
        const long before = window.counts().framesDrawn;
        for (; frames > 0; --frames) {
            stage.frame(0.1);
            present();
        }
        return window.counts().framesDrawn - before;
    };
    EXPECT_EQ(framesIn(5), 1);
    // Neither setting the same text again nor moving an inactive node changes the picture, so no
    // frame is drawn.
    node("text")->setText("1");
    tween::move(*node("hidden"), {100, 0}, 1);
    EXPECT_EQ(framesIn(5), 0);
    node("text")->setText("2");
    EXPECT_EQ(framesIn(5), 1);
    node("sparks")->playParticles();
    EXPECT_EQ(framesIn(5), 5);
    node("sparks")->stopParticles();
    // Particles already in the air live up to 0.5 seconds after the stop. Six frames of 0.1 let
    // them die before the stage is expected to be still.
    framesIn(6);
    EXPECT_EQ(framesIn(5), 0);
}

TEST_F(RenderTest, BatchingSavesCallsButNeverChangesWhatLiesOnTop) {
    load(R"({"name": "grid", "size": [1920, 1080], "arrange": {"direction": "grid", "spacing": 20}})",
         R"("plate": {"size": [280, 140], "image": {"sprite": "white", "color": "#0000ff"},
                      "label": {"text": "█", "size": 100}},
            "cover": {"size": [280, 140], "image": {"sprite": "white", "color": "#00ff00"}})");
    // Six plates fit in a row, since each takes 280 units plus a gap of 20, so all 36 are on
    // screen. Drawn one by one, the plates, their labels and the cover would be 73 pieces.
    for (int count = 0; count < 36; ++count) node("grid")->instantiate(scene().prefab("plate"));
    Node& covered = node("grid")->childAt(7);
    // The cover uses the same sprite as the plates but lies over a label. Drawing it together with
    // the plates would let the label show through on top.
    covered.instantiate(scene().prefab("cover"));
    run(0.01);
    shoot();
    EXPECT_EQ(window.counts().drawCalls, 3);
    EXPECT_EQ(channelAt(covered.worldPosition()), 0);
    EXPECT_EQ(channelAt(covered.worldPosition(), 1), 255);
    const Vec2 open = node("grid")->childAt(8).worldPosition();
    int ink = 0;
    // The plate is blue, so red can come only from its label. One sample gives at most 255, so at
    // least two of the 30 must meet the text.
    for (float x = -60; x < 60; x += 4) ink += channelAt(open + Vec2{x, 0});
    EXPECT_GT(ink, 255);
}

TEST_F(RenderTest, AFillRunsClockwiseFromTheTopAndARoundPictureHasASmoothEdge) {
    // A fill of 0.375 covers 135 degrees from the top. The four points checked below lie at about
    // 45, 124, 146 and 342 degrees clockwise, so only the first two are filled.
    load(R"({"position": [-500, 0], "size": [400, 400], "image": {"sprite": "white", "fill": 0.375}},
            {"name": "avatar", "position": [500, 0], "size": [400, 400], "image": {"round": true}})");
    node("avatar")->setSprite(decodePicture("avatar", encodedPicture(64, 48)));
    shoot();
    EXPECT_EQ(channelAt({-310, 190}), 255);
    EXPECT_EQ(channelAt({-350, -100}), 255);
    EXPECT_EQ(channelAt({-400, -150}), 0);
    EXPECT_EQ(channelAt({-550, 150}), 0);

    EXPECT_EQ(channelAt({500, 185}), 255);
    // This is 226 units from the centre: inside the square of the picture but outside its circle,
    // which has a radius of 200.
    EXPECT_EQ(channelAt({660, 160}), 0);
    int blended = 0;
    for (float angle = 0; angle < kFullTurn; angle += kFullTurn / 100) {
        const int red = channelAt(Vec2{500, 0} + Vec2{std::cos(angle), std::sin(angle)} * 200);
        // Counts edge pixels that are neither full nor empty. A hard edge would give almost none
        // among the roughly 100 points sampled.
        blended += red > 20 && red < 235;
    }
    EXPECT_GT(blended, 60);
}

TEST_F(RenderTest, AScrollingViewClipsItsContent) {
    load(R"({"size": [400, 200], "scroll": {"content": "list"}, "children": [
                {"name": "list", "size": [400, 600], "image": {"sprite": "white"}}]})");
    shoot();
    // The view is 200 units high and ends at -100, while the list reaches further down. These two
    // points lie on either side of that edge.
    EXPECT_EQ(channelAt({0, -90}), 255);
    EXPECT_EQ(channelAt({0, -110}), 0);
}

TEST_F(RenderTest, TextStaysRightWhenItsTextureFillsUp) {
    load(R"({"name": "text", "label": {"size": 1000}})");
    const auto pixelsOf = [&](const std::string& text) {
        node("text")->setText(text);
        shoot();
        // Copies the pixels, because the next capture replaces the surface.
        return std::string(static_cast<const char*>(shot->pixels), std::size_t(shot->pitch) * shot->h);
    };
    const std::string first = pixelsOf("100");
    // Comparing inside ASSERT_TRUE keeps a failure from printing whole pictures.
    for (int number = 101; number < 130; ++number) ASSERT_TRUE(pixelsOf(std::to_string(number)) != first);
    // Text drawn before the many others must come out identical when it is drawn again.
    EXPECT_TRUE(pixelsOf("100") == first);
}

}  // namespace
}  // namespace platform
