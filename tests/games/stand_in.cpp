/*
 * Runs the table server as a child process and speaks to it in lines of JSON, reading one answer
 * line for each command written. The constructor takes the port from the first line the server
 * prints, so that line has to be read before a command is sent. Advancing the clock also stores
 * the truth and the time of the next timer, so both are as old as the last advance.
 */
#include "games/stand_in.h"

#include <iterator>
#include <sstream>

namespace games {

using nlohmann::json;

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SeatedPlayer, name, status, isBot, score)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Truth, isConnected, isOwnTurn, isBoardShown, round, turnCount,
                                                seat, turnSeat, dealerSeat, signUps, refusals, wallet, phase,
                                                status, tableId, wildCard, openTop, finishCard, groups,
                                                players)

namespace {

std::vector<std::string> commandLine(const std::string& options) {
    std::vector<std::string> words{"node", SOURCE_DIR "/tools/table-server/server.js"};
    std::istringstream text(options);
    words.insert(words.end(), std::istream_iterator<std::string>(text), {});
    return words;
}

}  // namespace

std::vector<std::string> Truth::hand() const {
    std::vector<std::string> cards;
    for (const auto& group : groups) cards.insert(cards.end(), group.begin(), group.end());
    return cards;
}

StandIn::StandIn(const std::string& options)
    : process(commandLine(options)), ownPort(json::parse(process.readLine()).at("port")) {}

json StandIn::order(const std::string& command, json members) {
    members["cmd"] = command;
    process.writeLine(members.dump());
    const std::string line = process.readLine();
    json answer = json::parse(line);
    // An answer without `ok` counts as a refusal too, and the error quotes the whole line.
    if (!answer.value("ok", false)) throw std::runtime_error("To " + command + " the server says " + line);
    return answer;
}

Truth StandIn::askTruth() {
    return order("state");
}

bool StandIn::advanceTo(double time) {
    const json state = order("advance", {{"seconds", time - now}});
    now = time;
    lastTruth = state;
    const json& wait = state.at("secondsToNextTimer");
    // `now` is already the new time here, as the server counts from there: at 10, an answer of 1.5
    // makes the timer due at 11.5, and null leaves none due.
    nextTimer = wait.is_null() ? std::nullopt : std::optional(now + wait.get<double>());
    return state.at("timersRun") > 0;
}

}  // namespace games
