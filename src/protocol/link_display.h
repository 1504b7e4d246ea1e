#pragma once

#include <string_view>

namespace rummy {

/// From the best round trip to none at all.
enum class NetworkIcon { Good, Normal1, Normal2, Low, Bad, NoInternet };

/// What the player sees of the link. The protocol reports here and draws nothing itself.
class LinkDisplay {
public:
    virtual ~LinkDisplay() = default;

    /// Shows the loader with its "Connecting" text.
    void showLoader() {
        loaderON();
        ConnectingMsg();
    }

    virtual void loaderON() = 0;
    /// Hides the loader, its text and its notice.
    virtual void loaderOFF() = 0;
    /// The loader shows either its "Connecting" text or the slow-connection notice.
    virtual void ConnectingMsg() = 0;
    virtual void slowIntPopupON() = 0;

    /// The connection-error popup. While it is open nothing connects or signs up.
    virtual void socketErrorPupUpOn(std::string_view msg) = 0;
    virtual void socketErrorPupUpOff() = 0;
    virtual bool isErrorPopupOpen() const = 0;

    virtual void internetGonePanalON() = 0;
    virtual void internetGonePanalOFF() = 0;
    virtual void NetworkIconeImg(NetworkIcon icon) = 0;

    /// The popup that offers to rejoin a table. It opens with its buttons usable.
    virtual void isRejoinPopUpOn() = 0;
    virtual void isRejoinPopUpOff() = 0;
    virtual void RejoinButtonActive(bool isTrue) = 0;

    /// The lobby of a standalone run. It opens with its play button usable.
    virtual void dashBordPanalON() = 0;
    virtual void dashBordPanalOFF() = 0;
    virtual bool isDashboardShown() const = 0;
};

}  // namespace rummy
