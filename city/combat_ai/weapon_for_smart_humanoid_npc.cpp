/*
 * Lends the weapons of a pooled set to one controller at a time. Init records or restores the
 * reserves, moves the placeholders under the NPC's hands and appends the weapons to the
 * controller's list; DeInit empties that list and takes the placeholders back. The weapon list and
 * the starting reserves share their indices, which the restore depends on.
 */
#include "city/combat_ai/weapon_for_smart_humanoid_npc.h"

#include "city/combat_ai/smart_humanoid_weapon_controller.h"
#include "city/npc/base_npc.h"
#include "city/npc/specific_npc_links.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game::city {

namespace {
engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* g = object.Get();
    return g != nullptr ? &g->GetTransform() : nullptr;
}
}  // namespace

void WeaponForSmartHumanoidNPC::WeaponsInitialize() {
    if (!weaponsFound) {
        weaponsFound = true;
        for (combat::Weapon* weapon : GetGameObject().GetComponentsInChildren<combat::Weapon>(false)) {
            weaponsInCase.emplace_back(weapon);
            const auto* ranged = dynamic_cast<const combat::RangedWeapon*>(weapon);
            // Weapons without reserves store 0 to keep the indices in step: a bat and then a
            // pistol with 24 spare rounds give {0, 24}, and on reuse index 1 gets its 24 back.
            // Rounds in the cartridge are not recorded.
            weaponsStartAmmo.push_back(ranged != nullptr ? ranged->AmmoOutOfCartridgeCount : 0);
        }
        for (const engine::Ref<combat::Weapon>& ref : weaponsInCase) {
            if (combat::Weapon* weapon = ref.Get()) weapon->GetGameObject().SetActive(false);
        }
        return;
    }
    // A reused set starts with full reserves.
    for (size_t i = 0; i < weaponsInCase.size(); ++i) {
        if (auto* ranged = dynamic_cast<combat::RangedWeapon*>(weaponsInCase[i].Get())) {
            ranged->AmmoOutOfCartridgeCount = weaponsStartAmmo[i];
        }
    }
}

void WeaponForSmartHumanoidNPC::Init(BaseNPC& controlledNPC, SmartHumanoidWeaponController& parentWeaponController) {
    WeaponsInitialize();
    if (const SpecificNPCLinks* links = controlledNPC.SpecificNpcLinks.Get()) {
        MovePlaceholder(RightHandWeaponPlaceholder.Get(), TransformOf(links->RightHand));
        MovePlaceholder(LeftHandWeaponPlaceholder.Get(), TransformOf(links->LeftHand));
    }
    currentWeaponController.Reset(&parentWeaponController);
    for (const engine::Ref<combat::Weapon>& weapon : weaponsInCase) parentWeaponController.Weapons.push_back(weapon);
}

void WeaponForSmartHumanoidNPC::DeInit() {
    if (SmartHumanoidWeaponController* parent = currentWeaponController.Get()) parent->Weapons.clear();
    // Without this the placeholders, and what hangs on them, would stay in the NPC's hands when
    // the set is pooled.
    MovePlaceholder(RightHandWeaponPlaceholder.Get(), &GetTransform());
    MovePlaceholder(LeftHandWeaponPlaceholder.Get(), &GetTransform());
    currentWeaponController.Reset();
}

void WeaponForSmartHumanoidNPC::MovePlaceholder(engine::GameObject* placeholder, engine::Transform* toTransform) {
    // A missing hand leaves the placeholder where it is.
    if (placeholder == nullptr || toTransform == nullptr) return;
    placeholder->GetTransform().SetParent(toTransform, false);
}

}  // namespace game::city
