#pragma once

#include <functional>
#include <string>

namespace rummy {

/// What the hand needs of the popups and boards that lie over it, and of the link.
struct HandCallbacks {
    using Notice = std::function<void(const std::string&)>;

    Notice showRefusedTap;
    Notice showTossResult;
    /// The hand is out of step with the server, and only a rejoin can mend that.
    std::function<void()> ForceSocketClose;

    // A variant leaves out those it has no use for.
    Notice showServerNotice = [](const std::string&) {};
    std::function<void()> declarePressed = [] {};
    std::function<bool()> isUnderScoreBoard = [] { return false; };
};

}  // namespace rummy
