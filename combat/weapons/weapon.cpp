/*
 * Gives unset weapon numbers usable values at start, resolves the entity that attacks are credited
 * to, and times the pause between attacks.
 */
#include "combat/weapons/weapon.h"

#include "camera_controls/camera/camera_manager.h"
#include "city/npc/body_part_damage_reciever.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "player/body/hit_entity.h"

namespace game::combat {

void Weapon::Start() {
    if (AttackDistance <= 0) {
        AttackDistance = 1;
        if (Archetype != WeaponArchetype::Melee) {
            camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance();
            if (cameras != nullptr && cameras->MainCamera) AttackDistance = cameras->MainCamera->farClipPlane;
        }
    }
    if (Damage <= 0) Damage = 1;
    if (AttackDelay <= 0) AttackDelay = 1;
}

void Weapon::Init() {
    player::HitEntity* owner = GetGameObject().GetComponentInParent<player::HitEntity>(true);
    // A body part is itself a HitEntity, so the search may stop at one. The cast yields null for a
    // null owner, which leaves the weapon ownerless.
    if (auto* part = dynamic_cast<city::BodyPartDamageReciever*>(owner)) owner = part->RerouteEntity.Get();
    weaponOwner.Reset(owner);
}

void Weapon::SetWeaponOwner(player::HitEntity* owner) {
    weaponOwner.Reset(owner);
}

bool Weapon::IsOnCooldown() const {
    // With a delay of 1 and an attack at 10, 10.5 is still cooling down and 11 is ready.
    return engine::Time::ScaledTime() - lastAttackTime < AttackDelay;
}

}  // namespace game::combat
