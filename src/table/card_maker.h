#pragma once

#include <memory>
#include <string>

#include "platform/scene/scene.h"
#include "table/card_detail_holder.h"

namespace rummy {

/// Makes card objects and gives them their faces. A card belongs to the node it is made under.
class CardMaker {
public:
    explicit CardMaker(platform::Scene& scene);

    /// Gives every card that `make` makes from now on its pointer handler.
    void setPointerHandler(std::shared_ptr<platform::PointerHandler> handler);

    /// A card in play, face down, as the holder's last child.
    CardRef make(platform::Node& holder, Tag tag) const;
    /// A card that is only looked at, face down, as the holder's last child.
    CardRef makeForShow(platform::Node& holder) const;

    /// Names the card and shows its face. A name that is no card's leaves it without one.
    void SetCardSprite(CardDetailHolder& card, const std::string& cardName) const;
    void showBack(CardDetailHolder& card) const;

private:
    const platform::Scene& scene;
    const platform::Node& cardprefab;
    platform::SpriteRef backCardSprite;
    std::shared_ptr<platform::PointerHandler> pointerHandler;
};

}  // namespace rummy
