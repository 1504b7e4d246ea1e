// What it costs to read the longest scoreboard of the game.

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "bench/figures.h"
#include "platform/net/packet.h"
#include "protocol/records/codec.h"
#include "protocol/records/responses.h"
#include "support/replay.h"

namespace bench {
namespace {

using namespace rummy;

// Odd, so `median` takes the true middle: index 2001 / 2 = 1000, with 1000 samples on either side.
constexpr int kReadings = 2001;
constexpr std::size_t kSeats = 6;

// A later board must be strictly longer to replace the one held, so the first of equals stays.
// Empty if no packet matches.
std::string longestScoreBoard(const std::string& variant) {
    std::string longest;
    for (const std::string& line : support::linesOf(support::RecordedRound(variant).round)) {
        const auto packet = platform::Packet::decode(line);
        if (packet.name.starts_with("SCORE_BO") && packet.text.size() > longest.size()) longest = packet.text;
    }
    return longest;
}

/// The dispatcher's steps, from the text to the record. Gives the number of rows.
std::size_t read(const std::string& variant, const std::string& text) {
    const JsonDocument message = JsonDocument::parse(text).value();
    const JsonValue data = message.root().member("data").value();
    // Points has a record type of its own. Deals and pool share one and differ in the dialect; a
    // variant with another name is read as pool.
    if (variant == "points")
        return readRecord<PointRummy::ScoreBoardEventRecievedData>(data, Dialect::Points)
            ->scoreBoardTable.size();
    const Dialect dialect = variant == "deals" ? Dialect::Deals : Dialect::Pool;
    return readRecord<PoolRummy::ScoreBoardEventRecievedData>(data, dialect)->scoreBoradTable.size();
}

}  // namespace

Figures measureReading(const std::string& variant) {
    // Found before the clock starts, so searching the recording costs the figure nothing.
    const std::string text = longestScoreBoard(variant);
    std::vector<double> readings;
    std::vector<double> parses;
    for (int count = 0; count < kReadings; ++count) {
        // Every pass samples both kinds of work, so a change in the processor's speed partway
        // falls on both medians.
        readings.push_back(millisecondsOf(CLOCK_THREAD_CPUTIME_ID, [&] {
            if (read(variant, text) != kSeats) throw std::runtime_error("The scoreboard was misread");
        }));
        parses.push_back(millisecondsOf(CLOCK_THREAD_CPUTIME_ID, [&] {
            if (nlohmann::json::parse(text).empty()) throw std::runtime_error("The scoreboard is empty");
        }));
    }
    // A ratio of 2: if the bare parse takes 0.05 ms, the reading may take 0.1 ms.
    return {{"reading a scoreboard", "ms", median(readings), "a bare JSON parse", median(parses), 2}};
}

}  // namespace bench
