/*
 * Reads the link's settings and turns the link's calls into changes on the scene's nodes. The
 * loader carries either the connecting text or the slow-connection popup, and showing one hides
 * the other. What is open is read back from the nodes themselves, so there is no second record to
 * keep in step. Button presses go the other way, from the scene to the link, once `bindButtons`
 * has been called.
 */
#include "table/link_panels.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace rummy {
namespace {

constexpr std::string_view kValues = "link";
constexpr std::string_view kDotsAnimation = "dots";
constexpr int kMaxDots = 3;
/// Seconds from no dot to no dot again.
constexpr double kDotsPeriod = 1;

}  // namespace

LinkSettings readLinkSettings(const platform::Scene& scene, bool gameRunOnSDK) {
    const platform::Values values = scene.values(kValues);
    LinkSettings settings{
        .gameRunOnSDK = gameRunOnSDK,
        .checkInternetWithAPI = values.flag("checkInternetWithAPI"),
        .checkInternetWithHeartBeat = values.flag("checkInternetWithHeartBeat"),
        .pingUrlForInternet = values.text("pingUrlForInternet"),
        .logFileName = values.text("logFileName"),
        .developmentDeviceName = values.text("developmentDeviceName"),
        .developmentDeviceId = values.text("developmentDeviceId"),
        .defaultProfilePic = values.text("defaultProfilePic"),
        .testMobileNumber = values.text("testMobileNumber"),
    };
    const auto thresholds = values.integers("PongTimer");
    // The count is checked before the copy below, which would otherwise write past the end of a
    // fixed array. Equal neighbours pass as ascending.
    if (thresholds.size() != settings.PongTimer.size() || !std::ranges::is_sorted(thresholds)) {
        throw std::runtime_error("PongTimer needs five ascending thresholds");
    }
    std::ranges::copy(thresholds, settings.PongTimer.begin());
    return settings;
}

LinkPanels::LinkPanels(platform::Scene& scene, const LinkRules& rules)
    : scene(scene),
      rules(rules),
      timers(scene.scheduler()),
      loader(scene.node("loader")),
      loaderText(scene.node("loaderText")),
      slowIntPopup(scene.node("slowIntPopup")),
      socketErrorPupUp(scene.node("socketErrorPupUp")),
      socketErrorText(scene.node("socketErrorText")),
      internetGonePanal(scene.node("internetGonePanal")),
      networkIcone(scene.node("networkIcone")),
      isRejoinPopUp(scene.node("isRejoinPopUp")),
      rejoinButton(scene.node("rejoinButton")),
      newGameButton(scene.node("newGameButton")),
      dashBordPanal(scene.node("dashBordPanal")),
      playNowButton(scene.node("playNowButton")) {
    const platform::Values values = scene.values(kValues);
    // The position in this list is the icon's number, so the order must follow `NetworkIcon`. A
    // new icon needs its key at the same place.
    for (const char* key :
         {"goodSprite", "normal1Sprite", "normal2Sprite", "lowSprite", "badSprite", "noInternetSprite"}) {
        networkSprites.push_back(values.sprite(key));
    }
}

// The handlers keep a reference to the link, so it must live for as long as the buttons can be
// pressed.
void LinkPanels::bindButtons(Link& link) {
    scene.bind("ClickOnSocketErrorExitButton", [&link] { link.ClickOnSocketErrorExitButton(); });
    scene.bind("Close_Nointernetpopup", [&link] { link.health.Close_Nointernetpopup(); });
    scene.bind("ClickOnRejoinButton", [&link] { link.requests.rejoinOrNewGame(true); });
    scene.bind("ClickOnNewGameButton", [&link] { link.requests.rejoinOrNewGame(false); });
}

void LinkPanels::loaderON() {
    loader->show();
    // A loader with nothing on it would look like a frozen table.
    if (!loaderText->active && !slowIntPopup->active) ConnectingMsg();
}

void LinkPanels::loaderOFF() {
    // Points asks for this at every heartbeat, which must stay out of the log.
    if (loader->active) logLine(rules.log.loaderOff);
    // The loader's contents are hidden along with it. Otherwise `loaderON` would find one of them
    // still active and not start the connecting text afresh.
    loader->hide();
    connectingTextOFF();
    slowIntPopupOFF();
}

void LinkPanels::ConnectingMsg() {
    slowIntPopupOFF();
    loaderText->show();
    // A run that is still going is stopped first, so that the dots start again from none and two
    // runs never write to the same text.
    timers.stop(kDotsAnimation);
    if (rules.animatesConnectingText) timers.start(kDotsAnimation, animateDots());
}

// Runs until its timer is stopped. The dots go 0, 1, 2, 3 and back to 0, since (3 + 1) % 4 is 0,
// and each of the four steps lasts a quarter of a second.
platform::Routine LinkPanels::animateDots() {
    for (int dots = 0;; dots = (dots + 1) % (kMaxDots + 1)) {
        loaderText->setText("Connecting" + std::string(dots, '.'));
        co_await platform::Wait{kDotsPeriod / (kMaxDots + 1)};
    }
}

void LinkPanels::connectingTextOFF() {
    timers.stop(kDotsAnimation);
    loaderText->hide();
}

void LinkPanels::slowIntPopupON() {
    // This also stops the dots, which would otherwise go on changing a hidden text.
    connectingTextOFF();
    slowIntPopup->show();
}

void LinkPanels::slowIntPopupOFF() {
    slowIntPopup->hide();
}

void LinkPanels::socketErrorPupUpOn(std::string_view msg) {
    socketErrorText->setText(std::string(msg));
    socketErrorPupUp->show();
}

void LinkPanels::socketErrorPupUpOff() {
    socketErrorPupUp->hide();
}

bool LinkPanels::isErrorPopupOpen() const {
    return socketErrorPupUp->active;
}

void LinkPanels::internetGonePanalON() {
    internetGonePanal->show();
}

void LinkPanels::internetGonePanalOFF() {
    internetGonePanal->hide();
}

void LinkPanels::NetworkIconeImg(NetworkIcon icon) {
    // An icon without a sprite throws here instead of reading past the list.
    networkIcone->setSprite(networkSprites.at(static_cast<std::size_t>(icon)));
}

void LinkPanels::isRejoinPopUpOn() {
    // The buttons may have been switched off by `RejoinButtonActive` since the last time, so they
    // are made ready before the popup appears.
    RejoinButtonActive(true);
    isRejoinPopUp->show();
}

void LinkPanels::isRejoinPopUpOff() {
    RejoinButtonActive(false);
    isRejoinPopUp->hide();
}

void LinkPanels::RejoinButtonActive(bool isTrue) {
    rejoinButton->setInteractable(isTrue);
    newGameButton->setInteractable(isTrue);
}

void LinkPanels::dashBordPanalON() {
    // The Pool and Deals lobby switches this button off when it is pressed. Without this line a
    // player who comes back to the lobby could not start again.
    playNowButton->setInteractable(true);
    dashBordPanal->show();
}

void LinkPanels::dashBordPanalOFF() {
    dashBordPanal->hide();
}

bool LinkPanels::isDashboardShown() const {
    return dashBordPanal->active;
}

}  // namespace rummy
