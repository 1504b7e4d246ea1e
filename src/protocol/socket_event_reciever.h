#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "protocol/events.h"
#include "protocol/link_rules.h"
#include "protocol/records/codec.h"

namespace rummy {

/// The dispatcher: the one place where the server's messages enter a variant. It parses and logs each, and
/// runs the steps routed to the name in its envelope, in the order in which they were added:
///
///     dispatcher.route(PointsRummyEvents::END_DRAG, [&] { watchdog.IsGetResponse(); });
///     dispatcher.route<EndDragEventRecievedData>(PointsRummyEvents::END_DRAG, [&](const auto& data) { ...
///     });
///
/// A record that cannot be read, or a step that throws, ends that message and no more. A route for an event
/// of another dialect is left out. Routes are added before the first message arrives.
class SocketEventReciever {
public:
    explicit SocketEventReciever(const LinkRules& rules) : rules(rules) {}

    /// Adds a step that needs no record.
    void route(Event event, std::function<void()> step);

    /// Adds a step that takes the message's "data", read as a `Record`.
    template <class Record>
    void route(Event event, std::function<void(const Record&)> handler) {
        add(event, [dialect = rules.dialect, handler = std::move(handler)](std::optional<JsonValue> data) {
            const auto record = data ? readRecord<Record>(*data, dialect) : std::nullopt;
            if (record) handler(*record);
            return record.has_value();
        });
    }

    void HandleEventResponse(std::string_view jsonString) const;

private:
    /// False when the data cannot be read.
    using Step = std::function<bool(std::optional<JsonValue> data)>;

    void add(Event event, Step step);
    void logMessage(std::string_view name, std::string_view text) const;

    const LinkRules& rules;
    std::map<std::string, std::vector<Step>, std::less<>> routes;
};

}  // namespace rummy
