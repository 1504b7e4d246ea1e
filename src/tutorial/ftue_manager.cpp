/*
 * Runs the tutorial as a chain of numbered steps on the real table. The start saves the table
 * state, begins the connectivity check and brings in the popup, whose arrival triggers the first
 * step. A tap armed by a step runs that step's action and then moves the chain on. The skip button
 * can break in at any moment, so the ending must undo what any step may have left: timers, a
 * frozen clock, popup, hand, glows and lifted nodes. Only then does it restore the saved state and
 * tell the connection.
 */
#include "tutorial/ftue_manager.h"

#include <array>

#include "platform/log.h"

namespace rummy {
namespace {

namespace log = platform::log;

constexpr double kConnectivityInterval = 1;
// Serves only the log line in NextSTAPE. The order of the steps is set by the script table there.
constexpr int kClosedPickStep = 4;
constexpr float kSelectedHeight = 10;
constexpr float kSelectSeconds = 0.1F;

/// The node of that name, or none where the scene has no such node.
platform::NodeRef nodeIfAny(const platform::Scene& scene, std::string_view name) {
    // Walks the whole scene and keeps the first match. The result may be null, so the users of
    // `ownPlate` test it before each lift or lower.
    platform::NodeRef found;
    scene.root()->forEachNode([&](platform::Node& node) {
        if (!found && node.name == name) found = node.ref();
    });
    return found;
}

}  // namespace

FTUEManager::FTUEManager(const GameParts& parts, GameManager& gameManager, const TutorialRules& rules)
    : scheduler(parts.scene.scheduler()),
      device(parts.services.device),
      table(parts.table),
      hand(parts.hand),
      connection(parts.link.connection),
      display(parts.display),
      gameManager(gameManager),
      rules(rules),
      fTUEBlurImg(parts.scene.node("fTUEBlurImg")),
      skipButton(parts.scene.node("skipButton")),
      playingOverView(parts.scene.node("playingOverView")),
      playerScoreBlock(parts.scene.node("playerScoreBlock")),
      ownPlate(nodeIfAny(parts.scene, "ownPlate")),
      enemyMoveTime(parts.scene.values("tutorial").integer("enemyMoveTime")),
      popup(parts.scene, rules.hints),
      pointingHand(parts.scene),
      glows(parts.scene, hand.cards, table.state, spotlight, rules.glow),
      timers(scheduler) {
    parts.scene.bind("ClickOnSkipButton", [this] { FTUELastFuntion(); });
}

void FTUEManager::FTUEStart() {
    // Copied before any step touches the table, because clearPracticeTable puts back exactly this.
    stateBeforePractice = table.state;
    timers.start("InterNetCheck", InterNetCheck());
    display.loaderOFF();
    log::info("<color=Green> {} is Start </color>", rules.logTag);
    display.dashBordPanalOFF();
    fTUEBlurImg->show();
    playingOverView->hide();
    skipButton->show();

    // The real handlers offer these as they would in a game, and the action bar lies above the dimmer.
    for (const auto& button : table.actionBar.allButtonHolder->children()) spotlight.silence(button);
    spotlight.silence(table.view.pileList.opendiscardedCardButton);

    popup.fTUEPopupMove([this] { NextSTAPE(); });
}

// Moves to the next step and starts its routine. The number counts from 1 and the table from 0, so
// the first call raises it from 0 to 1 and runs entry 0, STAPE1. A call after step 17 makes it 18,
// which is past the 17 entries, and returns.
void FTUEManager::NextSTAPE() {
    using M = FTUEManager;
    static constexpr std::array kScript{&M::STAPE1,  &M::STAPE2,  &M::STAPE3,  &M::STAPE4,  &M::STAPE5,
                                        &M::STAPE6,  &M::STAPE7,  &M::STAPE8,  &M::STAPE9,  &M::STAPE10,
                                        &M::STAPE11, &M::STAPE12, &M::STAPE13, &M::STAPE14, &M::STAPE15,
                                        &M::STAPE16, &M::STAPE17};
    // Typing stops first, so that the old hint neither writes into the new step nor runs its
    // finishing callback there.
    popup.stopTyping();
    ++STAPENo;
    log::info("NextSTAPE || STAPENo => {} || charIndex => 0", STAPENo);
    // The last step ends the tutorial, and no step follows it.
    if (STAPENo > std::ssize(kScript)) return;

    log::info("{} || STAPE{}{}", rules.logTag, STAPENo,
              STAPENo == kClosedPickStep ? " || ClickOnCloseDeck" : "");
    timers.start("STAPE", (this->*kScript[STAPENo - 1])());
}

platform::Routine FTUEManager::InterNetCheck() {
    for (;;) {
        // Every pass sets clock and panel afresh, so one pass after the network returns is enough
        // to resume the scene.
        if (device.isReachable()) {
            scheduler.setTimeScale(1);
            display.internetGonePanalOFF();
        } else {
            logLine(rules.offlineLogLine);
            scheduler.setTimeScale(0);
            display.internetGonePanalON();
        }
        // Waits in real time. At time scale 0 a wait in scene time would never end, and the scene
        // would stay frozen after the network came back.
        co_await platform::Wait{kConnectivityInterval, platform::Time::Real};
        log::error("start");
    }
}

void FTUEManager::FTUELastFuntion() {
    // Ends the running step and the connectivity check together. The clock is set to 1 only
    // afterwards, because the check may have frozen it and is no longer there to release it.
    timers.stopAll();
    scheduler.setTimeScale(1);
    skipButton->hide();
    popup.close();
    pointingHand.remove();
    // The glows go before the spotlight is restored, since they lower their nodes through it.
    glows.DestroyGlow();
    spotlight.restore();
    clearPracticeTable();
    playingOverView->show();
    fTUEBlurImg->hide();
    // Told last, when the practice hand is gone and the table has its saved state again.
    connection.tutorialEnded();
}

/// The reset that comes with the first connection is not enough: it waits for the network, and it keeps who
/// the player is.
void FTUEManager::clearPracticeTable() {
    gameManager.resetRound();
    table.seats.removeViews();
    // Follows the round reset and the removal of the views, so that anything they write to the
    // state is overwritten by the saved copy.
    table.state = stateBeforePractice;
    table.view.SetPlayerScore(0);
    table.header.leaveTableButtonOn();
}

void FTUEManager::awaitTap(const platform::NodeRef& target, const HandPlacement& placement,
                           TapAction action) {
    armTap(target, action);
    pointingHand.handGenerator(target, placement);
}

void FTUEManager::armTap(const platform::NodeRef& target, TapAction action, AfterTap after) {
    // Member pointer and choice are captured by value, as the tap comes long after this call has
    // returned. The hand goes before the action and the next step, or it would take away a hand
    // that the next step had just placed.
    const auto tapped = [this, action, after] {
        if (after == AfterTap::HandGoes) pointingHand.remove();
        (this->*action)();
        NextSTAPE();
    };
    // A target with a button has that button borrowed; others, such as a plain card, get a tap
    // target of their own.
    if (target->button) {
        spotlight.borrow(target, tapped);
    } else {
        spotlight.addTapTarget(target, tapped);
    }
}

// The labels go one level above the cards. lowerHand must name the same nodes.
void FTUEManager::liftHand() {
    spotlight.lift(hand.cards.my13CardHolder, Lift::Low);
    spotlight.lift(hand.cards.labels.groupTypeGamobjectHolder, Lift::Middle);
}

void FTUEManager::lowerHand() {
    spotlight.lower(hand.cards.my13CardHolder);
    spotlight.lower(hand.cards.labels.groupTypeGamobjectHolder);
}

void FTUEManager::liftOwnSeat() {
    spotlight.lift(playerScoreBlock, Lift::Low);
    if (ownPlate) spotlight.lift(ownPlate, Lift::Middle);
    spotlight.lift(ownSeat().node, Lift::Middle);
}

void FTUEManager::lowerOwnSeat() {
    spotlight.lower(playerScoreBlock);
    if (ownPlate) spotlight.lower(ownPlate);
    spotlight.lower(ownSeat().node);
}

// Selects a card for the player: a card at x 120 glides to (120, 10), and the state names it as
// clicked and selected before the action bar is told to follow.
void FTUEManager::select(const CardRef& card) {
    platform::tween::move(*card->node, {card->node->position.x, kSelectedHeight}, kSelectSeconds);
    table.state.clickCard = card;
    table.state.select(card);
    table.actionBar.followSelectionSoon();
}

void FTUEManager::showScore(int points) {
    // The ending sets the score to 0 whether or not the variant writes it here.
    if (rules.writesScore) table.view.SetPlayerScore(points);
}

}  // namespace rummy
