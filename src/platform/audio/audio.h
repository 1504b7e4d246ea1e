#pragma once

#include <memory>
#include <string>

namespace platform {

/// A sound as the bundle holds it, still encoded.
struct Clip {
    std::string name;
    std::string bytes;
};

using ClipRef = std::shared_ptr<const Clip>;

/// The loudspeaker: one piece of music, and any number of effects over it.
class Audio {
public:
    virtual ~Audio() = default;

    /// Plays from the start, over and over, in place of the music before.
    virtual void playMusic(const ClipRef& clip) = 0;
    virtual void stopMusic() = 0;
    virtual void playOneShot(const ClipRef& clip) = 0;
    /// Holds all sound while the app is in the background.
    virtual void setPaused(bool paused) = 0;
};

}  // namespace platform
