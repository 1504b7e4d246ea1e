#pragma once

#include <functional>
#include <string>

#include "platform/scene/scene.h"
#include "protocol/records/points_round_records.h"
#include "results/countdown.h"
#include "results/toast.h"

namespace rummy::PointRummy {

/// The five notices of Points: four lines of text in their four places, and the countdown to a game.
class Popups {
public:
    /// Shows a message that ends the stay at the table, after resetting the table if asked to.
    using CommonPopup = std::function<void(const std::string& message, bool isReset)>;

    Popups(const platform::Scene& scene, CommonPopup commonPopup);

    void commonPopupActive(const Toast& popUp, const std::string& msg);
    /// Shows the popup after `delayON` and, if `isOff`, hides it `delayOff` later.
    void commonPopupActiveWithTime(const Toast& popUp, const std::string& msg, double delayON,
                                   double delayOff, bool isOff);
    void GameStartCoutdown(int roundTime, const std::string& msgF, const std::string& msgL);
    /// Shows any POPUP of the server's.
    void OpenLastDealPopUp(const PouUpRecievedData& popUp);

    void CommonPopupOff() { close(commonPopupUP); }
    void CommonPopupDOWNOff() { close(commonPopupDOWN); }
    void CommonPopUpWatchingOFF() { close(commonPopUpWatching); }
    void CommonPopupMIDDLEOff() { close(commonPopupMIDDLE); }
    /// Stops the countdown as well.
    void CommonPopupTimerOff();
    /// Closes the four lines of text.
    void closeNotices();

    const Toast commonPopupUP;
    const Toast commonPopupDOWN;
    const Toast commonPopUpWatching;
    const Toast commonPopupMIDDLE;

private:
    void close(const Toast& popUp);
    void WaitingforGameStart(int time);

    CommonPopup commonPopup;
    platform::NodeRef commonTimerPopup;
    platform::NodeRef fCommonTimerPopupText;
    platform::NodeRef mCommonTimerPopupText;
    platform::NodeRef lCommonTimerPopupText;
    Countdown countdown;
    /// A popup's steps run under the popup's name.
    platform::Timers timers;
};

}  // namespace rummy::PointRummy
