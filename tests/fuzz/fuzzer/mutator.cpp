/*
 * Turns one replay script into another for the fuzzer. mutate splits the script into lines, lets
 * learn store some of its packets, applies a random number of changes, may add a burst of new
 * steps, then trims and joins the lines. To edit a packet, collect lists its values as places, and
 * changeValue overwrites one of them through its pointer before the packet is written back. What
 * learn stores outlives the call, so newStep and changeValue can borrow from scripts seen earlier.
 */
#include "fuzz/fuzzer/mutator.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "support/replay.h"

// libFuzzer provides this. It changes the bytes in place and returns the new size, at most
// maxSize.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {
namespace {

using Json = nlohmann::json;

/// A run is slow, so each one tries many changes.
constexpr std::size_t kMostChanges = 40;
constexpr std::size_t kLongestBurst = 120;
constexpr std::size_t kMostSteps = 300;
// This limit applies to each event and each key separately. The first 24 distinct entries stay,
// and later ones are ignored.
constexpr std::size_t kMostRemembered = 24;
// This and the next limit are exclusive, as they go through below(): 40 allows 0 to 39 copies.
constexpr std::size_t kLongList = 40;
constexpr std::size_t kLongText = 3000;

// Besides everyday values, these include the limits of 32-bit integers and numbers close to the
// largest float and double.
const Json kNumbers = Json::parse(
    "[-1, 0, 1, 2, 3, 4, 5, 6, 7, 13, 80, 0.5, -2.5, 65536, 2147483647, -2147483647, -2147483648, 3e38, "
    "1e308]");
const Json kMisfits = Json::parse(R"([null, true, 0, "", "7", "nan", [], {}, [null], [[]], [{}], [""]])");

/// What the handlers compare with, and what they might trip over.
const Json kWords = Json::parse(R"([
    "", "me", "_", "S", "S_1", "S_1_0", "S_1_0_1", "S_14_J_2", "J_J_J_1", "0_0_0_2", "X_99_0_1", "S__0_",
    "{}", "{0}{", "%s%n", "<color=red>", "</color>", "<color=#", "\n", "\u0000", "\u20b9\ud83c\udca1", "-1", "1e99",
    "http://game.invalid/a.png", "file:///", "test-token-7f3a9c",
    "WAIT_FOR_PLAYER", "WAITING_FOR_PLAYERS", "WAIT_FOR_OTHER_PLAYERS", "ROUND_TIMER_STARTED", "LOCK_IN_PERIOD",
    "COLLECTING_BOOT_VALUE", "COLLECTING_BOOT_AMOUNT", "TOSS_CARDS", "CARD_DEALING", "PROVIDED_CARDS",
    "TURN_STARTED", "ROUND_STARTED", "FINISH_TIMER_START", "ROUND_OVER", "DISPLAY_SCOREBOARD", "SCORE_BOARD",
    "AUTO_SPLIT_AMOUNT_START", "WINNER_DECLARED", "PLAY_MORE", "PLAYING", "DECLAREING", "DECLARED", "LEAVE",
    "LEFT", "QUIT", "DROP", "DROP_TABLE_ROUND", "WRONG_SHOW", "LOSS", "WON", "WIN", "ELIMINATED", "DISCONNECTED",
    "WATCHING", "WATCHING_LEAVE", "VALID", "INVALID", "Yes", "No", "Waiting", "commonPopup", "toastPopup",
    "topToastPopup", "bottomToastPopup", "waitingForPlayerTimerPopup", "PopupNewSignup", "PopupExitBtnClick",
    "PopupReJoinGame", "PopupNewLobbySignup"])");

std::string withChangedBytes(std::string text) {
    const std::size_t size = text.size();
    // The eight extra bytes are room to grow into; the second resize cuts the text to the size
    // that was really used.
    text.resize(size + 8);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    return text;
}

/// The packet's list of arguments, if the line has one.
Json argumentsOf(std::string_view line) {
    // Without a bracket, find gives npos, min turns that into the line's size, and the empty text
    // parses to a discarded value. Callers notice this, like broken JSON, by is_array() being
    // false.
    return Json::parse(line.substr(std::min(line.find('['), line.size())), nullptr,
                       /*allow_exceptions=*/false);
}

bool isPacket(std::string_view line) {
    return line.starts_with('4');
}

template <class T>
void remember(std::vector<T>& known, const T& value) {
    if (known.size() < kMostRemembered && std::ranges::count(known, value) == 0) known.push_back(value);
}

}  // namespace

std::string Mutator::mutate(std::string_view script, unsigned seed) {
    // The seed fixes the random choices but not the result, which also depends on what earlier
    // calls have remembered.
    random.seed(seed);
    Lines lines = support::linesOf(script);
    for (const std::string& line : lines) {
        if (below(8) == 0) learn(line);
    }
    // The nested draw favours few changes while allowing up to 40. If the inner draw gives 9, the
    // outer one picks from below(10), so 1 to 10 changes follow.
    for (std::size_t left = 1 + below(1 + below(kMostChanges)); left > 0; --left) changeScript(lines);
    if (below(2) == 0) insertBurst(lines);

    // Trimming after the burst keeps the limit whatever was inserted, at the cost of the script's
    // end: 250 lines and a burst of 100 lose the last 50.
    lines.resize(std::min(lines.size(), kMostSteps));
    std::string changed;
    for (const std::string& line : lines) changed += line + '\n';
    return changed;
}

