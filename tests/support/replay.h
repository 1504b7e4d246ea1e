#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/module.h"

namespace support {

class ModuleDriver;

/// What must not pile up as a game goes on.
struct Census {
    std::size_t nodes = 0;
    std::size_t timers = 0;
    std::size_t tweens = 0;
    /// Every link that was ever opened.
    std::size_t links = 0;
};

/// Plays a script to the real module on the fakes, which it owns. Links are accepted and heartbeats echoed;
/// all else that the server says is in the script, one step a line:
///
///     42["DECLARE",{...}]   a Socket.IO packet; an acknowledgement answers the last request awaiting one
///     wait SECONDS
///     tap NODE              a name, as for `drive::findNode`, or N for the Nth thing that takes input
///     drag NODE NODE
///     cut, pause, resume
///     flood                 the last packet over and over, which must leave nothing behind
///
/// Any text is a script: a step that makes no sense is passed over. What the module does wrong is thrown: an
/// exception that it had to catch, the token in its log, or growth under a flood.
class Replay {
public:
    /// Runs the variant, "deals", "pool" or "points", until its sign-up awaits the answer.
    explicit Replay(const std::string& variant, double frameLength = kCoarseFrame);
    ~Replay();

    void play(std::string_view script);
    void wait(double seconds);
    Census census() const;
    rummy::Module& module() const;

    /// Given each frame to run, for a caller that times or draws it.
    std::function<void(const std::function<void()>& frame)> aroundFrame = [](auto& frame) { frame(); };

private:
    static constexpr double kCoarseFrame = 0.25;

    void step(const std::string& line);
    void receive(const std::string& packet);
    void gesture(const std::string& from, const std::string& to);
    void flood();
    void frame(double seconds);
    void checkAndForgetRecords();

    double frameLength;
    std::string lastPacket;
    std::unique_ptr<ModuleDriver> driver;
};

/// Plays the script to a new module, lays each step out for drawing, and lets what it began run out.
void playHostile(const std::string& variant, std::string_view script);

std::vector<std::string> linesOf(std::string_view script);
std::string readScript(const std::filesystem::path& file);

/// A recorded game at six seats, whose round can be played again and again.
struct RecordedRound {
    explicit RecordedRound(const std::string& variant);

    std::string opening;
    std::string round;
};

}  // namespace support
