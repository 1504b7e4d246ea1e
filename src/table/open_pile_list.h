#pragma once

#include "platform/scene/scene.h"
#include "protocol/records/members.h"
#include "table/card_maker.h"

namespace rummy {

/// The panel that lists every discarded card, with the two buttons that open and close it.
class OpenPileList {
public:
    OpenPileList(const platform::Scene& scene, const CardMaker& cards);

    void open(const CardIds& topFirst, float scrollSeconds);
    /// Closes the panel and offers the button that opens it.
    void ClickOnOpenDeskCardListClose();
    /// Takes the panel and both buttons off the table.
    void hide();

    const platform::NodeRef opendiscardedCardButton;

private:
    const CardMaker& cards;
    platform::NodeRef closediscardedCardButton;
    platform::NodeRef descardedCardObject;
    platform::NodeRef openDeckCardContent;
};

}  // namespace rummy