void Mutator::collect(const std::string& key, Json& value, std::vector<Place>& places) {
    // The pointer leads into the caller's JSON, so a place is good only until a container above it
    // changes. Elements of one array share a key: a list under "cards" gives "cards" once and
    // "cards[]" for each element.
    places.push_back({key, &value});
    if (!value.is_structured()) return;
    for (const auto& item : value.items())
        collect(value.is_array() ? key + "[]" : item.key(), item.value(), places);
}

void Mutator::learn(const std::string& line) {
    Json arguments = argumentsOf(line);
    if (!arguments.is_array() || arguments.empty() || !arguments.back().contains("data")) return;
    // The text before the first brace, which includes the event's name, serves as the key.
    remember(packetsByEvent[line.substr(0, line.find('{'))], line);
    std::vector<Place> places;
    // Starting from "data" gives these values the same keys as changePacket's walk from the top,
    // so that changeValue can find them.
    collect("data", arguments.back()["data"], places);
    for (const Place& place : places) remember(valuesByKey[place.key], *place.value);
}

void Mutator::changeScript(Lines& lines) {
    const std::size_t choice = below(10);
    // An empty script must take this branch, because below(0) would divide by zero.
    if (lines.empty() || choice < 3) {
        lines.insert(lines.begin() + below(lines.size() + 1), newStep());
        return;
    }
    // A change goes to the first packet at or after this line. If none follows, the script stays
    // as it is.
    const auto line = lines.begin() + below(lines.size());
    if (choice == 3) {
        lines.erase(line);
    } else if (const auto packet = std::find_if(line, lines.end(), isPacket); packet != lines.end()) {
        changePacket(*packet);
    }
}

/// Many damaged packets at one moment of the game. They cost little beside the game that leads up to them.
void Mutator::insertBurst(Lines& lines) {
    Lines burst(below(kLongestBurst));
    for (std::string& line : burst) {
        line = newStep();
        // The kind of step is tested each time round, as a change of raw bytes may leave a line
        // that is no longer a packet.
        for (std::size_t left = below(4); left > 0 && isPacket(line); --left) changePacket(line);
    }
    lines.insert(lines.begin() + below(lines.size() + 1), burst.begin(), burst.end());
}

std::string Mutator::newStep() {
    const std::size_t choice = below(40);
    // The event is drawn first and then one of its packets, so rare events come up as often as
    // common ones. Until something has been learned, these 24 chances in 40 fall through to taps.
    if (choice < 24 && !packetsByEvent.empty()) return oneOf(oneOf(packetsByEvent).second);
    if (choice < 33) return fmt::format("tap {}", below(1000));
    if (choice < 37) return fmt::format("drag {} {}", below(1000), below(1000));
    if (choice < 39) return fmt::format("wait {}", oneOf(std::array{0.25, 0.5, 1., 4.}));
    // Some of these hold two steps in one string, which count as one line towards kMostSteps in
    // this call.
    return oneOf(std::array{"flood", "cut\nwait 5", "pause\nresume"});
}

void Mutator::changePacket(std::string& line) {
    Json arguments = argumentsOf(line);
    if (!arguments.is_array() || below(30) == 0) {
        line = withChangedBytes(line);
        return;
    }
    std::vector<Place> places;
    collect("", arguments, places);

    // Each key is as likely as any other, however many cards the packet holds.
    std::map<std::string, std::vector<Place>> byKey;
    for (const Place& place : places) byKey[place.key].push_back(place);
    // Nine times in ten the outer layers are left out, so that the change lands in the data and
    // the packet still finds its handler. The "data" entry itself remains, so byKey is never empty
    // for the draw below.
    if (below(10) > 0 && byKey.contains("data"))
        for (const char* envelope : {"", "[]", "en", "eventName"}) byKey.erase(envelope);
    changeValue(oneOf(oneOf(byKey).second));
    // The text before the bracket is kept as it was. The dump stays on one line, since line breaks
    // inside strings are escaped, and bytes that are not valid UTF-8 are replaced, where the
    // default would throw.
    line = line.substr(0, line.find('[')) + arguments.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Mutator::changeValue(const Place& place) {
    Json& value = *place.value;
    const auto known = valuesByKey.find(place.key);
    const std::size_t choice = below(10);
    // One draw in ten ignores the type altogether. Three in ten borrow a value seen under the same
    // key, if there is one; otherwise the value's own type decides. A null or an empty object then
    // stays unchanged.
    if (choice == 0) {
        value = oneOf(kMisfits);
    } else if (choice < 4 && known != valuesByKey.end()) {
        value = oneOf(known->second);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_number()) {
        value = oneOf(kNumbers);
    } else if (value.is_string()) {
        value = newText(value);
    } else if (value.is_array()) {
        changeList(value);
    } else if (value.is_object() && !value.empty()) {
        value.erase(std::next(value.begin(), below(value.size())));
    }
}

void Mutator::changeList(Json& list) {
    const std::size_t choice = below(4);
    // This comes first because neither below() nor oneOf() can draw from an empty list.
    if (list.empty()) {
        list.push_back(oneOf(kWords));
    } else if (choice == 0) {
        list.clear();
    } else if (choice == 1) {
        list.erase(below(list.size()));
    } else {
        // A copy, because inserting may move the list's elements while the original is being read.
        const Json element = oneOf(list);
        list.insert(list.end(), choice == 2 ? 1 : below(kLongList), element);
    }
}

std::string Mutator::newText(std::string text) {
    // Of 20 draws, 1 gives a long run of one letter, 3 change bytes and 16 take a known word.
    const std::size_t choice = below(20);
    if (choice == 0) return std::string(below(kLongText), 'W');
    return choice < 4 ? withChangedBytes(std::move(text)) : oneOf(kWords).get<std::string>();
}

}  // namespace fuzz
