#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string_view>

/// What sets one variant's tutorial apart from another's.
namespace rummy {

struct HintRules {
    /// The hint of each step that has one, unless the scene gives another.
    std::map<int, std::string_view> texts;
    /// None where the scene gives every hint's own.
    std::optional<double> secondsPerCharacter;
    /// The blanks that make room for the heart icon.
    std::size_t heartGap = 0;
    /// Whether the popup slides in before the first step, or appears during it.
    bool slidesIn = false;
};

struct GlowRules {
    /// Whether a glow is lifted with its group, or shines through the dimmer.
    bool isLifted = false;
    bool logsGroup = false;
};

struct TutorialRules {
    std::string_view logTag;
    /// Logged at each check that finds the device offline, where a variant has such a line.
    std::string_view offlineLogLine;
    std::string_view ownName;
    std::string_view opponentName;
    /// Whether the script writes the hand's points, or the answers to the moves do.
    bool writesScore = false;
    HintRules hints;
    GlowRules glow;
};

}  // namespace rummy
