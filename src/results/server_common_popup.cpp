/*
 * Shows a popup whose title, message and buttons all come from the server. A request is checked
 * against the buttons the scene has before anything is filled in, and a refused one leaves no
 * popup open. Pressing a button closes the popup and then schedules the action registered under
 * that button's method name, if there is one.
 */
#include "results/server_common_popup.h"

#include <algorithm>

#include "platform/log.h"

namespace rummy::PoolRummy {
namespace {

namespace log = platform::log;
namespace tween = platform::tween;

constexpr float kGrowSeconds = 0.5F;

std::size_t buttonCount(const ServerPopupDataResponseData& popupData) {
    return static_cast<std::size_t>(std::max(popupData.buttonCounts, 0));
}

// A list that is not empty must reach `index`, which `canBeFilled` has checked. With no list the
// first button is red and the others green.
std::string colourWord(const std::vector<std::string>& words, std::size_t index) {
    if (!words.empty()) return words[index];
    return index == 0 ? "red" : "green";
}

}  // namespace

ServerCommonPopup::ServerCommonPopup(const platform::Scene& scene, Actions actions)
    : actions(std::move(actions)),
      look(scene.values("popups")),
      serverCommonPopup(scene.node("serverCommonPopup")),
      serverCommonPopupContent(scene.node("serverCommonPopupContent")),
      commanPopUpTitleText(scene.node("commanPopUpTitleText")),
      commanPopUpMsgText(scene.node("commanPopUpMsgText")),
      serverCommonPopupButtons(scene.node("serverCommonPopupButtons")->children()),
      timers(scene.scheduler()) {}

void ServerCommonPopup::OpenServer_CommanPopup(const ServerPopupDataResponseData& popupData) {
    // A popup that is still open must not stay behind without its buttons.
    HideServer_CommonPopup();
    log::info("AllPopUpManager || OpenServer_CommanPopup || buttonCounts => {}", popupData.buttonCounts);
    if (!canBeFilled(popupData)) {
        log::error("AllPopUpManager || OpenServer_CommanPopup || cannot fill {} buttons",
                   popupData.buttonCounts);
        return;
    }
    commanPopUpTitleText->setText(popupData.title);
    commanPopUpMsgText->setText(popupData.message);
    for (std::size_t index = 0; index < buttonCount(popupData); ++index) fillButton(index, popupData);
    // The popup locks the table, so there must be a way to close it.
    if (buttonCount(popupData) == 0) fillButton(0, {.button_text = {"OK"}, .button_color = {"green"}});

    serverCommonPopup->show();
    serverCommonPopupContent->setScale(0);
    tween::scale(*serverCommonPopupContent, 1, kGrowSeconds, {.ease = tween::Ease::OutBack});
}

// All buttons are hidden, not just those in use, so that a popup with two buttons does not show
// the third of the one before.
void ServerCommonPopup::HideServer_CommonPopup() {
    for (const auto& button : serverCommonPopupButtons) button->hide();
    serverCommonPopup->hide();
}

// `fillButton` indexes the texts and colours unchecked, so this must pass first. Methods are not
// counted, because a button may come without one.
bool ServerCommonPopup::canBeFilled(const ServerPopupDataResponseData& popupData) const {
    const auto count = buttonCount(popupData);
    return count <= serverCommonPopupButtons.size() && count <= popupData.button_text.size() &&
           (popupData.button_color.empty() || count <= popupData.button_color.size());
}

void ServerCommonPopup::fillButton(std::size_t index, const ServerPopupDataResponseData& popupData) {
    auto& button = *serverCommonPopupButtons[index];
    button.show();
    button.find("caption")->setText(popupData.button_text[index]);
    SetButtonSprite(button, colourWord(popupData.button_color, index));
    const auto method = index < popupData.button_methods.size() ? popupData.button_methods[index] : "";
    // The method name is copied into the click handler, since `popupData` belongs to the caller
    // and may be gone by the time of the click.
    button.button.value().addedAction = [this, method] { PopupButtonClick(method); };
}

// Any other colour word leaves the button with the sprite it already had.
void ServerCommonPopup::SetButtonSprite(platform::Node& button, const std::string& buttonSpriteColor) const {
    if (buttonSpriteColor == "green") button.setSprite(look.sprite("greenBtnSprite"));
    if (buttonSpriteColor == "red") button.setSprite(look.sprite("redBtnSprite"));
}

void ServerCommonPopup::PopupButtonClick(const std::string& method) {
    // Hiding comes before the action, so that a popup the action opens is not closed by this same
    // click. A method with no registered action only closes the popup.
    HideServer_CommonPopup();
    const auto action = actions.find(method);
    if (action != actions.end()) timers.after(method, 0, action->second);
}

}  // namespace rummy::PoolRummy
