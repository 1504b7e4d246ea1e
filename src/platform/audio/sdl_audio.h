#pragma once

#include <memory>

#include "platform/audio/audio.h"

namespace platform {

/// The machine's loudspeaker, through SDL_mixer; one at a time. With no audio device it stays silent, and
/// so does a clip that cannot be decoded.
std::unique_ptr<Audio> makeSdlAudio();

}  // namespace platform
