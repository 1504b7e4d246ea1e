#pragma once

#include "platform/scene/scene.h"

namespace rummy {

/// Where the hand rests and where it presses, from its target's middle, and its angle at each.
struct HandPlacement {
    platform::Vec2 handOldPos;
    platform::Vec2 handEndPos;
    float oldhandRotate = 0;
    float newhandRotate = 0;
};

inline constexpr HandPlacement ButtonhandPos{{60, 100}, {20, 50}, 0, 10};
inline constexpr HandPlacement CardhandPos{{25, 135}, {25, 50}, -5, 0};

/// The hand that keeps tapping on what the player is to tap next. It hangs from its target, so it stays on it
/// wherever that moves.
class PointingHand {
public:
    explicit PointingHand(const platform::Scene& scene);

    /// Makes the hand on `target`, in place of any before it.
    void handGenerator(const platform::NodeRef& target, const HandPlacement& placement);
    /// Takes the hand that is pointing over to `target`, so that the player sees it go there. Makes one if
    /// there is none.
    void handMove(const platform::NodeRef& target, const HandPlacement& placement);
    void remove();

private:
    platform::Routine handAnimetion(HandPlacement placement);

    const platform::Node& handPreFeb;
    platform::NodeRef root;
    /// The picture's scale while pressing and at rest, and the times of its scaling, moving and turning.
    float tapScale;
    float oldScale;
    float handMoveDuration;
    float handPFMoveDuration;
    float handRotateDuration;
    /// The scale and alpha that the ring spreads to, and how long it spreads and then stays.
    float ringTapScale;
    float ringTapFade;
    float ringMoveDuration;

    platform::NodeRef hand;
    platform::Timers timers;
};

}  // namespace rummy
