/*
 * Builds the components that the variants share, connects the link to them and routes the deal and
 * card messages. Construction only wires things together; `start` then makes the tutorial, adds
 * the routes and opens the link. Callbacks from the link reach the variant through its virtual
 * methods, so they may run only once the variant is fully built.
 */
#include "variants/variant_game.h"

#include "variants/link_rules.h"

namespace rummy {
namespace {

using Pool = PoolRummy::PoolRummyCustomEvents;
using Points = PointRummy::PointsRummyEvents;

// Each event pairs the name in the Pool messages with the one in the Points messages, so one route
// serves both. The names can differ, as in GROUP_CARDS and GROUP_CARD.
constexpr Event kProvidedCards{Pool::PROVIDED_CARDS, Points::PROVIDED_CARDS};
constexpr Event kReshuffle{Pool::RESUFFAL_CARD, Points::RESUFFAL_CARD};
constexpr Event kClosedPick{Pool::PICK_CARD_FROM_CLOSE_DECK, Points::PICK_CARD_FROM_CLOSE_DECK};
constexpr Event kOpenPick{Pool::PICK_CARD_FROM_OPEN_DECK, Points::PICK_CARD_FROM_OPEN_DECK};
constexpr Event kDiscard{Pool::DISCARD_CARD, Points::DISCARD_CARD};
constexpr Event kSort{Pool::CARDS_IN_SORTS, Points::CARDS_IN_SORTS};
constexpr Event kGroup{Pool::GROUP_CARDS, Points::GROUP_CARD};
constexpr Event kEndDrag{Pool::END_DRAG, Points::END_DRAG};
constexpr Event kOpenPileList{Pool::SHOW_OPENDECK_CARDS, Points::SHOW_OPENDECK_CARDS};
constexpr Event kFinish{Pool::FINISH_TIMER_STARTED, Points::FINISH_TIMER_STARTED};

}  // namespace

// Members are built in the order the class declares them, and that order matters: `rules` comes
// first because the others read it, `panels` goes into the link's context, and `hand` needs the
// table and the link's requests. `Launch` holds references, so the scene, services and launcher
// must outlive the game.
VariantGame::VariantGame(const Launch& launch, Rules variantRules, HandCallbacks handCallbacks)
    : launch(launch),
      rules(std::move(variantRules)),
      table(launch.scene, launch.services, rules.table),
      panels(launch.scene, linkRules(rules.dialect)),
      link(linkContext(), table.state),
      hand(launch.scene, table, link.requests, rules.hand, withLink(std::move(handCallbacks))) {
    panels.bindButtons(link);
}

void VariantGame::start() {
    // `flow()` is pure virtual and returns a member of the variant, so this cannot happen in the
    // constructor. It must come before `link.start()`, since the link's `startTutorial` callback
    // throws if the tutorial is still empty.
    tutorial.emplace(parts(), flow(), rules.tutorial);
    launch.scene.checkBindings();
    // The variant's own steps come first where it shares a message with the others.
    addRoutes();
    addDealRoutes();
    addCardRoutes();
    link.start();
}

void VariantGame::disarmWatchdogOn(std::initializer_list<Event> events) {
    for (const auto event : events) link.dispatcher.route(event, [this] { link.watchdog.IsGetResponse(); });
}

LinkContext VariantGame::linkContext() {
    return {
        launch.services,
        launch.scene.scheduler(),
        launch.launcher.sdkConfig.data,
        linkRules(rules.dialect),
        readLinkSettings(launch.scene, launch.gameRunOnSDK),
        panels,
        {.resetGame = [this] { resetForNewLink(); },
         .startTutorial = [this] { tutorial.value().FTUEStart(); },
         .paused = [this] { paused(); },
         .OnClickQuite = [this](bool isLowInternet) { return launch.launcher.OnClickQuite(isLowInternet); }}};
}

// Replaces whatever the variant put in `ForceSocketClose`.
HandCallbacks VariantGame::withLink(HandCallbacks callbacks) {
    callbacks.ForceSocketClose = [this] { link.connection.ForceSocketClose(); };
    return callbacks;
}

void VariantGame::addDealRoutes() {
    route<ProvidedCardRecievedData>(kProvidedCards, [this](const auto& deal) {
        hand.cards.CardSpradeAnimation(deal);
        table.audio.CardDistributeAudio();
    });
    route<ReshuffleCardEventRecievedData>(kReshuffle, [this](const auto& reshuffle) {
        hand.cards.completeDeal();
        table.view.shuffle(reshuffle);
    });
}

void VariantGame::addCardRoutes() {
    disarmWatchdogOn({kClosedPick, kOpenPick, kDiscard, kSort, kGroup, kEndDrag, kFinish});

    // `route` keeps a reference to the component itself, so the handlers stay valid after this
    // local name is gone.
    auto& answers = hand.answers;
    route<PickCardFromClosedDeskEventRecievedData>(kClosedPick, [this](const auto& answer) {
        hand.answers.GetResponsePickCardFromclosedDesk(answer);
        table.audio.CardMovement();
    });
    route<PickCardFromOpenDeskEventRecievedData>(kOpenPick, [this](const auto& answer) {
        hand.answers.GetResponsePickCardFromOpenDesk(answer);
        // An answer that carries a message makes no card sound.
        if (answer.msg.empty()) table.audio.CardMovement();
    });
    route<DiscardButtonClickEventRecievedData>(kDiscard, [this](const auto& answer) {
        hand.answers.GetResponseDiscardButtonclick(answer);
        table.audio.CardMovement();
    });
    route(kSort, answers, &CardAnswers::GetResponseSortButtonClick);
    route(kGroup, answers, &CardAnswers::GetResponseGroupButtonClick);
    route(kEndDrag, answers, &CardAnswers::GetResponseEndDragEvent);
    route(kOpenPileList, answers, &CardAnswers::GetResponeShowOpenDeskCardEvent);
    route<FinishButtonClickEventRecievedData>(kFinish, [this](const auto& answer) {
        // A player who is only watching keeps the leave button.
        if (!table.state.isWatching()) table.header.leaveTableButtonOff();
        hand.answers.GetResponseFinishbuttonClick(answer);
    });
}

}  // namespace rummy
