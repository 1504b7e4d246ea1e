/*
 * Plays a text script to the module and throws when the module misbehaves. The constructor
 * launches a variant and runs it until something has been sent; then `play` splits the script into
 * lines, `step` acts on a line's first word, and a frame follows. Frames run after the launch go
 * through `Replay::frame`, which inspects the log and then empties the fakes' records. `flood`
 * compares a census taken after successive waves of the same packet.
 */
#include "support/replay.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/net/packet.h"
#include "platform/render/draw_list.h"
#include "platform/scene/view.h"
#include "support/module_driver.h"

namespace support {
namespace {

using platform::Packet;
using platform::PointerInput;
using platform::Vec2;

// Caps what a script may ask for: `wait 1000000` becomes 20 seconds, which is 80 frames of the
// default 0.25.
constexpr double kLongestWait = 20;
constexpr std::size_t kFloodSize = 12;
/// Long enough for a packet's animations to end.
constexpr double kSettling = 5;

const std::map<std::string, std::string> kScenes{
    {"deals", "DealRummy"}, {"pool", "PoolRummy"}, {"points", "PointRummy"}};

// Numbers wrap around, so that any number finds something: with 5 targets, 12 means the one at
// index 2.
std::optional<Vec2> nthTarget(platform::Scene& scene, std::size_t number) {
    std::vector<platform::ShownNode> targets = platform::nodesOnShow(*scene.root());
    std::erase_if(targets, [](const platform::ShownNode& shown) {
        return !shown.takesInput || !(shown.node->button || shown.node->target);
    });
    // Also keeps the remainder below from dividing by zero.
    if (targets.empty()) return std::nullopt;
    return drive::pixelBounds(scene, *targets[number % targets.size()].node).centre();
}

// Leading digits are enough to make a number, so "3x" means 3. Text without them, and a number too
// large for the type, are looked up as a node's name. A hidden node gives no position.
std::optional<Vec2> locate(platform::Scene& scene, const std::string& name) {
    std::size_t number = 0;
    if (std::from_chars(name.data(), name.data() + name.size(), number).ec == std::errc())
        return nthTarget(scene, number);
    try {
        const platform::NodeRef node = drive::findNode(scene, name);
        return node->isOnShow() ? std::optional(drive::pixelBounds(scene, *node).centre()) : std::nullopt;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

// Searches from the newest request back, passing over those that want no acknowledgement. If none
// is waiting, the text is dropped.
void acknowledgeLatest(FakeLink& link, const std::string& text) {
    const auto awaits = [](const FakeLink::Emitted& sent) { return bool(sent.acknowledged); };
    const auto latest = std::find_if(link.emitted.rbegin(), link.emitted.rend(), awaits);
    if (latest != link.emitted.rend()) link.acknowledge(latest->event, text);
}

}  // namespace

Replay::Replay(const std::string& variant, double frameLength)
    : frameLength(frameLength), driver(std::make_unique<ModuleDriver>()) {
    // The hooks are set before the launch, because links may open and send while it runs.
    FakeSockets& sockets = driver->fakes.sockets;
    sockets.onOpen = [](FakeLink& link) { link.accept(); };
    sockets.onEmit = [](FakeLink& link, const std::string& event, const std::string&) {
        if (event == "HEART_BEAT") link.deliver(event, R"({"en":"HEART_BEAT","eventName":"HEART_BEAT"})");
    };
    driver->launch(kScenes.at(variant));
    // `links` is tested first, so `last()` is not asked for before there is a link.
    if (!driver->runUntil([&] { return !sockets.links.empty() && !sockets.last().emitted.empty(); }))
        throw std::runtime_error("The module never signed up");
}

// Defined here because deleting the driver needs the complete `ModuleDriver`, which the header
// merely declares.
Replay::~Replay() = default;

rummy::Module& Replay::module() const {
    return driver->module();
}

void Replay::play(std::string_view script) {
    for (const std::string& line : linesOf(script)) step(line);
}

void Replay::step(const std::string& line) {
    std::string verb;
    std::string first;
    std::string second;
    std::istringstream(line) >> verb >> first >> second;
    if (verb == "wait") {
        wait(std::min(std::atof(first.c_str()), kLongestWait));
    } else if (verb == "tap" || verb == "drag") {
        // A tap is a drag whose two ends are the same node.
        gesture(first, verb == "tap" ? first : second);
    } else if (verb == "cut") {
        driver->fakes.sockets.last().cut();
    } else if (verb == "pause" || verb == "resume") {
        module().setPaused(verb == "pause");
    } else if (verb == "flood") {
        flood();
    } else {
        // Whatever is not a known verb counts as a packet, an empty line included. It is
        // remembered before it is decoded, so a later `flood` repeats it even if it meant nothing.
        receive(lastPacket = line);
    }
    frame(ModuleDriver::kFrame);
}

void Replay::receive(const std::string& packet) {
    const Packet decoded = Packet::decode(packet);
    FakeLink& link = driver->fakes.sockets.last();
    if (decoded.kind == Packet::Kind::Event) link.deliver(decoded.name, decoded.text);
    if (decoded.kind == Packet::Kind::Acknowledgement) acknowledgeLatest(link, decoded.text);
    if (decoded.kind == Packet::Kind::Disconnect) link.cut();
}

void Replay::gesture(const std::string& from, const std::string& to) {
    // Both ends are located before the finger goes down, so a missing one leaves no press hanging.
    // The four pointer events then reach the module within one frame, unlike those of
    // `ModuleDriver::drag`.
    const std::optional<Vec2> start = locate(driver->scene(), from);
    const std::optional<Vec2> end = locate(driver->scene(), to);
    if (!start || !end) return;
    module().pointer({PointerInput::Kind::Down, *start});
    module().pointer({PointerInput::Kind::Move, (*start + *end) * 0.5F});
    module().pointer({PointerInput::Kind::Move, *end});
    module().pointer({PointerInput::Kind::Up, *end});
}

/// The first wave may build whatever the packet asks for. A leak shows in each wave after it.
void Replay::flood() {
    const auto wave = [this] {
        for (std::size_t count = 0; count < kFloodSize; ++count) receive(lastPacket);
        wait(kSettling);
        return census();
    };
    // The first wave runs when this lambda is created, and a further one at each call. Growth
    // means at least one thing for each copy: from 100 nodes, 112 counts and 111 does not.
    auto grows = [&wave, before = wave()]() mutable {
        const Census now = wave();
        const Census then = std::exchange(before, now);
        return now.nodes >= then.nodes + kFloodSize || now.timers >= then.timers + kFloodSize ||
               now.tweens >= then.tweens + kFloodSize;
    };
    // Growth has to show twice running, so something built once in the second wave is forgiven.
    // The third wave is played only if the second grew.
    if (grows() && grows()) throw std::runtime_error("Each copy stays: " + lastPacket);
}

void Replay::wait(double seconds) {
    // Rounds up to whole frames: 0.3 seconds at 0.25 a frame runs two.
    for (double left = seconds; left > 0; left -= frameLength) frame(frameLength);
}

void Replay::frame(double seconds) {
    aroundFrame([&] { driver->frame(seconds); });
    checkAndForgetRecords();
}

/// The fakes keep all that they hear, which would pass for the module's own growth.
void Replay::checkAndForgetRecords() {
    // Errors are also in `lines`, which is checked next. Clearing them here keeps the driver's
    // destructor from reporting the same exception again.
    driver->log.errors.clear();
    for (const std::string& line : std::exchange(driver->log.lines, {})) {
        if (line.starts_with(platform::kUncaughtException) || line.find(ModuleDriver::kToken) != line.npos)
            throw std::runtime_error(line);
    }
    driver->fakes.audio.oneShots.clear();
    // Requests that await an acknowledgement have to stay, since `acknowledgeLatest` looks for
    // them here.
    std::erase_if(driver->fakes.sockets.last().emitted, [](auto& sent) { return !sent.acknowledged; });
}

Census Replay::census() const {
    const platform::Stage& stage = module().stage();
    Census counted{.timers = stage.scheduler.pendingCount(),
                   .tweens = stage.tweens.runningCount(),
                   .links = driver->fakes.sockets.links.size()};
    stage.scene().root()->forEachNode([&](const platform::Node&) { ++counted.nodes; });
    return counted;
}

void playHostile(const std::string& variant, std::string_view script) {
    Replay replay(variant);
    for (const std::string& line : linesOf(script)) {
        replay.play(line);
        // The list itself is discarded; building it shows whether the scene can still be laid out
        // after the step.
        platform::buildDrawList(replay.module().stage());
    }
    replay.wait(kSettling);
}

// Empty lines in the middle are kept, but a final line break adds none: "a\n\nb\n" gives "a", ""
// and "b".
std::vector<std::string> linesOf(std::string_view script) {
    std::vector<std::string> lines;
    std::istringstream text{std::string(script)};
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

std::string readScript(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) throw std::runtime_error("Cannot read " + file.string());
    return {std::istreambuf_iterator<char>(input), {}};
}

RecordedRound::RecordedRound(const std::string& variant) {
    // The added line break lets a file that starts with an empty line have an empty opening. For a
    // file "A\nB\n\nC" the opening is "\nA\nB" and the round is "C".
    const std::string script =
        '\n' + readScript(SOURCE_DIR "/tests/support/rounds/" + variant + "-round.txt");
    const std::size_t emptyLine = script.find("\n\n");
    opening = script.substr(0, emptyLine);
    round = script.substr(emptyLine + 2);
}

}  // namespace support
