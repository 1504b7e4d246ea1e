#pragma once

#include "flow/game_manager.h"
#include "tutorial/group_glows.h"
#include "tutorial/hint_popup.h"
#include "tutorial/pointing_hand.h"
#include "tutorial/spotlight.h"
#include "tutorial/tutorial_rules.h"

namespace rummy {

/// The tutorial (FTUE: first-time user experience): one scripted practice hand, played on the real table with
/// the real handlers and no server. It runs once, before the first connection, and leaves nothing behind.
///
/// ftue_manager.cpp starts, steps, freezes and ends it. script.cpp is the story.
class FTUEManager {
public:
    FTUEManager(const GameParts& parts, GameManager& gameManager, const TutorialRules& rules);

    void FTUEStart();

private:
    void NextSTAPE();
    /// Holds the whole scene still for as long as the device is offline.
    platform::Routine InterNetCheck();
    /// The one way out, at the end of the script or by the skip button.
    void FTUELastFuntion();
    void clearPracticeTable();

    // The steps (STAPE), each with the tap that ends it.
    platform::Routine STAPE1();
    platform::Routine STAPE2();
    platform::Routine STAPE3();
    void SortButtonAction();
    platform::Routine STAPE4();
    void ClickOnCloseDeck();
    platform::Routine STAPE5();
    void ClickOnHeart10Card();
    platform::Routine STAPE6();
    void DescardButtonAction();
    platform::Routine STAPE7();
    platform::Routine STAPE8();
    void ClickOnOpenDeck();
    platform::Routine STAPE9();
    platform::Routine STAPE10();
    void ClickOnHeart4Card();
    platform::Routine STAPE11();
    void FinishButtonAction();
    platform::Routine STAPE12();
    platform::Routine STAPE13();
    platform::Routine STAPE14();
    platform::Routine STAPE15();
    platform::Routine STAPE16();
    void DecliarButtonAction();
    platform::Routine STAPE17();

    using TapAction = void (FTUEManager::*)();
    /// Whether the pointing hand goes with the tap, or waits on the target for the next step to take it on.
    enum class AfterTap { HandGoes, HandStays };
    /// Points at a button, a deck or a card. A tap on it runs `action` and starts the next step.
    void awaitTap(const platform::NodeRef& target, const HandPlacement& placement, TapAction action);
    /// The same, for a target that the hand points at already.
    void armTap(const platform::NodeRef& target, TapAction action, AfterTap after = AfterTap::HandGoes);
    void typeHint() { popup.SetText(STAPENo); }
    void liftHand();
    void lowerHand();
    void liftOwnSeat();
    void lowerOwnSeat();
    void select(const CardRef& card);
    void showScore(int points);
    UserData& ownSeat() const { return *table.seats.playerList().front(); }
    UserData& opponentSeat() const { return *table.seats.playerList().back(); }

    platform::Scheduler& scheduler;
    const platform::Device& device;
    Table& table;
    Hand& hand;
    SocketConnection& connection;
    LinkDisplay& display;
    GameManager& gameManager;
    const TutorialRules& rules;

    platform::NodeRef fTUEBlurImg;
    platform::NodeRef skipButton;
    platform::NodeRef playingOverView;
    platform::NodeRef playerScoreBlock;
    /// The plate that the scene shows beside the own seat's view, where it has one.
    platform::NodeRef ownPlate;
    /// The seconds that the opponent thinks before each of two moves.
    int enemyMoveTime;

    Spotlight spotlight;
    HintPopup popup;
    PointingHand pointingHand;
    GroupGlows glows;
    /// The running step, from 1.
    int STAPENo = 0;
    GameState stateBeforePractice;
    platform::Timers timers;
};

}  // namespace rummy
