#pragma once

#include <memory>
#include <optional>

#include "protocol/server_socket.h"

namespace rummy {

/// The link's health. It sends a heartbeat every second, or probes a file over HTTP, and shows each round
/// trip on the network icon. When too many answers are late or missing it closes the socket, and the
/// connection check builds a new one.
class InterNetHandler {
public:
    InterNetHandler(const LinkContext& context, ServerSocket& socket);

    /// Starts measuring afresh, in place of any loop that is running.
    void CheckInternetWithPINGPONG();
    void StopCheckInternet();
    /// The server answered a heartbeat.
    void OnReceiveHB();
    /// The close button of the offline panel.
    void Close_Nointernetpopup();
    bool IsInternetConnection() const;

    /// The loop ends at its next step once this is false.
    bool needToCheckInternet = false;
    /// Connection starts since the last connect, in the variants that count them.
    int socketConnectionCount = 0;

private:
    platform::Routine GetRequestWithHeartBeat();
    void SendPing(int PingCount);
    void evaluatePing();
    void closeSlowLink();

    void GetRequestWithAPI();
    void evaluateProbe(const platform::HttpResponse& response, double requestTime);

    bool mayGoOn();
    bool isOverLimit() const;
    void countAnswer();
    void measureRoundTrip(double since);
    void InternetstatusShow();
    void SetInternetStatus(int roundTrip);
    void SetNetWorkIndiCatorOnError(int count);
    void Show_Nointernetpopup();

    const LinkContext& context;
    ServerSocket& socket;
    platform::Timers timers;
    std::unique_ptr<platform::HttpRequest> probe;

    bool isInternetPopupOpened = false;
    bool isPongReceived = false;
    /// When this loop sent its last heartbeat, on the monotonic clock.
    std::optional<double> pingTime;
    /// The last round trip, in milliseconds.
    std::optional<int> timeDelay;
    int badDelayCounter = 0;
    int errorCounter = 0;
};

}  // namespace rummy
