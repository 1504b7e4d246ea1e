#pragma once

#include <optional>
#include <string>

#include "hand/all_button_controller.h"

namespace rummy {

/// Answers the pointer for every card in play: taps that select or pick, and drags that reorder, discard or
/// finish. The cards share one of these, as there is only ever one pointer.
class CardDragAndDrop final : public platform::PointerHandler {
public:
    CardDragAndDrop(platform::Scene& scene, Table& table, CardControler& hand, AllButtonController& buttons,
                    Requests& requests, const InputRules& rules, const HandCallbacks& callbacks);

    void OnPointerDown(const platform::PointerEvent& event) override;
    void OnBeginDrag(const platform::PointerEvent& event) override;
    void OnDrag(const platform::PointerEvent& event) override;
    void OnEndDrag(const platform::PointerEvent& event) override;
    void OnPointerClick(const platform::PointerEvent& event) override;

private:
    struct Neighbours {
        CardRef nextCard;
        CardRef previousCard;
    };

    CardRef cardUnder(const platform::PointerEvent& event) const;
    CardRef stillDragged();
    Neighbours DefineNextAndPreviousCard(CardDetailHolder& card) const;
    void OnDragPlayCard(CardDetailHolder& card) const;
    void swapWith(CardDetailHolder& card, CardDetailHolder& neighbour, float direction) const;
    void drop(const CardRef& card, const platform::PointerEvent& event);
    /// A card dropped on the open pile is discarded; one that stays in the hand has its new place sent.
    void AutoDisCard(const CardRef& card);
    void MyCard(const CardDetailHolder& card);
    void selectDropped(const CardRef& card);

    void liftOrLower(const CardRef& card);
    void tapDeck(CardDetailHolder& card);
    bool hasPicked() const;

    Table& table;
    GameState& state;
    CardControler& hand;
    AllButtonController& buttons;
    Requests& requests;
    const InputRules& rules;
    const HandCallbacks& callbacks;
    /// The identifier that the pressed card had when its drag began.
    std::optional<std::string> dragged;
    platform::Timers timers;
};

}  // namespace rummy
