#pragma once

#include <functional>
#include <string>

#include "platform/scene/scene.h"
#include "protocol/records/pool_result_records.h"
#include "results/countdown.h"
#include "results/server_common_popup.h"
#include "results/toast.h"

namespace rummy::PoolRummy {

/// Every notice of Deals and Pool: the server's popups and toasts, the countdown to a round, the lock-in
/// notice and the client's own remarks.
class AllPopUpManager {
public:
    AllPopUpManager(platform::Scene& scene, ServerCommonPopup::Actions actions, bool resetClosesClientToast);

    void ShowServerPopup(const ServerPopupDataResponseData& serverPopupData);

    /// The countdown and the centre toast share one plate, so each takes the place of the other.
    void OpenServer_CenterToastPopup(const std::string& message, bool isAutoHide);
    /// `msg` has a "0" where the number goes.
    void StartRTSTimer(int waitTime, const std::string& msg);
    void StopRTStimer();

    /// The lock-in notice. It closes by itself after three seconds.
    void OpenBigTopMsgToast(const std::string& msg);
    void CloseBigTopMsgToast() { serverTopToast.hide(); }

    void OpenOffline_MiddleToastPopup(const std::string& massage, bool isAutoHide, double waitTime);

    void CommonPopUpON() { commonPopUpObj->show(); }
    void CommonPopUpOFF() { commonPopUpObj->hide(); }
    void CommonTimerPopUpON() { timerPopUpObj->show(); }
    void CommonTimerPopUpOFF() { timerPopUpObj->hide(); }

    void ResetAllGame();

private:
    void OpenServer_TopToast(const std::string& message);
    void OpenServer_MiddleToastPopup(const std::string& massage);
    void OpenServer_TopMiddleToastPopup(const std::string& massage);
    void CloseCenterMsgToast() { serverCenterToast.hide(); }
    void HideServer_CenterToast() { CloseCenterMsgToast(); }
    void HideServerMiddleToast() { serverMiddleToast.hide(); }
    void HideServerTopMiddleToast() { serverTopMiddleToast.hide(); }
    void HideOfflineMiddleToast() { ofllineMiddleToast.hide(); }
    /// In real time, and never cancelled.
    void WaitforTime(double delay, std::function<void()> action);
    void RTS_Timer(int startTimer);

    bool resetClosesClientToast;
    ServerCommonPopup commonPopup;
    Toast serverCenterToast;
    platform::NodeRef serverCenterToastMiddleText;
    platform::NodeRef serverCenterToastLastText;
    Toast serverTopToast;
    Toast serverMiddleToast;
    Toast serverTopMiddleToast;
    Toast ofllineMiddleToast;
    platform::NodeRef commonPopUpObj;
    platform::NodeRef timerPopUpObj;
    Countdown countdown;
    platform::Timers timers;
};

}  // namespace rummy::PoolRummy
