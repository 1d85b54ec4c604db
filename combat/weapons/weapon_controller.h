#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"
#include "vocabulary/combat/weapon_types.h"

namespace engine {
class AudioSource;
class Image;
class Transform;
}  // namespace engine

namespace game::items_shop {
class GameItem;
class GameItemWeapon;
}  // namespace game::items_shop

namespace game::player {
class HitEntity;
class Player;
}  // namespace game::player

namespace game::combat {

class QuickChangeWeapon;
class RangedWeapon;
class Weapon;

enum class AttackMethod : int32_t { None = -1, Attack = 0, AttackByDirection = 1, AttackEntity = 2 };

// The form of the last recorded attack; nothing resets it after an attack.
struct AttackTargetParameters {
    combat::AttackMethod AttackMethod = combat::AttackMethod::None;
    engine::Ref<player::HitEntity> Victim;
    engine::Vector3 Direction{0, 0, 0};
};

// One weapon slot of the hero's set.
struct WeaponSlot {
    WeaponSlotTypes WeaponSlotType = WeaponSlotTypes::None;
    // The weapon equipped in the slot; unset for an empty slot.
    engine::Prefab WeaponPrefab;
    // The live weapon made from the template and attached to the body.
    engine::Ref<Weapon> WeaponInstance;
    engine::Ref<engine::GameObject> Placeholder;
    // The catalogue item whose purchase unlocks the slot, or none.
    engine::Ref<items_shop::GameItem> BuyToUnlock;

    // No unlock item, or the shop owns it.
    bool Available() const;
};

struct WeaponSet {
    std::vector<WeaponSlot> Slots;
    bool Locked = false;

    // The first slot of the type, null when there is none.
    WeaponSlot* GetFirstSlotOfType(WeaponSlotTypes type);
    // The index of the first slot of the type, -1 when there is none.
    int GetSlotIndexOfType(WeaponSlotTypes type) const;
    int FirstSlotOfType(WeaponSlotTypes type) const { return GetSlotIndexOfType(type); }
    // The slot's template; unset out of range.
    engine::Prefab WeaponInSlot(int index) const;
    bool SlotIsEmpty(int index) const { return !WeaponInSlot(index).IsSet(); }
    // The first slot of exactly the type without a template, null when there is none.
    WeaponSlot* GetEmptySlotOfType(WeaponSlotTypes type);
    // The first available slot of the type or Universal without a template; -1 when none.
    int GetEmptySlotOfTypeInt(WeaponSlotTypes type) const;
    bool Contains(int index) const { return index >= 0 && index < static_cast<int>(Slots.size()); }
};

// The hero's weapons: the slots, the weapon in hand and the pending attack. The body records
// attacks here; the attack animation later hands them to the weapon, and every hit the weapon
// reports comes back here as an OnHit on the victim. It also equips weapons into slots for the
// shop, quests and helper items and keeps the HUD's quick-change widget in step.
class WeaponController : public engine::Behaviour {
public:
    static constexpr const char* LastUsedSlotKey = "last_used_slot_index_weapon";

    using Behaviour::Behaviour;

    // ---- Life cycle ----
    // The player initialiser's step: the owner, the default weapon in hand, no pending attack.
    void Initialization();
    // Takes the weapon in hand down (the cartridge goes back to the reserve).
    void Deinitialization();
    // The same when the player leaves for the menu, for the default controller only.
    void OnExitToMenu();

    // ---- Attack recording (nothing without a weapon in hand) ----
    void Attack();
    void Attack(player::HitEntity* entity);
    void Attack(engine::Vector3 direction);
    void Aim() {}
    void Hold() {}

    // ---- Attack moments (from the animation's state hooks) ----
    // The shooting state's moment: the recorded attack goes to the weapon.
    void AttackWithWeapon() { InvokedAttack(); }
    void InvokedAttack();
    void EndAttackWithWeapon();
    // The melee state's moment: the melee weapon in hand arms that attack.
    void MeleeWeaponAttack(int attackState);

