/*
 * Parses a server message, takes the event name from its envelope and runs the steps stored under
 * that name, handing each the optional "data" member. Both route overloads wrap their callback in
 * a step that reports success, and add files it under the dialect's spelling of the event.
 * HandleEventResponse then only looks the name up.
 */
#include "protocol/socket_event_reciever.h"

#include <algorithm>

#include "platform/guarded.h"
#include "protocol/log_line.h"

namespace rummy {
namespace {

constexpr Spelling kNameKey{"en", "eventName"};

}  // namespace

void SocketEventReciever::route(Event event, std::function<void()> step) {
    add(event, [step = std::move(step)](std::optional<JsonValue>) {
        step();
        return true;
    });
}

void SocketEventReciever::add(Event event, Step step) {
    const auto name = event.in(rules.dialect);
    if (std::ranges::count(eventNames(rules.dialect), name) > 0)
        routes[std::string(name)].push_back(std::move(step));
}

void SocketEventReciever::HandleEventResponse(std::string_view jsonString) const {
    const auto message = JsonDocument::parse(jsonString);
    const auto nameMember = message ? message->root().member(kNameKey.in(rules.dialect)) : std::nullopt;
    if (!message || !nameMember) {
        platform::log::error(
            "SocketEventReciever || HandleEventResponse || dropped {} bytes that are no message",
            jsonString.size());
        return;
    }

    const std::string name = nameMember->text();
    const auto steps = routes.find(name);
    // A name without steps is logged only if the rules ask for it, and then dropped.
    if (steps != routes.end() || rules.logsUnroutedMessages) logMessage(name, jsonString);
    if (steps == routes.end()) return;

    const auto data = message->root().member("data");
    platform::guarded(name, [&] {
        for (const Step& step : steps->second) {
            // Steps that ran before the failing one keep their effect. A step routed without a
            // record returns true even when "data" is absent, while one with a record fails then.
            if (step(data)) continue;
            platform::log::error("SocketEventReciever || HandleEventResponse || unreadable data in {}", name);
            return;
        }
    });
}

void SocketEventReciever::logMessage(std::string_view name, std::string_view text) const {
    if (name == kHeartBeat.in(rules.dialect)) return;
    logLine(rules.log.responseName, name);
    platform::log::info("<color><b>{}</b></color><color=blue> || On Response : </color> {}", name, text);
}

}  // namespace rummy
