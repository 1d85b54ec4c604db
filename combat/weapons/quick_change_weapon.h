#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class GameObject;
class Button;
class Image;
class Text;
}  // namespace engine

namespace game::combat {

class Weapon;

// The HUD's quick weapon change: the previous, current and next weapon with their icons and
// ammunition, two arrows that step through the slots, the button that opens the weapon choice
// and the marker of a new weapon.
class QuickChangeWeapon : public engine::Behaviour {
public:
    // One entry: an icon beside an ammunition count, or the icon alone.
    struct WeaponInfo {
        bool hasAmmo = false;
        engine::Ref<engine::Image> imgIconWithAmmo;
        engine::Ref<engine::Text> txtAmmoAmount;
        engine::Ref<engine::Image> imgIconOnly;
    };

    using Behaviour::Behaviour;

    // The player's weapon controller steps to the next (or previous) weapon.
    void Change(bool right);
    void SetCurrentWeaponIcon(Weapon* weapon) { SetWeaponUI(currentWeapon, weapon); }
    void SetWeaponUI(bool isRight, Weapon* weapon) { SetWeaponUI(isRight ? rightWeapon : leftWeapon, weapon); }
    void SetCurrentWeaponAmmo(std::string text);
    void SetEnableCurrentWeaponText(bool enabled);
    // The sprite of the current entry.
    std::string GetCurrentWeaponSprite() const;
    // Plays a state of the widget's animation ("Select", "Right", "Left").
    void Play(std::string_view state);
    // Shows the new-weapon marker (a level-up reward equipped a weapon).
    void ShowNewWeaponNoti();
    // Hides the marker when shown.
    void TurnOffNoti();
    // Hides the whole widget (game modes without it).
    void Disable();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Button> changeLeft;
    engine::Ref<engine::Button> changeRight;
    engine::Ref<engine::Button> openChangeWeapon;
    engine::Ref<engine::GameObject> noti;
    WeaponInfo leftWeapon;
    WeaponInfo currentWeapon;
    WeaponInfo rightWeapon;

protected:
    void Awake() override;

private:
    static void SetWeaponUI(WeaponInfo& entry, Weapon* weapon);

    engine::Subscription leftClick;
    engine::Subscription rightClick;
    engine::Subscription openClick;
};

}  // namespace game::combat
