/*
 * Runs the text lines and the game countdown of Points. OpenLastDealPopUp picks a line, the
 * countdown or the commonPopup callback from the type the server sends. Each line's pending show
 * and hide are timers under its node's name, so a new message or a close first cancels what was
 * still planned for that line, and the other lines are not touched.
 */
#include "results/points_popups.h"

#include "platform/log.h"

namespace rummy::PointRummy {
namespace {

namespace log = platform::log;

constexpr double kFirstTick = 0.1;
constexpr double kServerDelay = 0.3;
constexpr double kServerStay = 1;

}  // namespace

Popups::Popups(const platform::Scene& scene, CommonPopup commonPopup)
    : commonPopupUP(scene, "commonPopupUP"),
      commonPopupDOWN(scene, "commonPopupDOWN"),
      commonPopUpWatching(scene, "commonPopUpWatching"),
      commonPopupMIDDLE(scene, "commonPopupMIDDLE"),
      commonPopup(std::move(commonPopup)),
      commonTimerPopup(scene.node("commonTimerPopup")),
      fCommonTimerPopupText(scene.node("fCommonTimerPopupText")),
      mCommonTimerPopupText(scene.node("mCommonTimerPopupText")),
      lCommonTimerPopupText(scene.node("lCommonTimerPopupText")),
      countdown(scene.scheduler()),
      timers(scene.scheduler()) {}

void Popups::commonPopupActive(const Toast& popUp, const std::string& msg) {
    log::info("GameManager || commonPopupActive || {} || {}", popUp.node->name, msg);
    // A hide left over from an earlier timed message would otherwise close this one early.
    timers.stop(popUp.node->name);
    popUp.show(msg);
}

void Popups::commonPopupActiveWithTime(const Toast& popUp, const std::string& msg, double delayON,
                                       double delayOff, bool isOff) {
    const auto& name = popUp.node->name;
    log::info("GameManager || commonPopupActiveWithTime || {} || {} || {} || {}", msg, delayON, delayOff,
              name);
    timers.stop(name);
    popUp.hide();
    // The timer keeps a reference to popUp, so pass one of the toasts this class owns, never a
    // temporary.
    timers.after(name, delayON, [&popUp, msg] { popUp.show(msg); });
    // Both timers carry the same name and run side by side. With delayON 0.3 and delayOff 1 the
    // text appears after 0.3 seconds and goes after 1.3. Without isOff, delayOff has no effect and
    // the line stays until something closes it.
    if (isOff) timers.after(name, delayON + delayOff, [this, &popUp] { close(popUp); });
}

void Popups::GameStartCoutdown(int roundTime, const std::string& msgF, const std::string& msgL) {
    log::info("GameManager || GameStartCoutdown || {}", roundTime);
    CommonPopupOff();
    CommonPopupTimerOff();
    // A negative time therefore just closes the upper line and any countdown under way.
    if (roundTime < 0) return;

    // Zero is raised to one, so that the notice is seen for a moment before the tick with 0 closes
    // it.
    const int time = roundTime == 0 ? 1 : roundTime;
    fCommonTimerPopupText->setText(msgF);
    // The first tick comes only after kFirstTick, so the number is written here to keep an old one
    // from showing until then.
    mCommonTimerPopupText->setText(std::to_string(time));
    lCommonTimerPopupText->setText(msgL);
    commonTimerPopup->show();
    countdown.start(
        time, 0, [this](int left) { WaitingforGameStart(left); }, kFirstTick);
}

void Popups::OpenLastDealPopUp(const PouUpRecievedData& popUp) {
    const auto& type = popUp.popupType;
    log::info("GameManager || OpenLastDealPopUp || {}", type);
    // Must be tested before the plain "toastPopup" below, which would match as well. The fixed
    // text is shown here in place of the server's message.
    if (type == "toastPopup" && popUp.showTimer) {
        CommonPopupTimerOff();
        CommonPopupDOWNOff();
        commonPopupActiveWithTime(commonPopupUP, "Waiting For Another Player", kServerDelay, 0, false);
    } else if (type == "toastPopup") {
        commonPopupActiveWithTime(commonPopupMIDDLE, popUp.message, kServerDelay, kServerStay, true);
    } else if (type == "bottomToastPopup") {
        commonPopupActiveWithTime(commonPopUpWatching, popUp.message, kServerDelay, 0, false);
    } else if (type == "topToastPopup") {
        commonPopupActiveWithTime(commonPopupDOWN, popUp.message, kServerDelay, 0, false);
    } else if (type == "waitingForPlayerTimerPopup") {
        GameStartCoutdown(popUp.waitingTimer, "Waiting for other player while ", " Seconds");
    } else if (type == "commonPopup") {
        commonPopup(popUp.message, popUp.isReset);
    } else {
        log::info(" this popUp not found  || {}", type);
    }
}

void Popups::CommonPopupTimerOff() {
    countdown.stop();
    commonTimerPopup->hide();
}

void Popups::closeNotices() {
    CommonPopupOff();
    CommonPopupDOWNOff();
    CommonPopUpWatchingOFF();
    CommonPopupMIDDLEOff();
}

void Popups::close(const Toast& popUp) {
    log::info("GameManager || {} off", popUp.node->name);
    // Also cancels a show that is still waiting out its delay; hiding alone would let the line
    // appear afterwards.
    timers.stop(popUp.node->name);
    popUp.hide();
}

void Popups::WaitingforGameStart(int time) {
    mCommonTimerPopupText->setText(std::to_string(time));
    // At zero the lower line goes together with the countdown.
    if (time > 0) return;
    CommonPopupTimerOff();
    CommonPopupDOWNOff();
}

}  // namespace rummy::PointRummy
