#pragma once

#include <cstddef>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace fuzz {

/// Changes a `Replay` script so that most of it still reaches the handlers: it moves whole steps about, and
/// edits a packet's JSON value by value. It remembers the packets that it has seen, and borrows from them.
class Mutator {
public:
    std::string mutate(std::string_view script, unsigned seed);

private:
    using Json = nlohmann::json;
    using Lines = std::vector<std::string>;

    /// A value somewhere in a packet, with the key of the member that holds it.
    struct Place {
        std::string key;
        Json* value;
    };

    static void collect(const std::string& key, Json& value, std::vector<Place>& places);
    void learn(const std::string& line);
    void changeScript(Lines& lines);
    void insertBurst(Lines& lines);
    std::string newStep();
    void changePacket(std::string& line);
    void changeValue(const Place& place);
    void changeList(Json& list);
    std::string newText(std::string text);

    std::size_t below(std::size_t count) { return random() % count; }
    const auto& oneOf(const auto& choices) { return *std::next(choices.begin(), below(choices.size())); }

    std::mt19937 random;
    std::map<std::string, std::vector<std::string>> packetsByEvent;
    std::map<std::string, std::vector<Json>> valuesByKey;
};

}  // namespace fuzz
