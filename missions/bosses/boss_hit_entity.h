#pragma once

#include "engine/core/event.h"
#include "engine/ui/ui_event.h"
#include "player/body/defence.h"
#include "player/body/hit_entity.h"

namespace game::missions {

// Health, regeneration per second and defence of a boss.
struct HitEntityConfig {
    float m_BaseHp = 100;
    float m_BaseHpRegen = 0;
    player::Defence m_BaseDefence;
};

// The health of a boss. Its death runs m_DieEvent (the template's own reactions) through the
// died notification, beside whatever the mission joins there.
class BossHitEntity : public player::HitEntity {
public:
    using HitEntity::HitEntity;

    // Health, regeneration and defence from the config, health refilled; drops earlier died
    // listeners, then joins CaseDieEvent.
    void Setup(const HitEntityConfig& config);
    void CaseDieEvent();
    // Current health / maximum health.
    float GetHpStatus() const;

    // The template's own reactions, wired with AddListener for the boss's whole life.
    engine::UiEvent<> m_DieEvent;

protected:
    void OnDisable() override;
    // Regeneration, while alive.
    void FixedUpdate() override;

private:
    engine::Subscription caseDie;
};

}  // namespace game::missions
