/*
 * Holds the confirmation popups and the two buttons of the finish popup, all looked up once from
 * the scene. The popups are public so that callers can show each one themselves.
 */
#pragma once

#include "platform/scene/scene.h"

namespace rummy {

/// The three popups that ask before a move which cannot be taken back.
class Confirmations {
public:
    explicit Confirmations(const platform::Scene& scene)
        : finishGamePopUp(scene.node("finishGamePopUp")),
          dropGamePopUp(scene.node("dropGamePopUp")),
          leaveGamePopUp(scene.node("leaveGamePopUp")),
          finishYesButton(scene.node("finishYesButton")),
          finishNoButton(scene.node("finishNoButton")) {}

    // Switches both answers together and leaves the popup's visibility alone. Hiding the popup
    // does not switch them back.
    void SetFinishPopUpButton(bool interactable) {
        finishYesButton->setInteractable(interactable);
        finishNoButton->setInteractable(interactable);
    }

    void hideAll() {
        finishGamePopUp->hide();
        dropGamePopUp->hide();
        leaveGamePopUp->hide();
    }

    const platform::NodeRef finishGamePopUp;
    const platform::NodeRef dropGamePopUp;
    const platform::NodeRef leaveGamePopUp;

private:
    platform::NodeRef finishYesButton;
    platform::NodeRef finishNoButton;
};

}  // namespace rummy
