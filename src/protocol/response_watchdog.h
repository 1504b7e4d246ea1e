#pragma once

#include "protocol/socket_connection.h"

namespace rummy {

/// Rebuilds the link when a player's request gets no answer in time. The server then sends the whole table
/// again, so the screen cannot stay out of step with it.
class ResponseWatchdog {
public:
    ResponseWatchdog(const LinkContext& context, SocketConnection& connection);

    /// Arms it: a request was sent.
    void IsNotGetResponse();
    /// Disarms it: an answer came.
    void IsGetResponse();
    /// Disarms it because the link or the round that owed the answer is gone.
    void cancel() { timers.stopAll(); }

private:
    void LoadindPanal();
    void TimeCount();

    const LinkContext& context;
    SocketConnection& connection;
    platform::Timers timers;
    int timeCount = 0;
    /// It has fired, and the link is yet to be rebuilt.
    bool isActive = false;
};

}  // namespace rummy
