#pragma once

#include <string>

namespace rummy {

/// Who is playing, and where: what a request says about its sender.
struct TableIdentity {
    std::string playerUniqueId;
    std::string tableUniqueId;
    int currentRound = 0;
    /// The pool size, in points.
    int pooltype = 0;
};

}  // namespace rummy
