/*
 * Shows a hand that taps on a target over and over until it is moved or removed. handGenerator
 * makes a fresh hand and handMove takes an existing one to another target; both end in the same
 * looping routine. Only one hand exists at a time, and each new placement restarts the loop from
 * its first pose.
 */
#include "tutorial/pointing_hand.h"

namespace rummy {

namespace tween = platform::tween;
using platform::Wait;

PointingHand::PointingHand(const platform::Scene& scene)
    : handPreFeb(scene.prefab("handPreFeb")), root(scene.root()), timers(scene.scheduler()) {
    const auto values = scene.values("tutorial");
    tapScale = values.number("tapScale");
    oldScale = values.number("oldScale");
    handMoveDuration = values.number("handMoveDuration");
    handPFMoveDuration = values.number("handPFMoveDuration");
    handRotateDuration = values.number("handRotateDuration");
    ringTapScale = values.number("ringTapScale");
    ringTapFade = values.number("ringTapFade");
    ringMoveDuration = values.number("ringMoveDuration");
}

void PointingHand::handGenerator(const platform::NodeRef& target, const HandPlacement& placement) {
    remove();
    // By way of the root, so that the hand does not take on its target's scale.
    hand = root->instantiate(handPreFeb);
    handMove(target, placement);
}

void PointingHand::handMove(const platform::NodeRef& target, const HandPlacement& placement) {
    // With no hand to move, one is made first. handGenerator then calls back here with the hand
    // set, so this goes round only once.
    if (!hand) return handGenerator(target, placement);

    timers.stopAll();
    // Stopping the routine does not end the tweens it has started, and these would pull the parts
    // away from the new pose.
    for (const auto& part : {hand, hand->find("handImage"), hand->find("ringIMG")})
        platform::tween::stop(*part);
    hand->moveUnder(*target);
    hand->position = {};
    hand->rotation = placement.oldhandRotate;
    hand->show();
    timers.start("handAnimetion", handAnimetion(placement));
}

void PointingHand::remove() {
    // The routine works on the hand's nodes, so it ends before they are destroyed.
    timers.stopAll();
    hand.destroy();
}

// The placement is a copy, since the caller's may be gone while the loop still runs. One round
// lasts two hand moves, one rotation and two ring times: with 0.5, 0.2 and 0.3 seconds that is
// 1.8.
platform::Routine PointingHand::handAnimetion(HandPlacement placement) {
    const auto picture = hand->find("handImage");
    const auto ringIMG = hand->find("ringIMG");
    // An interrupted round may have left the picture and ring anywhere, so the starting pose is
    // set outright.
    picture->position = placement.handOldPos;
    picture->setScale(oldScale);
    ringIMG->setScale(0);

    for (;;) {
        // The last round's fade left the ring at its faded alpha, so it is made opaque again while
        // its scale is still 0.
        ringIMG->image.value().color.a = 1;
        tween::scale(*picture, tapScale, handMoveDuration);
        tween::move(*picture, placement.handEndPos, handPFMoveDuration);
        co_await Wait{handMoveDuration};

        tween::rotate(*hand, placement.newhandRotate, handRotateDuration);
        co_await Wait{handRotateDuration};

        tween::scale(*ringIMG, ringTapScale, ringMoveDuration);
        tween::fade(*ringIMG, ringTapFade, ringMoveDuration);
        // Twice the ring's own time: it spreads and fades in the first half and rests in the
        // second.
        co_await Wait{2 * ringMoveDuration};

        ringIMG->setScale(0);
        tween::rotate(*hand, placement.oldhandRotate, handRotateDuration);
        tween::scale(*picture, oldScale, handMoveDuration);
        tween::move(*picture, placement.handOldPos, handPFMoveDuration);
        // The hand turns back while it withdraws, so this wait covers both and the rotation adds
        // no time of its own.
        co_await Wait{handMoveDuration};
    }
}

}  // namespace rummy
