#include "platform/render/window.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/render/renderer.h"

namespace platform {
namespace {

std::runtime_error failure(std::string_view what) {
    return std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

template <class T>
T* made(T* thing) {
    if (!thing) throw failure("Cannot open the window");
    return thing;
}

/// Video stays on until the process ends.
void startVideo(Window::Place place) {
    if (place == Window::Place::OffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads events off screen, so a signal must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw failure("There is no display");

    // Finding no display, SDL falls back by itself to a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && (!asked || !*asked)) {
        throw std::runtime_error("There is no display. Set SDL_VIDEODRIVER=offscreen to run without one.");
    }
    // This keeps the graphics driver loaded. Unloaded with its window, it would leak what it holds.
    SDL_GL_LoadLibrary(nullptr);
}

/// With no display to take them, the driver would keep frame after frame unpainted in memory.
void finishOffScreenFrame() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen" || !SDL_GL_GetCurrentContext()) return;
    if (const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))) finish();
}

SDL_Window* openWindow(const std::string& title, Vec2 size, Window::Place place) {
    startVideo(place);
    // Drawing goes back to front, and a depth buffer is as large as the screen.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return made(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                                 int(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

}  // namespace

struct Window::Video {
    Video(const std::string& title, Vec2 size, Place place)
        : window(openWindow(title, size, place), SDL_DestroyWindow),
          target(made(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC)), SDL_DestroyRenderer) {
    }

    SDL_Point outputSize() const {
        SDL_Point size{};
        SDL_GetRendererOutputSize(target.get(), &size.x, &size.y);
        return size;
    }

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> target;
    Renderer renderer{*target};
};

Window::Window(const std::string& title, Vec2 screenSize, Place place)
    : screenSize(screenSize), video(std::make_unique<Video>(title, screenSize, place)) {}

Window::~Window() = default;

Rect Window::viewportIn(int width, int height) const {
    const Vec2 room{float(std::max(width, 1)), float(std::max(height, 1))};
    return Rect::around(room * 0.5F, screenSize * std::min(room.x / screenSize.x, room.y / screenSize.y));
}

void Window::draw(const DrawList& list) {
    const SDL_Point size = video->outputSize();
    counted.drawCalls = video->renderer.draw(list, viewportIn(size.x, size.y));
    ++counted.framesDrawn;
}

void Window::present(DrawList list) {
    if (list == shown) return;
    shown = std::move(list);
    draw(shown);
    SDL_RenderPresent(video->target.get());
    finishOffScreenFrame();
}

Surface Window::capture(const DrawList& list) {
    draw(list);
    const SDL_Point size = video->outputSize();
    Surface shot(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
    if (!shot || SDL_RenderReadPixels(video->target.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                      shot->pitch) != 0) {
        throw failure("Cannot read the screen");
    }
    return shot;
}

void Window::saveScreenshot(const DrawList& list, const std::string& file) {
    if (IMG_SavePNG(capture(list).get(), file.c_str()) != 0) throw failure("Cannot write the screenshot");
}

Vec2 Window::toScreen(Vec2 point) const {
    SDL_Point size{};
    SDL_GetWindowSize(video->window.get(), &size.x, &size.y);
    const Rect viewport = viewportIn(size.x, size.y);
    return (point - viewport.min) * (screenSize.x / viewport.size().x);
}

}  // namespace platform
