#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace game::combat {

class Weapon;

// The HUD's quick weapon change: the previous, current and next weapon with their icons and
// ammunition, and two arrows that step through the slots. (So far the entries and the arrows;
// the weapon choice panel and the new-weapon marker come with the weapon panels.)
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

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Button> changeLeft;
    engine::Ref<engine::Button> changeRight;
    WeaponInfo leftWeapon;
    WeaponInfo currentWeapon;
    WeaponInfo rightWeapon;

protected:
    void Awake() override;

private:
    static void SetWeaponUI(WeaponInfo& entry, Weapon* weapon);

    engine::Subscription leftClick;
    engine::Subscription rightClick;
};

}  // namespace game::combat
