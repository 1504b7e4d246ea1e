#pragma once

#include <memory>
#include <string>

#include "platform/render/draw_list.h"
#include "platform/scene/picture.h"

namespace platform {

/// The desktop's stand-in for the phone's screen. Resized, it shows the same picture scaled, between black
/// bars. A program has one, and pumps SDL's events itself.
class Window {
public:
    enum class Place { OnDisplay, OffScreen };

    struct Counts {
        long framesDrawn = 0;
        /// In the last frame that was drawn.
        int drawCalls = 0;
    };

    /// Throws, saying so, if there is no display and off-screen drawing was not asked for, whether here or
    /// by SDL_VIDEODRIVER.
    Window(const std::string& title, Vec2 screenSize, Place place);
    ~Window();

    /// Draws the list, unless that is what the window shows already.
    void present(DrawList list);
    /// The window's content was lost or resized, so the next list is drawn whatever it holds.
    void invalidate() { shown = {}; }
    /// Draws the list into RGB pixels.
    Surface capture(const DrawList& list);
    /// The same, into a PNG file. Throws if it cannot be written.
    void saveScreenshot(const DrawList& list, const std::string& file);

    /// From a point of the window, as mouse events give it, to a pixel of the screen.
    Vec2 toScreen(Vec2 point) const;
    const Counts& counts() const { return counted; }

private:
    struct Video;

    Rect viewportIn(int width, int height) const;
    void draw(const DrawList& list);

    Vec2 screenSize;
    std::unique_ptr<Video> video;
    DrawList shown;
    Counts counted;
};

}  // namespace platform
