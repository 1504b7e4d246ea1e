#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "app/desktop/desktop.h"
#include "platform/render/window.h"

namespace drive {

/// Carries out the remote control's commands on a running module, which outlives it.
class Commands {
public:
    Commands(rummy::Desktop& desktop, double speed)
        : desktop(desktop), module(desktop.module()), speed(speed) {}

    /// Runs the command and at least one frame, and gives the line of JSON that answers it.
    std::string run(const std::string& line);
    /// Runs a frame when it is due, and gives its length.
    double frame();

private:
    void act(const std::string& verb, std::istream& arguments);
    void stage(const std::string& verb, std::istream& arguments);
    void tap(const std::string& path);
    void shoot(const std::string& file);
    platform::NodeRef node(std::istream& arguments) const;

    rummy::Desktop& desktop;
    rummy::Module& module;
    double speed;
    /// Opened by the first screenshot, since drawing off screen is slow and nothing else needs it.
    std::optional<platform::Window> window;
};

}  // namespace drive
