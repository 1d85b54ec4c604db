#pragma once

#include <vector>

#include "combat/weapons/weapon_types.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"

namespace game::player {
class HitEntity;
class Player;
}  // namespace game::player

namespace game::combat {

class Weapon;

enum class AttackMethod : int32_t { None = -1, Attack = 0, AttackByDirection = 1, AttackEntity = 2 };

// The form of the last recorded attack.
struct AttackTargetParameters {
    combat::AttackMethod AttackMethod = combat::AttackMethod::None;
    engine::Ref<player::HitEntity> Victim;
    engine::Vector3 Direction{0, 0, 0};
};

// One weapon slot of the hero's set.
struct WeaponSlot {
    WeaponSlotTypes WeaponSlotType = WeaponSlotTypes::None;
    engine::Prefab WeaponPrefab;
    engine::Ref<Weapon> WeaponInstance;
    engine::Ref<engine::GameObject> Placeholder;
};

struct WeaponSet {
    std::vector<WeaponSlot> Slots;
    bool Locked = false;

    // The index of the first slot of the type, -1 when there is none.
    int GetSlotIndexOfType(WeaponSlotTypes type) const;
};

// The hero's weapons: the slots, the weapon in hand and the pending attack. The body records
// attacks here; the attack animation later hands them to the weapon. (So far the slots, the
// choice of the weapon in hand and the recording; equipping and the weapon events come with
// the weapons.)
class WeaponController : public engine::Behaviour {
public:
    static constexpr const char* LastUsedSlotKey = "last_used_slot_index_weapon";

    using Behaviour::Behaviour;

    // The player initialiser's step: the owner, the default weapon in hand, no pending attack.
    void Initialization();

    // Attack recording; nothing without a weapon in hand.
    void Attack();
    void Attack(player::HitEntity* entity);
    void Attack(engine::Vector3 direction);
    void Aim() {}
    void Hold() {}

    // The weapon in hand becomes the slot's weapon (ignored while locked or out of range).
    void ChooseSlot(int slotIndex);
    // The default weapon (the first laser-eyes slot) in hand.
    void ActivateFists();
    // The slot chosen last, when it still holds a weapon, else slot 2.
    void ChooseLastWeapon();
    // The free weapons of the remote flag, then slot 2.
    void SetFreeWeapons();
    // An empty gun in hand reloads at once (after waking up, resurrection, vehicles).
    void CheckReloadOnWakeUp();
    void HideWeapon();
    void ShowWeapon();
    // The melee multiplier from the player's stat.
    void UpdatePlayerStats();

    Weapon* CurrentWeapon() const { return currentWeapon.Get(); }
    int GetCurrentSlotIndex() const { return currentSlotIndex; }
    bool CheckIsThisWeaponControllerWeapon(const Weapon* weapon) const {
        return weapon != nullptr && weapon == CurrentWeapon();
    }
    static int LastUsedSlotIndex();

    engine::Ref<player::HitEntity> Owner;
    combat::WeaponSet WeaponSet;
    AttackTargetParameters attackTargetParameters;
    engine::Ref<player::Player> player;
    float meleeWeaponDamageMultipler = 0;

private:
    void InitWeapon();
    void DeInitWeapon(Weapon* weapon);

    engine::Ref<Weapon> currentWeapon;
    int currentSlotIndex = 0;
};

}  // namespace game::combat
