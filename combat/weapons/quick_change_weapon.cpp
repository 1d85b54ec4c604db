/*
 * Shows the neighbouring and current weapons on the HUD and passes button presses on to the
 * player's weapon controller. Awake joins the buttons; the arrows lead to Change, which only asks
 * the controller to step and leaves the icons alone. The entries are filled from outside through
 * SetWeaponUI, whose hasAmmo flag later tells GetCurrentWeaponSprite which icon is in use.
 */
#include "combat/weapons/quick_change_weapon.h"

#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "items_shop/ab_test/ab_test_configure.h"
#include "player/body/player_manager.h"
#include "services/analytics/fir_helper.h"

namespace game::combat {

namespace {
// Accepts null, so an entry may lack some of its widgets.
void Show(engine::Component* widget, bool shown) {
    if (widget != nullptr) widget->GetGameObject().SetActive(shown);
}
}  // namespace

void QuickChangeWeapon::Awake() {
    if (engine::Button* left = changeLeft.Get()) leftClick = left->onClick.Join([this] { Change(false); });
    if (engine::Button* right = changeRight.Get()) rightClick = right->onClick.Join([this] { Change(true); });
    if (engine::Button* open = openChangeWeapon.Get()) {
        openClick = open->onClick.Join([this] {
            services::FIRhelper::logEvent("open_change_weapon");
            // Opening the weapon choice also clears the new-weapon marker.
            TurnOffNoti();
        });
    }
}

void QuickChangeWeapon::ShowNewWeaponNoti() {
    if (engine::GameObject* marker = noti.Get()) marker->SetActive(true);
}

void QuickChangeWeapon::TurnOffNoti() {
    if (engine::GameObject* marker = noti.Get(); marker != nullptr && marker->ActiveSelf()) marker->SetActive(false);
}

void QuickChangeWeapon::Disable() {
    GetGameObject().SetActive(false);
}

void QuickChangeWeapon::Change(bool right) {
    player::PlayerManager* players = player::PlayerManager::Instance();
    // Without a player manager or a controller the press does nothing.
    if (players == nullptr) return;
    if (WeaponController* weapons = players->WeaponController.Get()) weapons->ChangeWeapon(right);
}

void QuickChangeWeapon::SetWeaponUI(WeaponInfo& entry, Weapon* weapon) {
    entry.hasAmmo = false;
    // Everything is hidden first, so a null weapon leaves the entry blank and the branches below
    // need only show their own widgets.
    Show(entry.imgIconOnly.Get(), false);
    Show(entry.txtAmmoAmount.Get(), false);
    Show(entry.imgIconWithAmmo.Get(), false);
    if (weapon == nullptr) return;
    auto* ranged = dynamic_cast<RangedWeapon*>(weapon);
    // The counted form needs a ranged weapon with a real ammunition type and a count other than
    // zero, and is not used while weapons are free. A gun with 30 rounds shows its icon and "30";
    // with 0 it falls back to the icon alone.
    if (weapon->AmmoType != AmmoTypes::LaserEyes && weapon->AmmoType != AmmoTypes::None && ranged != nullptr &&
        ranged->AmmoCount() != 0 && !items_shop::ABTestConfigure::IsFreeWeapons()) {
        entry.hasAmmo = true;
        Show(entry.txtAmmoAmount.Get(), true);
        Show(entry.imgIconWithAmmo.Get(), true);
        if (engine::Image* icon = entry.imgIconWithAmmo.Get()) icon->SetSprite(weapon->image);
        if (engine::Text* text = entry.txtAmmoAmount.Get()) text->SetText(std::to_string(ranged->AmmoCount()));
    } else {
        Show(entry.imgIconOnly.Get(), true);
        if (engine::Image* icon = entry.imgIconOnly.Get()) icon->SetSprite(weapon->image);
    }
}

void QuickChangeWeapon::SetCurrentWeaponAmmo(std::string text) {
    // This changes the text and not the layout: a count that drops to zero keeps the counted form
    // until SetWeaponUI runs again.
    if (engine::Text* label = currentWeapon.txtAmmoAmount.Get()) label->SetText(std::move(text));
}

void QuickChangeWeapon::SetEnableCurrentWeaponText(bool enabled) {
    // This switches the text component, while SetWeaponUI switches its object. Both must be on for
    // the count to be seen, so refilling the entry does not undo a disabled text.
    if (engine::Text* label = currentWeapon.txtAmmoAmount.Get()) label->SetEnabled(enabled);
}

std::string QuickChangeWeapon::GetCurrentWeaponSprite() const {
    // The icon not in use may still hold the sprite of an earlier weapon, so the flag decides
    // which one to read. A missing icon gives an empty string.
    const engine::Image* icon =
        currentWeapon.hasAmmo ? currentWeapon.imgIconWithAmmo.Get() : currentWeapon.imgIconOnly.Get();
    return icon != nullptr ? icon->Sprite() : std::string();
}

void QuickChangeWeapon::Play(std::string_view state) {
    if (engine::Animator* a = animator.Get()) a->Play(state);
}

}  // namespace game::combat
