#pragma once

#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"
#include "vocabulary/player/damage_type.h"

namespace game::missions {

class BossManager;

// A curve of (time, value) keys, linear between them and flat beyond; empty reads 0.
struct BossCurve {
    std::vector<std::pair<float, float>> keys;
    float Evaluate(float time) const;
};

// A shot a boss weapon spawns; it removes itself after its life time.
class ShotWeapon : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    virtual void Init(float damageMul, BossManager* manager) = 0;

protected:
    void Start() override;
    virtual float MaxLifeTime() const = 0;
    // Hurts whatever stands for the player now with the shot's damage.
    static void HitPlayer(player::DamageType type, float damage);
    // The player's position, or false when there is no player.
    static bool PlayerPosition(engine::Vector3& position);
};

// A blow on the ground: hurts the player within its radius at the moment it lands.
class SmashShot : public ShotWeapon {
public:
    using ShotWeapon::ShotWeapon;

    void Init(float damageMul, BossManager* manager) override;

    float m_Damage = 100;
    float m_MaxLifeTime = 2;
    float m_ExplosionRadius = 5;
    player::DamageType dmgType = player::DamageType::Explosion;

protected:
    float MaxLifeTime() const override { return m_MaxLifeTime; }
};

// A rocket flying to where the player stood when it was fired, along a bent path.
class RocketShot : public ShotWeapon {
public:
    using ShotWeapon::ShotWeapon;

    void Init(float damageMul, BossManager* manager) override;
    bool Exploded() const { return exploded; }

    float m_Damage = 300;
    float m_FlySpeed = 15;
    float m_MaxLifeTime = 15;
    float m_ExplosionRadius = 5;
    float m_DetectionRadius = 1;
    player::DamageType dmgType = player::DamageType::Explosion;
    bool active = false;
    engine::Ref<engine::GameObject> m_Explotion;
    engine::Ref<engine::GameObject> m_Model;
    BossCurve m_Xoffset, m_Yoffset, m_Zoffset;
    engine::Vector3 startPosition{0}, endPosition{0}, currentPosition{0};
    float distance = 0;

protected:
    float MaxLifeTime() const override { return m_MaxLifeTime; }
    void FixedUpdate() override;

private:
    void Explode();

    bool exploded = false;
};

// A ring of shots fired from the boss's eyes, half a second apart.
class LaserRingShot : public ShotWeapon {
public:
    using ShotWeapon::ShotWeapon;

    void Init(float damageMul, BossManager* manager) override;
    void Cast(float damageMul, BossManager* manager) { Init(damageMul, manager); }

    int32_t countShot = 5;
    float m_MaxLifeTime = 15;
    engine::Prefab m_ShotPrefab;

protected:
    float MaxLifeTime() const override { return m_MaxLifeTime; }

private:
    engine::Routine Casting(float damageMul, engine::Ref<BossManager> manager);
};

}  // namespace game::missions
