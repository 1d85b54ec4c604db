#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace game::items_shop {
class GameItem;
}
namespace game::combat {
class DialogSlotHelper;
}

namespace game::interface {

// The shop's slot-choice dialog: where an item can be equipped. Each kind (weapons,
// superpowers) says what its slot buttons do and show.
class ShopDialogPanel : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The slot was chosen: the item goes into it.
    virtual void ProceedSlot(combat::DialogSlotHelper& slot) { (void)slot; }
    // The slot must be bought first.
    virtual void BuySlot(combat::DialogSlotHelper& slot) { (void)slot; }
    virtual bool CheckAvailable(combat::DialogSlotHelper& slot, items_shop::GameItem* item) {
        (void)slot;
        (void)item;
        return true;
    }
    virtual bool CheckHighlighted(combat::DialogSlotHelper& slot, items_shop::GameItem* item) {
        (void)slot;
        (void)item;
        return false;
    }
    virtual std::string GetImage(combat::DialogSlotHelper& slot) {
        (void)slot;
        return {};
    }
};

}  // namespace game::interface
