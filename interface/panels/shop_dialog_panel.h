#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "items_shop/items/game_item.h"
namespace game::combat {
class DialogSlotHelper;
}

namespace game::interface {

// The shop's slot-choice dialog: where an item can be equipped. Each kind (weapons,
// superpowers) says what its slot buttons do and show.
class ShopDialogPanel : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The shop opened the dialog for an item (one of its kinds).
    virtual void UpdatePanel(items_shop::GameItem* item) { currentItem.Reset(item); }
    items_shop::GameItem* CurrentItem() const { return currentItem.Get(); }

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

    // The item kinds this dialog places.
    std::vector<items_shop::ItemsTypes> DialogPanelTypes;

private:
    engine::Ref<items_shop::GameItem> currentItem;
};

}  // namespace game::interface
