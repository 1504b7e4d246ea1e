#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "flow/game_manager.h"
#include "hand/hand.h"
#include "protocol/link.h"
#include "table/link_panels.h"
#include "table/table.h"
#include "tutorial/ftue_manager.h"
#include "variants/game.h"
#include "variants/rules.h"

namespace rummy {

/// What a game is started with.
struct Launch {
    platform::Scene& scene;
    platform::Services& services;
    OrvinSDK::OrvinGameManager& launcher;
    bool gameRunOnSDK = true;
};

/// Owns the components that every variant has, and routes the messages that they all handle alike. A
/// variant adds its boards, its manager and the rest of its routes.
class VariantGame : public Game {
public:
    /// Routes the messages and goes to the server, the lobby or the tutorial.
    void start();
    void onPause(bool paused) override { link.OnApplicationPause(paused); }

protected:
    VariantGame(const Launch& launch, Rules variantRules, HandCallbacks handCallbacks);

    virtual GameManager& flow() = 0;
    /// Clears the table because the link is being rebuilt.
    virtual void resetForNewLink() = 0;
    virtual void paused() {}
    virtual void addRoutes() = 0;

    GameParts parts() { return {launch.scene, launch.services, table, hand, link, panels}; }

    template <class Record>
    void route(Event event, std::function<void(const Record&)> handler) {
        link.dispatcher.route<Record>(event, std::move(handler));
    }
    /// Routes a message to one operation of one component.
    template <class Component, class Record>
    void route(Event event, Component& component, void (Component::*operation)(const Record&)) {
        route<Record>(event, [&component, operation](const Record& data) { (component.*operation)(data); });
    }
    /// These messages show that the server is answering.
    void disarmWatchdogOn(std::initializer_list<Event> events);

    const Launch launch;
    const Rules rules;
    Table table;
    LinkPanels panels;
    Link link;
    Hand hand;

private:
    LinkContext linkContext();
    HandCallbacks withLink(HandCallbacks callbacks);
    void addDealRoutes();
    void addCardRoutes();

    /// Made by `start`, since it drives the manager that the variant adds.
    std::optional<FTUEManager> tutorial;
};

}  // namespace rummy
