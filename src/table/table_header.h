#pragma once

#include "platform/scene/scene.h"

namespace rummy {

/// The figures along the top of the table that every variant shows, and the ways out of it.
class TableHeader {
public:
    explicit TableHeader(const platform::Scene& scene)
        : tableId(scene.node("tableId")),
          betAmount(scene.node("betAmount")),
          wallatAmount(scene.node("wallatAmount")),
          leaveTableButton(scene.node("leaveTableButton")),
          menuLeaveButton(scene.node("menuLeaveButton")) {}

    void leaveTableButtonOn() { allowLeaving(true); }
    void leaveTableButtonOff() { allowLeaving(false); }

    const platform::NodeRef tableId;
    const platform::NodeRef betAmount;
    const platform::NodeRef wallatAmount;

private:
    void allowLeaving(bool allowed) {
        leaveTableButton->setInteractable(allowed);
        menuLeaveButton->setInteractable(allowed);
    }

    platform::NodeRef leaveTableButton;
    platform::NodeRef menuLeaveButton;
};

}  // namespace rummy
