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
          leaveTableButton(scene.node("leaveTableButton")) {}

    void leaveTableButtonOn() { leaveTableButton->setInteractable(true); }
    void leaveTableButtonOff() { leaveTableButton->setInteractable(false); }

    const platform::NodeRef tableId;
    const platform::NodeRef betAmount;
    const platform::NodeRef wallatAmount;

private:
    platform::NodeRef leaveTableButton;
};

}  // namespace rummy
