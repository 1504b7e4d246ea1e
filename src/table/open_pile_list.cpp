/*
 * Fills a panel with one show card per identifier and switches the table between three states:
 * panel with close button, open button alone, or nothing at all. Each opening rebuilds the content
 * from an empty node, so the list shows the cards it was given then and does not follow later
 * changes.
 */
#include "table/open_pile_list.h"

namespace rummy {

OpenPileList::OpenPileList(const platform::Scene& scene, const CardMaker& cards)
    : opendiscardedCardButton(scene.node("opendiscardedCardButton")),
      cards(cards),
      closediscardedCardButton(scene.node("closediscardedCardButton")),
      descardedCardObject(scene.node("descardedCardObject")),
      openDeckCardContent(scene.node("openDeckCardContent")) {}

void OpenPileList::open(const CardIds& topFirst, float scrollSeconds) {
    openDeckCardContent->destroyChildren();
    for (const auto& identifier : topFirst) {
        cards.SetCardSprite(*cards.makeForShow(*openDeckCardContent), identifier);
    }
    // Keeps x as it is and brings only y back to 0.
    platform::tween::move(*openDeckCardContent, {openDeckCardContent->position.x, 0}, scrollSeconds);

    descardedCardObject->show();
    opendiscardedCardButton->hide();
    closediscardedCardButton->show();
}

void OpenPileList::ClickOnOpenDeskCardListClose() {
    hide();
    opendiscardedCardButton->show();
}

void OpenPileList::hide() {
    descardedCardObject->hide();
    opendiscardedCardButton->hide();
    closediscardedCardButton->hide();
}

}  // namespace rummy
