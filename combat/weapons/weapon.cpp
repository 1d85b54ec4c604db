#include "combat/weapons/weapon.h"

#include "camera_controls/camera/camera_manager.h"
#include "city/factions/factions_manager.h"
#include "city/npc/body_part_damage_reciever.h"
#include "core/audio/point_sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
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
    if (auto* part = dynamic_cast<city::BodyPartDamageReciever*>(owner)) owner = part->RerouteEntity.Get();
    weaponOwner.Reset(owner);
}

void Weapon::SetWeaponOwner(player::HitEntity* owner) {
    weaponOwner.Reset(owner);
}

bool Weapon::IsOnCooldown() const {
    return engine::Time::ScaledTime() - lastAttackTime < AttackDelay;
}

bool Weapon::IsFriendly(city::Faction entityFaction, city::Faction targetFaction) {
    if (!city::FactionsManager::InstanceExists()) return false;
    return city::FactionsManager::Instance().GetRelations(entityFaction, targetFaction) == city::Relations::Friendly;
}

void Weapon::PlaySound(engine::GameObject* source, const core::AudioClip& clip) {
    if (source == nullptr || !clip.IsSet()) return;
    if (core::AudioPlayback* playback = core::AudioPlayback::Current()) playback->PlayOneShot(*source, clip, 1);
}

void Weapon::PlayHitSound(engine::Vector3 hitPosition) const {
    if (!SoundHit.IsSet()) return;
    if (core::PointSoundManager* sounds = core::PointSoundManager::Instance()) {
        sounds->Play3DSoundOnPoint(hitPosition, SoundHit);
    }
}

}  // namespace game::combat
