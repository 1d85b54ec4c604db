/*
 * Sends a spawned rocket along a straight tween to the spot where its target stands at launch,
 * then, in the tween's completion, shows the explosion, plays the sound, deals the damage and
 * returns the rocket to the pool. The pool must have spawned the rocket before MoveToTarget is
 * called.
 */
#include "missions/invasion/rocket_bullet.h"

#include "core/audio/audio_manager.h"
#include "core/pools/pool_names.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/pooling/spawn_pools.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "player/body/hit_entity.h"

namespace game::missions {

void RocketBullet::MoveToTarget(int damage, player::HitEntity* target) {
    engine::SpawnPool* pool = engine::SpawnPools::Get(core::kToiletNodePool);
    engine::Transform& self = GetTransform();
    // With nothing to fly at, the rocket goes straight back to the pool with no effect and no
    // damage.
    if (target == nullptr) {
        if (pool != nullptr && pool->IsSpawned(&self)) pool->Despawn(&self);
        return;
    }
    const engine::Vector3 aim = target->GetTransform().Position();
    if (glm::distance(aim, self.Position()) > 1e-4f) self.LookAt(aim);
    // Both ends are held by Ref because either may be gone when the flight ends: without the
    // rocket nothing happens, without the victim only the damage is dropped.
    engine::Ref<player::HitEntity> victim(target);
    engine::Ref<RocketBullet> rocket(this);
    // The damage is captured at launch and doubled on impact, so 30 takes off 60.
    engine::Tweens::Move(self, aim, kFlightSeconds).SetEase(engine::Ease::Linear).OnComplete([rocket, victim, damage] {
        RocketBullet* r = rocket.Get();
        if (r == nullptr) return;
        engine::SpawnPool* p = engine::SpawnPools::Get(core::kToiletNodePool);
        engine::Transform& t = r->GetTransform();
        if (p != nullptr)
            if (engine::Transform* fx = p->Spawn("Expolsion_Fx1", t.Position(), engine::Quaternion(1, 0, 0, 0)))
                fx->SetLocalScale(engine::Vector3(0.3f));
        if (core::AudioManager* audio = core::AudioManager::Instance()) audio->PlayOneShot("APMineExp_03", 1);
        // The rocket hits wherever the target went during the flight.
        if (player::HitEntity* hit = victim.Get())
            hit->OnHit(player::DamageType::Instant, nullptr, 2.0f * static_cast<float>(damage), engine::Vector3(0),
                       engine::Vector3(0), 0);
        // Comes last, since the explosion is placed at the rocket's position, which must be read
        // while the rocket is still out.
        if (p != nullptr && p->IsSpawned(&t)) p->Despawn(&t);
    });
}

}  // namespace game::missions
