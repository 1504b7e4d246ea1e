#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/child_process.h"

namespace games {

using Groups = std::vector<std::vector<std::string>>;

struct SeatedPlayer {
    std::string name;
    std::string status;
    bool isBot = false;
    int score = 0;
};

/// What is true at the server. Its README describes the members.
struct Truth {
    bool isConnected = false;
    bool isOwnTurn = false;
    bool isBoardShown = false;
    int round = 0;
    int turnCount = 0;
    int seat = 0;
    int turnSeat = 0;
    int dealerSeat = 0;
    int signUps = 0;
    int refusals = 0;
    double wallet = 0;
    std::string phase = "none";
    std::string status;
    std::string tableId;
    std::string wildCard;
    std::string openTop;
    std::string finishCard;
    Groups groups;
    std::vector<SeatedPlayer> players;

    std::vector<std::string> hand() const;
};

/// The stand-in table server, running for as long as this object lives. A protocol breach that it reports, or
/// a command that it refuses, is thrown.
class StandIn {
public:
    /// `options` are those of its command line, separated by blanks.
    explicit StandIn(const std::string& options);

    int port() const { return ownPort; }
    nlohmann::json order(const std::string& command, nlohmann::json members = nlohmann::json::object());
    Truth askTruth();

    /// Brings a manual clock up to `time`, and learns what is true then. Returns whether a timer ran.
    bool advanceTo(double time);
    bool hasTimerDueAt(double time) const { return nextTimer && *nextTimer <= time; }
    double time() const { return now; }
    const Truth& truth() const { return lastTruth; }

private:
    support::ChildProcess process;
    int ownPort = 0;
    double now = 0;
    std::optional<double> nextTimer;
    Truth lastTruth;
};

}  // namespace games
