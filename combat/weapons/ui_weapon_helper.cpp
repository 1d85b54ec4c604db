/*
 * Draws one weapon slot's button and handles its click. Each refresh or click finds the slot anew
 * through the current player's weapon controller, so no slot pointer is kept between calls.
 * UpdateImage picks the icon, frame and clickability from the slot's state, and OnClick either
 * opens the purchase of a locked slot or selects the slot and closes the panel.
 */
#include "combat/weapons/ui_weapon_helper.h"

#include <string>

#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "combat/weapons/weapon_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scenes/prefabs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "interface/hud/ui_game.h"
#include "interface/panels/weapon_dialog_panel.h"
#include "items_shop/ab_test/ab_test_configure.h"
#include "items_shop/shop/shop_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "services/analytics/fir_helper.h"

namespace game::combat {

namespace {
WeaponController* CurrentController() {
    player::PlayerManager* players = player::PlayerManager::Instance();
    player::Player* body = players != nullptr ? players->Player.Get() : nullptr;
    return body != nullptr ? body->WeaponController() : nullptr;
}

// The picture of a weapon template: built once to read it, then dropped.
std::string TemplateImage(const engine::Prefab& prefab) {
    engine::GameObject* made = engine::Instantiate(prefab);
    if (made == nullptr) return {};
    const Weapon* weapon = made->GetComponentInChildren<Weapon>(true);
    // The name is copied into a string of its own because the weapon is destroyed on the next
    // line.
    std::string image = weapon != nullptr ? weapon->image : std::string();
    engine::DestroyImmediate(made);
    return image;
}
}  // namespace

WeaponSlot* UIWeaponHelper::RelatedSlot() const {
    WeaponController* weapons = CurrentController();
    // Without a player, a controller or a valid index the result is null, which UpdateImage draws
    // as an empty slot.
    if (weapons == nullptr || !weapons->WeaponSet.Contains(RelatedSlotIndex)) return nullptr;
    return &weapons->WeaponSet.Slots[static_cast<size_t>(RelatedSlotIndex)];
}

bool UIWeaponHelper::SlotIsLocked() const {
    const WeaponSlot* slot = RelatedSlot();
    return slot != nullptr && slot->BuyToUnlock && !slot->Available();
}

void UIWeaponHelper::Start() {
    if (!Button) Button.Reset(GetGameObject().GetComponent<engine::Button>());
    if (!ButtonIcon) ButtonIcon.Reset(GetGameObject().GetComponent<engine::Image>());
}

void UIWeaponHelper::OnEnable() {
    UpdateImage();
}

void UIWeaponHelper::UpdateImage() {
    const WeaponSlot* slot = RelatedSlot();
    // OnEnable can come before Start has filled the fields, so the components are looked up here
    // when a field is still empty.
    engine::Button* button = Button ? Button.Get() : GetGameObject().GetComponent<engine::Button>();
    engine::Image* frame = ButtonIcon ? ButtonIcon.Get() : GetGameObject().GetComponent<engine::Image>();
    if (slot != nullptr && (slot->WeaponPrefab.IsSet() || slot->WeaponInstance)) {
        if (button != nullptr) button->SetInteractable(true);
        // The template's picture; a live instance made from it carries the same one.
        const Weapon* live = slot->WeaponInstance.Get();
        const std::string image = live != nullptr ? live->image : TemplateImage(slot->WeaponPrefab);
        if (engine::Image* icon = WeaponIcon.Get()) icon->SetSprite(image);
    } else {
        const bool locked = SlotIsLocked();
        // A slot without a weapon can be clicked only while it is locked, since the click then
        // leads to its purchase.
        if (button != nullptr) button->SetInteractable(locked);
        const items_shop::ShopManager* shop = items_shop::ShopManager::Instance();
        if (engine::Image* icon = WeaponIcon.Get()) {
            icon->SetSprite(locked && shop != nullptr ? shop->ShopIcons.LockedSlotSprite : EmptySlotIcon);
        }
    }
    const WeaponController* weapons = CurrentController();
    const bool selected = weapons != nullptr && weapons->GetCurrentSlotIndex() == RelatedSlotIndex;
    if (frame != nullptr) frame->SetSprite(selected ? selectedIcon : unSelectedIcon);
}

void UIWeaponHelper::OnClick() {
    WeaponSlot* slot = RelatedSlot();
    // With free weapons on, a locked slot skips the purchase and is chosen like the others.
    if (slot != nullptr && SlotIsLocked() && !items_shop::ABTestConfigure::IsFreeWeapons()) {
        // The purchase may finish after this button is gone, so the callback holds a reference and
        // tests it before the redraw.
        engine::Ref<UIWeaponHelper> self(this);
        interface::WeaponDialogPanel::BuyWeaponSlot(slot->BuyToUnlock.Get(), [self] {
            if (self) self->UpdateImage();
        });
        return;
    }
    if (WeaponController* weapons = CurrentController()) {
        // The slot is chosen first, so the loading animation follows the new choice.
        weapons->ChooseSlot(RelatedSlotIndex);
        weapons->PlayLoadWeaponAnim();
    }
    if (WeaponManager* manager = WeaponManager::Instance()) manager->CloseWeaponPanel();
    if (interface::UIGame* hud = interface::UIGame::Instance()) hud->Resume();
    services::FIRhelper::logEvent("click_choose_gun_" + std::to_string(RelatedSlotIndex));
}

}  // namespace game::combat
