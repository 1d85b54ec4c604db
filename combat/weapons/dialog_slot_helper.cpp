/*
 * Drives the slot buttons of the shop's slot-choice dialogs. Start fills in missing widget
 * references, UpdateSlot paints the slot's state, and a click is passed to the dialog panel, which
 * decides what happens to the slot. The weapon variant also finds the real weapon slot behind its
 * index.
 */
#include "combat/weapons/dialog_slot_helper.h"

#include "combat/weapons/weapon_controller.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "interface/panels/shop_dialog_panel.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"

namespace game::combat {

void DialogSlotHelper::Start() {
    // A reference that is already set wins over the component on this object.
    if (!Button) Button.Reset(GetGameObject().GetComponent<engine::Button>());
    if (!ButtonIcon) ButtonIcon.Reset(GetGameObject().GetComponent<engine::Image>());
}

void DialogSlotHelper::OnClick() {
    interface::ShopDialogPanel* panel = DialogPanel.Get();
    if (panel == nullptr) return;
    if (BuyFirst) {
        panel->BuySlot(*this);
    } else {
        panel->ProceedSlot(*this);
    }
}

void DialogSlotHelper::UpdateSlot(bool IsAvailable, const std::string& picture, bool highlighted) {
    if (engine::Button* button = Button.Get()) button->SetInteractable(IsAvailable);
    if (engine::Image* frame = ButtonIcon.Get()) {
        frame->color = IsAvailable ? AvailavleColor : NotAvailavleColor;
        // Highlighting is applied last and overrides availability, so a slot that is unavailable
        // but highlighted shows HighlightedColor.
        if (highlighted) frame->color = HighlightedColor;
    }
    if (engine::Image* icon = ItemIcon.Get()) {
        icon->GetGameObject().SetActive(!picture.empty());
        if (!picture.empty()) icon->SetSprite(picture);
    }
}

WeaponSlot* DialogWeaponSlotHelper::RelatedSlot() const {
    player::PlayerManager* players = player::PlayerManager::Instance();
    player::Player* body = players != nullptr ? players->DefaultPlayer.Get() : nullptr;
    WeaponController* weapons = body != nullptr ? body->WeaponController() : nullptr;
    // The index is checked before the cast to size_t, which would turn -1 into a huge index. The
    // result points into the weapon set itself, so writing through it changes the controller's
    // slot.
    if (weapons == nullptr || !weapons->WeaponSet.Contains(SlotIndex)) return nullptr;
    return &weapons->WeaponSet.Slots[static_cast<size_t>(SlotIndex)];
}

}  // namespace game::combat
