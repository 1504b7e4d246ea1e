#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/scene/scene.h"
#include "tutorial/tutorial_rules.h"

namespace rummy {

/// The popup in which the tutorial types its hints. In a hint an 'X' stands for the heart icon and, failing
/// that, an '8' for a line break.
class HintPopup {
public:
    HintPopup(const platform::Scene& scene, const HintRules& rules);

    /// Brings the popup in, where the variant does so, and then runs `arrived`.
    void fTUEPopupMove(const std::function<void()>& arrived);
    /// Types a step's hint. The one before stays until the first character comes.
    void SetText(
        int step, std::function<void()> typed = [] {});
    /// Leaves the hint as far as it got.
    void stopTyping() { timers.stopAll(); }
    /// Takes the popup away with all that its holder holds.
    void close();

private:
    struct Hint {
        std::string text;
        double secondsPerCharacter = 0;
    };

    platform::Routine TextAnimetion(Hint hint, std::function<void()> typed);
    void show(const std::string& text);

    const HintRules& rules;
    platform::NodeRef fTUEPopup;
    platform::NodeRef fTUEPopupText;
    platform::NodeRef heart;
    /// Where the popup starts, and where it slides to.
    platform::Vec2 oLdPos;
    platform::Vec2 movePos;
    float moveDuration;
    std::map<int, Hint> hints;
    platform::Timers timers;
};

}  // namespace rummy
