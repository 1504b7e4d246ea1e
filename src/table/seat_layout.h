#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/net/http_client.h"
#include "platform/scene/scene.h"
#include "table/user_data.h"

namespace rummy {

inline constexpr int kMaxSeats = 6;

/// Makes the seat views, hangs them on the anchors around the table and owns them. The own seat is always
/// the first.
class SeatLayout {
public:
    SeatLayout(const platform::Scene& scene, GameState& state, const SeatRules& rules,
               platform::HttpClient& http, std::function<void()> lockLastSecond);
    ~SeatLayout();
    SeatLayout(const SeatLayout&) = delete;
    SeatLayout& operator=(const SeatLayout&) = delete;

    /// Lays out `currentPlayerCount` seats, of a table that has `count`.
    void TableSetting(int count, int currentPlayerCount);
    /// Moves an emptied seat's view to where the server will leave the gap. No view changes its anchor.
    void ResetTableBeforeLockIn(int seatIndex);
    /// Removes the views of the empty seats, and spreads the other `count` around the table.
    void ResetTableProfile(int count);
    /// Stops the rings and hides dealer marks and chips. The views go too, unless a scoreboard led here.
    void ResetAllGame();
    void removeViews();

    const std::vector<SeatRef>& playerList() const { return views; }
    /// The view that shows the server's seat index, if any does.
    SeatRef find(int seatIndex) const;
    /// Lets the own seat, if it is laid out, grow or shrink.
    void scaleOwnSeat(float scale, float seconds);

    /// The own seat index, lowered each time a seat before it empties.
    int uniqueNoForResetTableProfile = 0;

private:
    void makeViews();
    /// These move a view through the list, away from the own seat or toward it. Neither displaces the own
    /// view.
    void Swipe(std::int64_t position, std::int64_t places);
    void ReSwipe(std::int64_t position, std::int64_t places);
    void moveToAnchors(const std::vector<int>& targets);

    GameState& state;
    SeatContext context;
    const platform::Node& userPrefab;
    /// The six anchors, and the numbers of those in use.
    std::vector<platform::NodeRef> user;
    std::vector<int> activeSeatsList;
    std::vector<SeatRef> views;
};

}  // namespace rummy
