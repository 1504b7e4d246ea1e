/*
 * Builds the seat views under the anchors around the table and keeps them in a list that starts
 * with the own seat. TableSetting fills that list. When seats empty, ResetTableBeforeLockIn first
 * shifts an emptied view to the place of the coming gap, and ResetTableProfile then cuts the gap
 * out and slides the remaining views to the anchors of the smaller layout. The two are tied by
 * uniqueNoForResetTableProfile, which fixes where the gap is looked for, so the shifting has to
 * come before the cut.
 */
#include "table/seat_layout.h"

#include <algorithm>
#include <map>

#include "platform/guarded.h"
#include "platform/log.h"
#include "protocol/log_line.h"

namespace rummy {
namespace {

namespace log = platform::log;
namespace tween = platform::tween;

constexpr float kReseatSeconds = 0.5F;

// Each layout starts with anchor 0, which makes the first view the own one. A size without an
// entry gives an empty list, and so no views.
std::vector<int> anchorsFor(int seats) {
    static const std::map<int, std::vector<int>> kAnchors{
        {2, {0, 3}}, {3, {0, 2, 4}}, {4, {0, 1, 3, 5}}, {5, {0, 1, 2, 4, 5}}, {6, {0, 1, 2, 3, 4, 5}}};
    const auto found = kAnchors.find(seats);
    return found == kAnchors.end() ? std::vector<int>() : found->second;
}

}  // namespace

SeatLayout::SeatLayout(const platform::Scene& scene, GameState& state, const SeatRules& rules,
                       platform::HttpClient& http, std::function<void()> lockLastSecond)
    : state(state),
      context{scene, state, rules, AvatarCache(http, rules.log), std::move(lockLastSecond)},
      userPrefab(scene.prefab("userPrefab")) {
    for (int anchor = 0; anchor < kMaxSeats; ++anchor)
        user.push_back(scene.node(fmt::format("user{}", anchor)));
    // A template that lacks a part must fail now, and not when the first player sits down.
    user.front()->instantiate(userPrefab)->attach<UserData>(context).destroy();
}

SeatLayout::~SeatLayout() {
    removeViews();
}

void SeatLayout::TableSetting(int count, int currentPlayerCount) {
    logLine(context.rules.log.layOut, count);
    removeViews();
    state.maxPlayerCount = count;
    state.playerCount = currentPlayerCount;

    // A count outside tableSizes still goes into the state, but leaves the table without views.
    const bool isLaidOut = std::ranges::count(context.rules.tableSizes, currentPlayerCount) > 0;
    activeSeatsList = isLaidOut ? anchorsFor(currentPlayerCount) : std::vector<int>();
    platform::guardedAs("Table setting", [this] { makeViews(); });
}

void SeatLayout::ResetTableBeforeLockIn(int seatIndex) {
    log::info("ResetTableBeforeLockIn || seat index =>{}", seatIndex);
    const auto emptied = std::ranges::find(views, find(seatIndex));
    // Nothing moves for a seat that no view shows, nor for the own view at the front.
    if (emptied == views.end() || emptied == views.begin()) return;

    const std::int64_t position = emptied - views.begin();
    // With views showing seats 2, 3, 4, 5, 0, 1 of six and own seat 2, emptying seat 4 moves its
    // view 6 - 1 - 4 = 1 place on, to position 3. Emptying seat 1 instead moves its view one place
    // back, to position 4, and lowers the own seat to 1.
    if (state.playerUniqueNo < seatIndex) {
        Swipe(position, std::int64_t{state.maxPlayerCount} - 1 - seatIndex);
    } else {
        if (uniqueNoForResetTableProfile > 0) --uniqueNoForResetTableProfile;
        ReSwipe(position, seatIndex);
    }
}

void SeatLayout::ResetTableProfile(int count) {
    const int ownSeat = uniqueNoForResetTableProfile;
    const int laidOut = static_cast<int>(views.size());
    // The own seat must lie within the remaining players, and there must be a view for each of
    // them; otherwise the iterators below would leave the list.
    if (ownSeat < 0 || ownSeat >= count || count > laidOut) {
        log::error("Table setting || ResetTableProfile || Try Catch => seat {} of {} players, on {} seats",
                   ownSeat, count, laidOut);
        return;
    }

    // The targets for three seats are anchors 0, 2 and 4. In this list moveToAnchors finds 2 and 4
    // at slots 1 and 3, while the list for four seats holds neither.
    if (laidOut == 4 && count == 3) activeSeatsList = {0, 2, 3, 4};
    state.playerCount = count;

    // The players are now in the server's first seats, and the views run on from the own one.
    const auto firstEmpty = views.begin() + (count - ownSeat);
    // Six views cut to five with own seat 2 put the gap at position 5 - 2 = 3, one view long. The
    // views after it belong to the seats before the own one.
    const auto pastEmpty = firstEmpty + (laidOut - count);
    std::for_each(firstEmpty, pastEmpty, [](const SeatRef& view) { view.destroy(); });
    views.erase(firstEmpty, pastEmpty);
    if (count < laidOut) moveToAnchors(anchorsFor(count));
}

void SeatLayout::ResetAllGame() {
    log::info("Table setting || reset game || PlayerCount {}", state.playerCount);
    for (const auto& view : views) {
        view->SetPlayerTurnStop();
        view->DealerOFF();
        view->ChipsGamObjectInActive();
    }
    if (!state.isFromScoreBord) removeViews();
}

void SeatLayout::removeViews() {
    // The list is emptied before the first view is destroyed, so code that runs during the
    // destruction finds no half-removed views in it.
    for (const auto& view : std::exchange(views, {})) view.destroy();
}

SeatRef SeatLayout::find(int seatIndex) const {
    const auto found =
        std::ranges::find_if(views, [&](const SeatRef& view) { return view->playerSeatIndex == seatIndex; });
    return found == views.end() ? SeatRef() : *found;
}

void SeatLayout::scaleOwnSeat(float scale, float seconds) {
    if (!views.empty()) tween::scale(*views.front()->node, scale, seconds);
}

void SeatLayout::makeViews() {
    const auto& lines = context.rules.log;
    const bool logsSlots =
        state.playerCount >= lines.tossSlotFromSeats && state.playerCount <= lines.tossSlotToSeats;
    for (const int anchor : activeSeatsList) {
        views.push_back(user[anchor]->instantiate(userPrefab)->attach<UserData>(context));
        views.back()->SetTossCardPosition(anchor);
        if (logsSlots) logLine(lines.tossSlot, anchor);
    }
}

void SeatLayout::Swipe(std::int64_t position, std::int64_t places) {
    // Stops at the end of the list even if places are left over. The view logged is the one that
    // moved a step toward the own seat.
    for (; places > 0 && position + 1 < std::ssize(views); --places, ++position) {
        std::swap(views[position], views[position + 1]);
        const auto& passed = *views[position];
        log::info("swip player =>{}user name{}", passed.playerSeatIndex.value_or(-1), passed.shownName());
    }
}

void SeatLayout::ReSwipe(std::int64_t position, std::int64_t places) {
    // Stopping at position 1 keeps the own view at the front.
    for (; places > 0 && position > 1; --places, --position) std::swap(views[position], views[position - 1]);
}

void SeatLayout::moveToAnchors(const std::vector<int>& targets) {
    // Starts at 1 because the own view stays on anchor 0 in every layout.
    for (std::size_t position = 1; position < targets.size(); ++position) {
        const int anchor = targets[position];
        const auto slot = std::ranges::find(activeSeatsList, anchor);
        auto& view = *views[position];
        view.SetTossCardPosition(
            slot == activeSeatsList.end() ? anchor : static_cast<int>(slot - activeSeatsList.begin()));
        view.node->moveUnder(*user[anchor]);
        tween::move(*view.node, userPrefab.position, kReseatSeconds);
    }
}

}  // namespace rummy
