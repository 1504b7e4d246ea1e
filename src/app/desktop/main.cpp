// `rummy`: the module in a window.

#include <iostream>

#include <SDL_events.h>

#include "app/desktop/desktop.h"
#include "platform/audio/sdl_audio.h"
#include "platform/render/window.h"

namespace rummy {
namespace {

using platform::PointerInput;
using platform::Window;

// A minimized window can come back maximized without being restored first, so both events end the
// pause.
void onWindowEvent(const SDL_WindowEvent& event, Module& module, Window& window) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return module.setPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            module.setPaused(false);
            return window.invalidate();
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return window.invalidate();
        default:
            return;
    }
}

/// False once the window has been closed.
bool takeEvents(Module& module, Window& window) {
    // SDL gives positions in the window, and the module expects them on its own screen.
    const auto point = [&](PointerInput::Kind kind, int x, int y) {
        module.pointer({kind, window.toScreen({float(x), float(y)})});
    };
    // Empties the queue, so the module has all waiting input before its next frame. A quit returns
    // at once and leaves the rest unread.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT) onWindowEvent(event.window, module, window);
        if (event.type == SDL_MOUSEMOTION) point(PointerInput::Kind::Move, event.motion.x, event.motion.y);
        const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
        // Other buttons are ignored, but motion is passed on whether or not a button is held.
        if ((isDown || event.type == SDL_MOUSEBUTTONUP) && event.button.button == SDL_BUTTON_LEFT) {
            point(isDown ? PointerInput::Kind::Down : PointerInput::Kind::Up, event.button.x, event.button.y);
        }
    }
    return true;
}

int play(const DesktopOptions& options) {
    // Declared before the desktop, so the window is destroyed after it.
    Window window("Rummy", options.screenSize, Window::Place::OnDisplay);
    Desktop desktop(options, std::cin, platform::makeSdlAudio());
    Module& module = desktop.module();
    while (!desktop.isFinished() && takeEvents(module, window)) {
        // Runs during a pause too, because the module still polls its network then. Only the
        // drawing is left out.
        desktop.frame();
        if (!module.isPaused()) window.present(buildDrawList(module.stage()));
        desktop.waitForFrame();
    }
    return desktop.exitStatus();
}

}  // namespace
}  // namespace rummy

int main(int argc, char** argv) {
    // Parsing happens inside the body, so the allocator's limit is already set and an exception
    // from it is reported like one from the game.
    return rummy::runProgram([&] { return rummy::play(rummy::parseOptions(argc, argv)); });
}
