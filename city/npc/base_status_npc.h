#pragma once

#include "city/npc/base_npc.h"
#include "core/pools/i_initable.h"
#include "core/utilities/slow_update_proc.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "player/body/hit_entity.h"

namespace engine {
struct Collision;
}

namespace game::city {

// The damageable half of a pooled NPC body: hits raise the alarm around it, hard contacts and
// high speeds knock it over, and its death drops a pickup and sends the body back to the pool.
class BaseStatusNPC : public player::HitEntity, public core::IInitable {
public:
    static constexpr float AlarmShoutRange = 20;
    static constexpr float OnBackCollisionRelativeForceCouter = 2;
    static constexpr float OnBigDynamicCollisionForceCounter = 3;
    static constexpr float OnCollisionKnockingTreshold = 10;
    static constexpr float MinVelocityToFall = 8;
    static constexpr float CheckSpeedTime = 2;
    static constexpr float MinPlayerHealthProcentForHealthPack = 0.25f;
    static constexpr float SlowUpdatePeriod = 1;

    explicit BaseStatusNPC(engine::GameObject& owner);

    // Full health, registered in the entity registry.
    void Init() override;
    void DeInit() override {}
    // An attacked NPC shouts for help within 20 m before it takes the damage.
    void OnHit(player::DamageType damageType, player::HitEntity* owner, float damage, engine::Vector3 hitPos,
               engine::Vector3 hitVector, float defenceReduction = 0) override;
    // Death, a pickup, and the body back to its pool.
    void OnDie() override;
    // The alarm reached this NPC: its body answers.
    virtual void OnStatusAlarm(player::HitEntity* disturber);
    // What a hard contact or a fling does beyond damage (nothing here; humanoids fall).
    virtual void OnCollisionSpecific(const engine::Collision* collision);
    // A health pack when the player is badly hurt, else money, 1 m to the NPC's right.
    virtual void DropPickup();
    // The driver hit box of a vehicle that ran into the NPC, or null.
    player::HitEntity* FindCollisionDriver(const engine::Collision& collision) const;

    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<city::BaseNPC> BaseNPC;

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

    core::SlowUpdateProc slowUpdateProc;
    engine::Vector3 lastPosition{0};
    float checkSpeedTimer = 0;
    int bigDynamicLayerNumber = -1;

private:
    // Flung too fast over the ground: knocked over.
    void CheckSpeed();
};

}  // namespace game::city
