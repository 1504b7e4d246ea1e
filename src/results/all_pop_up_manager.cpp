/*
 * Shows the notices of Deals and Pool on a handful of shared plates and closes them by timer, by
 * countdown or on a reset. ShowServerPopup turns the server's popup type into a kind and passes
 * the message to the plate for it. The countdown writes its number between two pieces of text on
 * the centre plate, which a centre toast also uses. The top plate is likewise shared, by the
 * server's top toast and the lock-in notice.
 */
#include "results/all_pop_up_manager.h"

#include "platform/log.h"
#include "protocol/enum_names.h"

namespace rummy::PoolRummy {
namespace {

namespace log = platform::log;

RUMMY_NAMED_ENUM(PoolRummyCustom_ServerPopupType, centerToastPopup, commonPopup, topToastPopup,
                 middleToastPopup, commonToastPopup, topMiddleTostPopup, none);
using Kind = PoolRummyCustom_ServerPopupType;

constexpr float kGrowSeconds = 0.2F;
constexpr float kLockInGrowSeconds = 0.3F;
constexpr double kLockInStay = 3;
constexpr double kLongStay = 6;
constexpr double kShortStay = 1;
constexpr float kWidestLastText = 300;

// An unknown spelling becomes none, so ShowServerPopup logs it and shows nothing instead of
// failing.
Kind kindOf(const std::string& popupType) {
    const auto kind = parseEnum<Kind>(popupType);
    if (!kind) log::info("AllPopUpManager || ShowServerPopup || {} is no kind of popup", popupType);
    return kind.value_or(Kind::none);
}

}  // namespace

AllPopUpManager::AllPopUpManager(platform::Scene& scene, ServerCommonPopup::Actions actions,
                                 bool resetClosesClientToast)
    : resetClosesClientToast(resetClosesClientToast),
      commonPopup(scene, std::move(actions)),
      serverCenterToast(scene, "serverCenterToast"),
      serverCenterToastMiddleText(scene.node("serverCenterToastMiddleText")),
      serverCenterToastLastText(scene.node("serverCenterToastLastText")),
      serverTopToast(scene, "serverTopToast"),
      serverMiddleToast(scene, "serverMiddleToast"),
      serverTopMiddleToast(scene, "serverTopMiddleToast"),
      ofllineMiddleToast(scene, "ofllineMiddleToast"),
      commonPopUpObj(scene.node("commonPopUpObj")),
      timerPopUpObj(scene.node("timerPopUpObj")),
      countdown(scene.scheduler()),
      timers(scene.scheduler()) {
    // The bindings capture this, so the manager must stay at its address for as long as the scene
    // can call them.
    scene.bind("CommonPopUpOFF", [this] { CommonPopUpOFF(); });
    scene.bind("CommonTimerPopUpOFF", [this] { CommonTimerPopUpOFF(); });
}

void AllPopUpManager::ShowServerPopup(const ServerPopupDataResponseData& serverPopupData) {
    const auto& message = serverPopupData.message;
    log::info("AllPopUpManager || ShowServerPopup || {}", serverPopupData.popupType);
    switch (kindOf(serverPopupData.popupType)) {
        case Kind::centerToastPopup:
            // With false no timer is set: the toast stays until StopRTStimer or ResetAllGame hides
            // the plate, or a countdown writes over it.
            return OpenServer_CenterToastPopup(message, false);
        case Kind::commonPopup:
            return commonPopup.OpenServer_CommanPopup(serverPopupData);
        case Kind::topToastPopup:
            return OpenServer_TopToast(message);
        case Kind::middleToastPopup:
            return OpenServer_MiddleToastPopup(message);
        case Kind::topMiddleTostPopup:
            return OpenServer_TopMiddleToastPopup(message);
        // This kind is recognised but draws nothing and, unlike none, logs no error.
        case Kind::commonToastPopup:
            return;
        case Kind::none:
            return log::error("AllPopUpManager || ShowServerPopup || nothing shows the kind none");
    }
}

void AllPopUpManager::OpenServer_CenterToastPopup(const std::string& message, bool isAutoHide) {
    // Has to come before grow, because it hides the very plate that grow is about to show. It also
    // ends a running count, whose last tick would otherwise close the new message.
    StopRTStimer();
    serverCenterToast.grow(message, kGrowSeconds, platform::tween::Ease::OutQuad);
    if (isAutoHide) WaitforTime(kLongStay, [this] { HideServer_CenterToast(); });
}

void AllPopUpManager::StartRTSTimer(int waitTime, const std::string& msg) {
    log::info("AllPopUpManager || StartRTSTimer || {} || {}", waitTime, msg);
    // "Round starts in 0 seconds" gives "Round starts in " for the plate and " seconds" for the
    // last text, with the number between them. A message without a "0" cannot be divided, so the
    // fixed words stand in.
    const auto words = wordsAroundNumber(msg).value_or(CountdownWords{" New ----  Start in ", " Seconds .."});
    serverCenterToastMiddleText->show();
    serverCenterToastLastText->show();
    writeWithin(*serverCenterToastLastText, words.after, kWidestLastText);
    serverCenterToast.grow(words.before, kGrowSeconds);
    // There is no delay, so the first number is written before this call returns. A waitTime of 3
    // shows 3, 2 and 1, a second apart, and the tick with 0 closes the plate. A waitTime of 0 or
    // less closes it at once.
    countdown.start(waitTime, 0, [this](int startTimer) { RTS_Timer(startTimer); });
}

void AllPopUpManager::StopRTStimer() {
    log::info("AllPopUpManager || StopRTStimer");
    countdown.stop();
    CloseCenterMsgToast();
    serverCenterToastMiddleText->hide();
    serverCenterToastLastText->hide();
}

void AllPopUpManager::OpenBigTopMsgToast(const std::string& msg) {
    serverTopToast.grow(msg, kLockInGrowSeconds);
    timers.after("CloseBigTopMsgToast", kLockInStay, [this] { CloseBigTopMsgToast(); });
}

void AllPopUpManager::OpenOffline_MiddleToastPopup(const std::string& massage, bool isAutoHide,
                                                   double waitTime) {
    log::info("AllPopUpManager || OpenOffline_MiddleToastPopup || {}", massage);
    // A toast already on screen only gets new words, so a quick run of remarks does not replay the
    // growing each time.
    if (ofllineMiddleToast.node->active) {
        ofllineMiddleToast.write(massage);
    } else {
        ofllineMiddleToast.grow(massage, kGrowSeconds);
    }
    // The hide set for an earlier remark would cut this one short. Stopping it also lets a remark
    // without isAutoHide stay after one that had it.
    timers.stop("HideOfflineMiddleToast");
    if (isAutoHide) timers.after("HideOfflineMiddleToast", waitTime, [this] { HideOfflineMiddleToast(); });
}

void AllPopUpManager::ResetAllGame() {
    CloseBigTopMsgToast();
    CloseCenterMsgToast();
    commonPopup.HideServer_CommonPopup();
    // The constructor's flag decides whether the client's own remark outlasts a reset; the
    // server's common popup and the top and centre plates are closed either way.
    if (resetClosesClientToast) HideOfflineMiddleToast();
}

void AllPopUpManager::OpenServer_TopToast(const std::string& message) {
    log::info("AllPopUpManager || OpenServer_TopToast || {}", message);
    serverTopToast.show(message);
    WaitforTime(kLongStay, [this] { CloseBigTopMsgToast(); });
}

void AllPopUpManager::OpenServer_MiddleToastPopup(const std::string& massage) {
    serverMiddleToast.grow(massage, kGrowSeconds);
    WaitforTime(kShortStay, [this] { HideServerMiddleToast(); });
}

void AllPopUpManager::OpenServer_TopMiddleToastPopup(const std::string& massage) {
    serverTopMiddleToast.grow(massage, kGrowSeconds);
    WaitforTime(kShortStay, [this] { HideServerTopMiddleToast(); });
}

void AllPopUpManager::WaitforTime(double delay, std::function<void()> action) {
    // These waits share one name, so stopping that name would cancel the pending hides of other
    // toasts too.
    timers.after("WaitforTime", delay, std::move(action), platform::Time::Real);
}

void AllPopUpManager::RTS_Timer(int startTimer) {
    // Reached through the countdown's own tick. Stopping there is allowed, since the count
    // schedules its next step before it ticks.
    if (startTimer <= 0) {
        StopRTStimer();
    } else {
        serverCenterToastMiddleText->setText(std::to_string(startTimer));
    }
}

}  // namespace rummy::PoolRummy
