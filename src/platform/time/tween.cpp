/*
 * Changes node properties over time, one step per frame. The free functions at the end build a
 * Tween and hand it to the player of the node's stage, which notes the start time and keeps it in
 * a list. Each step works its value out from the clock instead of adding to the last one, so
 * uneven frames leave no error behind. Replacing, stopping and finishing just set isOver; the
 * entry leaves the list at the end of update, so callbacks can't pull it away during the loop.
 */
#include "platform/time/tween.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include <tweeny/easing.h>

#include "platform/guarded.h"
#include "platform/scene/stage.h"
#include "platform/time/tween_player.h"

namespace platform {
namespace {

enum class Property { Position, Scale, Rotation, Turn, Alpha };

/// Lengths are given as floats, which may lie a hair past the frame on which they are meant to end.
constexpr double kTolerance = 1e-5;

/// A property of one number uses x alone.
Vec2 valueOf(const Node& node, Property property) {
    switch (property) {
        case Property::Position:
            return node.position;
        case Property::Scale:
            return node.scale;
        case Property::Rotation:
            return {node.rotation};
        case Property::Turn:
            return {node.turn};
        case Property::Alpha:
            return {node.image ? node.image->color.a : 0};
    }
    return {};
}

void setValue(Node& node, Property property, Vec2 value) {
    if (property == Property::Position) node.position = value;
    if (property == Property::Scale) node.scale = value;
    if (property == Property::Rotation) node.rotation = value.x;
    if (property == Property::Turn) node.turn = value.x;
    if (property == Property::Alpha && node.image) node.image->color.a = value.x;
}

// The curves run from 0 to 1, so valueAt can apply one result to both coordinates. Linear leaves
// the switch and returns the progress unchanged.
float eased(tween::Ease ease, float progress) {
    using tweeny::easing;
    switch (ease) {
        case tween::Ease::Linear:
            break;
        case tween::Ease::OutQuad:
            return easing::quadraticOut.run(progress, 0.F, 1.F);
        case tween::Ease::OutCubic:
            return easing::cubicOut.run(progress, 0.F, 1.F);
        case tween::Ease::OutQuint:
            return easing::quinticOut.run(progress, 0.F, 1.F);
        case tween::Ease::OutBack:
            return easing::backOut.run(progress, 0.F, 1.F);
        case tween::Ease::OutBounce:
            return easing::bounceOut.run(progress, 0.F, 1.F);
    }
    return progress;
}

}  // namespace

// The functions at the end fill this by position, so the order from node to swings matters. Play
// and step set the rest.
struct TweenPlayer::Tween {
    NodeRef node;
    Property property = Property::Position;
    /// Where it ends or, for a punch, how far it swings.
    Vec2 to;
    float seconds = 0;
    tween::Options options;
    /// How often a punch swings out, either way; 0 for any other tween.
    float swings = 0;

    double startTime = 0;
    std::uint64_t firstFrame = 0;
    std::optional<Vec2> from;
    bool isOver = false;

    // A punch adds a sine that shrinks with the time left: at progress 0.75 it reaches at most a
    // quarter of its full swing, and at 1 it is back at the start. Other tweens take the target
    // itself at progress 1, so the sum's rounding can't leave them beside it.
    Vec2 valueAt(Vec2 start, float progress) const {
        if (swings > 0) return start + to * (std::sin(progress * swings * kFullTurn / 2) * (1 - progress));
        const Vec2 value = progress == 1 ? to : start + (to - start) * eased(options.ease, progress);
        return options.snap ? Vec2{std::round(value.x), std::round(value.y)} : value;
    }
};

void TweenPlayer::play(Tween tween) {
    for (const auto& other : tweens) {
        if (other->isOver || other->node != tween.node || other->property != tween.property) continue;
        // Marked, not erased, since a done callback may call play while update is walking the
        // list.
        other->isOver = true;
        // Otherwise punch upon punch would leave the node at some size in between.
        if (other->swings > 0 && tween.swings > 0 && other->from) tween.from = other->from;
    }
    tween.startTime = clock.now() + tween.options.delay;
    // A tween of no length waits for the next frame: begun in frame 10, it ends in frame 11.
    tween.firstFrame = clock.frameNumber() + (tween.seconds > 0 ? 0 : 1);
    // The shared pointer keeps a Tween at its address when the list grows under a running step.
    tweens.push_back(std::make_shared<Tween>(std::move(tween)));
}

void TweenPlayer::stop(const Node& node) {
    for (const auto& tween : tweens) tween->isOver |= tween->node.get() == &node;
}

void TweenPlayer::update() {
    // By index, since a tween's callback may add others. Those begin with the next frame.
    const std::size_t count = clock.timeScale() > 0 ? tweens.size() : 0;
    for (std::size_t index = 0; index < count; ++index) step(*tweens[index]);
    // This also runs at a time scale of 0, so stopped tweens and those without a node are still
    // cleared.
    std::erase_if(tweens, [](const auto& tween) { return tween->isOver || !tween->node; });
}

void TweenPlayer::step(Tween& tween) const {
    const double elapsed = clock.now() - tween.startTime;
    if (tween.isOver || !tween.node || elapsed < -kTolerance || clock.frameNumber() < tween.firstFrame)
        return;
    // Read at the first step, after the delay. A punch that replaced another may already have its
    // start from play.
    if (!tween.from) tween.from = valueOf(*tween.node, tween.property);

    // The float 0.3 is slightly more than the double 0.3, so without the tolerance a tween of that
    // length would miss its frame and end one later. A length of 0 is over at once, which keeps
    // the division below from dividing by 0.
    tween.isOver = !(elapsed + kTolerance < tween.seconds);
    const float progress = tween.isOver ? 1 : float(std::max(elapsed, 0.0) / tween.seconds);
    setValue(*tween.node, tween.property, tween.valueAt(*tween.from, progress));
    // The final value and isOver are set first, so the callback sees the end state and may start
    // the same property again.
    if (tween.isOver && tween.options.done) guarded("tween", tween.options.done);
}

namespace tween {

void move(Node& node, Vec2 to, float seconds, Options options) {
    node.stage().tweens.play({node.ref(), Property::Position, to, seconds, std::move(options)});
}

void scale(Node& node, float to, float seconds, Options options) {
    node.stage().tweens.play({node.ref(), Property::Scale, {to, to}, seconds, std::move(options)});
}

void rotate(Node& node, float degrees, float seconds, Options options) {
    node.stage().tweens.play({node.ref(), Property::Rotation, {degrees}, seconds, std::move(options)});
}

void turn(Node& node, float degrees, float seconds, Options options) {
    node.stage().tweens.play({node.ref(), Property::Turn, {degrees}, seconds, std::move(options)});
}

void fade(Node& node, float alpha, float seconds, Options options) {
    node.stage().tweens.play({node.ref(), Property::Alpha, {alpha}, seconds, std::move(options)});
}

void punchScale(Node& node, float amount, float seconds, int vibrato, Options options) {
    // 10 a second for 0.25 seconds gives 2.5, rounded to 3 swings. At least 1 is needed, since 0
    // would make this an ordinary tween towards the amount.
    const float swings = std::max(1.F, std::round(float(vibrato) * seconds));
    node.stage().tweens.play(
        {node.ref(), Property::Scale, {amount, amount}, seconds, std::move(options), swings});
}

void stop(Node& node) {
    node.stage().tweens.stop(node);
}

}  // namespace tween
}  // namespace platform
