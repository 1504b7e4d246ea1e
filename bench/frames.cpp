// What a frame costs: the module on the fakes at 60 frames a second, drawn by the real renderer.

#include <optional>
#include <stdexcept>
#include <utility>

#include "bench/figures.h"
#include "platform/render/window.h"
#include "support/replay.h"

namespace bench {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kWatchedSeconds = 3;
/// The deal's animation is over by then.
constexpr double kDealSeconds = 5;
constexpr int kDealsMeasured = 15;

struct FrameCost {
    /// The module's frame, and making the list of what to draw.
    double own = 0;
    /// With the driver's threads, until the picture is complete.
    double drawing = 0;
    int drawCalls = 0;
};

enum class Drawing { Off, On };

/// A new module, at the moment before the cards are dealt.
class Sitting {
public:
    Sitting(const std::string& variant, Drawing drawing) : replay(variant, kFrameSeconds) {
        const support::RecordedRound game(variant);
        script = game.opening + '\n' + game.round;
        replay.aroundFrame = [this](const auto& frame) { costs.push_back(measure(frame)); };
        replay.play(script.substr(0, startOf("PROVIDED_CARDS")));
        costs.clear();
        if (drawing == Drawing::Off) return;

        const platform::Stage& stage = replay.module().stage();
        window.emplace("Benchmark", stage.screenSize, platform::Window::Place::OffScreen);
        window->present(buildDrawList(stage));
    }

    std::vector<FrameCost> deal() { return framesAfter(packetOf("PROVIDED_CARDS"), kDealSeconds); }
    std::vector<FrameCost> keepStill() { return framesAfter("", kWatchedSeconds); }
    std::vector<FrameCost> runRing() { return framesAfter(packetOf("USER_TURN_STARTED"), kWatchedSeconds); }

private:
    std::size_t startOf(const char* event) const { return script.rfind('\n', script.find(event)) + 1; }
    std::string packetOf(const char* event) const {
        return support::linesOf(script.substr(startOf(event))).at(0);
    }

    std::vector<FrameCost> framesAfter(const std::string& packet, double seconds) {
        replay.play(packet);
        replay.wait(seconds);
        return std::exchange(costs, {});
    }

    FrameCost measure(const std::function<void()>& frame) {
        platform::DrawList list;
        FrameCost cost;
        cost.own = millisecondsOf(CLOCK_THREAD_CPUTIME_ID, [&] {
            frame();
            list = buildDrawList(replay.module().stage());
        });
        if (!window) return cost;

        const long drawnBefore = window->counts().framesDrawn;
        cost.drawing = millisecondsOf(CLOCK_PROCESS_CPUTIME_ID, [&] { window->present(std::move(list)); });
        if (window->counts().framesDrawn > drawnBefore) cost.drawCalls = window->counts().drawCalls;
        return cost;
    }

    support::Replay replay;
    std::optional<platform::Window> window;
    std::string script;
    std::vector<FrameCost> costs;
};

double framesDrawn(const std::vector<FrameCost>& frames) {
    return double(std::ranges::count_if(frames, [](const FrameCost& frame) { return frame.drawCalls > 0; }));
}

double meanTime(const std::vector<FrameCost>& frames) {
    double total = 0;
    for (const FrameCost& frame : frames) total += frame.own + frame.drawing;
    return total / double(frames.size());
}

/// Every deal has the same frames, since the clock is virtual, so each frame gets the median of its own
/// work. Those deals are not drawn: a driver that paints on the processor would empty its caches.
std::vector<FrameCost> withTypicalOwnWork(std::vector<FrameCost> drawn, const std::string& variant) {
    std::vector<std::vector<double>> samples(drawn.size());
    for (int count = 0; count < kDealsMeasured; ++count) {
        const std::vector<FrameCost> deal = Sitting(variant, Drawing::Off).deal();
        for (std::size_t frame = 0; frame < drawn.size(); ++frame)
            samples[frame].push_back(deal.at(frame).own);
    }
    for (std::size_t frame = 0; frame < drawn.size(); ++frame) drawn[frame].own = median(samples[frame]);
    return drawn;
}

}  // namespace

Figures measureFrames(const std::string& variant) {
    Sitting sitting(variant, Drawing::On);
    std::vector<FrameCost> deal = withTypicalOwnWork(sitting.deal(), variant);
    const std::vector<FrameCost> still = sitting.keepStill();
    const std::vector<FrameCost> ring = sitting.runRing();

    const FrameCost busiest = std::ranges::max(deal, {}, &FrameCost::own);
    std::erase_if(deal, [](const FrameCost& frame) { return frame.drawCalls == 0; });
    if (deal.empty()) throw std::runtime_error("No card was dealt");
    const FrameCost busiestDrawn = std::ranges::max(deal, {}, &FrameCost::own);
    const int mostCalls = std::ranges::max(deal, {}, &FrameCost::drawCalls).drawCalls;
    return {
        {"still table: frames drawn in 3 s", "", framesDrawn(still), "ring running", framesDrawn(ring), 0},
        {"still table: processor time a frame", "ms", meanTime(still), "ring running", meanTime(ring), 0.1},
        {"deal: own work, busiest frame", "ms", busiest.own, "a 60 Hz frame", kFrameSeconds * 1e3, 0.05},
        {"deal: own work, busiest drawn frame", "ms", busiestDrawn.own, "drawing it", busiestDrawn.drawing,
         1},
        {"deal: most draw calls in a frame", "", double(mostCalls), "allowed", 60, 1}};
}

}  // namespace bench
