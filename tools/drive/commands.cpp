/*
 * Turns a line of text into one command on the running module and a line of JSON in answer. run
 * takes the verb off the line and hands on the rest as a stream, from which the handlers read
 * their arguments in order. act leaves the verbs it does not know to stage, which throws if it
 * does not know them either. What a handler throws becomes the error in the answer.
 */
#include "drive/commands.h"

#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "drive/inspection.h"
#include "platform/scene/bundle.h"

namespace drive {
namespace {

using platform::Vec2;
using Kind = platform::PointerInput::Kind;

// Arguments are parted by blanks, so a string read here cannot hold one.
template <class T>
T next(std::istream& arguments) {
    T value{};
    if (!(arguments >> value)) throw std::runtime_error("An argument is missing or malformed");
    return value;
}

Vec2 nextPoint(std::istream& arguments) {
    // Braces fix the order of the two reads: x comes off the stream before y.
    return {next<float>(arguments), next<float>(arguments)};
}

std::string restOfLine(std::istream& arguments) {
    std::string rest;
    // Ending at the carriage return keeps it out of the text when lines end in CRLF. With nothing
    // left, the result is empty and no error.
    std::getline(arguments >> std::ws, rest, '\r');
    return rest;
}

}  // namespace

std::string Commands::run(const std::string& line) {
    std::istringstream arguments(line);
    std::string verb;
    arguments >> verb;
    nlohmann::ordered_json answer{{"ok", true}};
    try {
        const bool looks = verb == "dump" || verb == "shot";
        if (!looks) act(verb, arguments);
        // The frame comes after an action but before a look, so a dump or shot shows the scene as
        // that frame left it.
        frame();
        if (verb == "dump") answer["nodes"] = dumpNodes(module.scene());
        if (verb == "shot") shoot(restOfLine(arguments));
    } catch (const std::exception& failure) {
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // This stands outside the try block, so bytes that are not UTF-8 are replaced instead of
    // throwing.
    return answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

double Commands::frame() {
    desktop.waitForFrame();
    return desktop.frame(speed);
}

/// What a player or the device can do.
void Commands::act(const std::string& verb, std::istream& arguments) {
    if (verb == "down") return module.pointer({Kind::Down, nextPoint(arguments)});
    if (verb == "move") return module.pointer({Kind::Move, nextPoint(arguments)});
    if (verb == "up") return module.pointer({Kind::Up, nextPoint(arguments)});
    if (verb == "tap") return tap(restOfLine(arguments));
    if (verb == "pause" || verb == "resume") return module.setPaused(verb == "pause");
    if (verb == "online" || verb == "offline") return desktop.forceReachable(verb == "online");
    if (verb != "wait") return stage(verb, arguments);
    // Stops after the first frame that uses up the time: a wait of 1 with frames of 0.4 takes
    // three.
    for (auto left = next<double>(arguments); left > 0 && !desktop.isFinished();) left -= frame();
}

/// What sets a scene up for a look at it.
void Commands::stage(const std::string& verb, std::istream& arguments) {
    if (verb == "show" || verb == "hide") {
        node(arguments)->active = verb == "show";
    } else if (verb == "text") {
        const platform::NodeRef label = node(arguments);
        label->setText(restOfLine(arguments));
    } else if (verb == "sprite") {
        const platform::NodeRef image = node(arguments);
        image->setSprite(module.scene().bundle().sprite(next<std::string>(arguments)));
    } else if (verb == "place") {
        const platform::NodeRef placed = node(arguments);
        placed->position = nextPoint(arguments);
        // Without a third number the node keeps its scale.
        if (float scale = 1; arguments >> scale) placed->setScale(scale);
    } else if (verb == "copy") {
        const platform::Node& model = module.scene().prefab(next<std::string>(arguments));
        const platform::NodeRef copy = node(arguments)->instantiate(model);
        // With no name left on the line, the copy's name stays as it is.
        arguments >> copy->name;
    } else {
        throw std::runtime_error("There is no command \"" + verb + '"');
    }
}

void Commands::tap(const std::string& path) {
    const std::optional<Vec2> pixel = reachablePixel(module.scene(), *findNode(module.scene(), path));
    if (!pixel) throw std::runtime_error("The pointer cannot reach \"" + path + '"');
    module.pointer({Kind::Down, *pixel});
    module.pointer({Kind::Up, *pixel});
}

void Commands::shoot(const std::string& file) {
    if (!window) window.emplace("Rummy", module.stage().screenSize, platform::Window::Place::OffScreen);
    window->saveScreenshot(buildDrawList(module.stage()), file);
}

platform::NodeRef Commands::node(std::istream& arguments) const {
    return findNode(module.scene(), next<std::string>(arguments));
}

}  // namespace drive