    // ---- Slots and equipment ----
    // The weapon in hand becomes the slot's weapon (ignored while locked or out of range).
    void ChooseSlot(int slotIndex);
    // The default weapon (the first laser-eyes slot) in hand.
    void ActivateFists();
    // Puts the item's weapon into the slot; the item ID stored there before, -1 when refused.
    int EquipWeapon(items_shop::GameItemWeapon* weaponItem, int slotIndex, bool temporary);
    // The slot's old instance back to its pool, a new one from the template under the placeholder.
    Weapon* UpdateWeaponSlotPlaceholder(int slotIndex);
    void UnEquipWeapon(int slotIndex);
    // The two always-owned weapons granted, then the slot chosen last (else slot 2).
    void ChooseLastWeapon();
    // The free weapons of the remote flag, then slot 2.
    void SetFreeWeapons();
    // Re-arms the weapon in hand.
    void Reload() { ChooseSlot(currentSlotIndex); }
    // An empty gun in hand reloads at once (after waking up, resurrection, vehicles).
    void CheckReloadOnWakeUp();
    void LockWeponSet() { WeaponSet.Locked = true; }
    void UnlockWeponSet() { WeaponSet.Locked = false; }
    static WeaponSlotTypes GetTargetSlot(const Weapon* weapon);
    bool WeaponSlotIsEmpty(int slotIndex) const { return WeaponSet.SlotIsEmpty(slotIndex); }
    void HideWeapon();
    void ShowWeapon();
    // The melee multiplier from the player's stat and the stats of the melee slot's weapon.
    void UpdatePlayerStats();
    // The widget's ammunition text from the gun.
    void UpdateAmmoText(RangedWeapon& weapon);
    void UpdateAmmoText();
    // The quick-change step: the next (or previous) slot holding another weapon.
    void ChangeWeapon(bool right);
    void PlayLoadWeaponAnim();
    void SetUI(Weapon* weapon, bool isRight);

    // ---- The list-based selection (independent of the slots) ----
    void GetWeapon(int index);
    void InitWeapon(int index);
    void SwitchWeapon(bool right);
    void GetWeapon(const std::string& name);
    bool ActivateWeaponByType(WeaponArchetype archetype);
    void AddWeaponInList(Weapon* weapon);
    void RemoveWeaponFromList(Weapon* weapon);
    void LostCurrentWeapon() {}

    // ---- Queries ----
    Weapon* CurrentWeapon() const { return currentWeapon.Get(); }
    int GetCurrentSlotIndex() const { return currentSlotIndex; }
    bool CheckIsThisWeaponControllerWeapon(const Weapon* weapon) const {
        return weapon != nullptr && weapon == CurrentWeapon();
    }
    static int LastUsedSlotIndex();

    // ---- Shot effects ----
    void MakeShotFlash(engine::Transform* muzzle, ShotSFXType type);
    void MakeShotFireKick(float kickPower);

    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<player::HitEntity> Owner;
    std::vector<engine::Ref<Weapon>> Weapons;
    combat::WeaponSet WeaponSet;
    AttackTargetParameters attackTargetParameters;
    engine::Ref<player::Player> player;
    // Melee damage multiplier; 0 until the first stats update.
    float meleeWeaponDamageMultipler = 0;
    engine::Ref<items_shop::GameItemWeapon> item;
    engine::Ref<items_shop::GameItemWeapon> item2;
    engine::Ref<QuickChangeWeapon> quickChangeWeapon;
    std::vector<engine::Ref<items_shop::GameItemWeapon>> freeWeapons;
    std::string laserIcon, aimIcon, unarmedIcon;
    engine::Ref<engine::Image> imgAim;

private:
    // Arms the weapon in hand: shown, initialised, its callbacks on this controller.
    void InitWeapon();
    void DeInitWeapon(Weapon* weapon);
    void ChangeWeaponIcon();
    // The slot ChangeWeapon would choose from the current one; -1 when none.
    int NextSlotWithWeapon(bool right) const;
    void GetLeftWeapon();
    void GetRightWeapon();
    void RefreshPreviews();
    void OnPerformAttack(Weapon& weapon);
    void OnInflictDamage(Weapon& weapon, player::HitEntity* owner, player::HitEntity* victim, engine::Vector3 hitPos,
                         engine::Vector3 hitVector, float defenceReduction);
    engine::GameObject* SoundObject() const;

    engine::Ref<Weapon> currentWeapon;
    int currentSlotIndex = 0;
    int currentWeaponIndex = 0;
    engine::Subscription exitToMenu;
};

}  // namespace game::combat
