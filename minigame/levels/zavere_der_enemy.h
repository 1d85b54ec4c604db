#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"
#include "minigame/levels/type_enemy.h"

namespace engine {
class AudioSource;
class CharacterController;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game::minigame {

class SpriteBar;
class TT_Player;
class ZavereDerAnimatorHandle;
class ZavereDerLevelManager;

// A running enemy of a station: created hidden with its level, scaled by the mini-game's
// level, shown when its sub-wave spawns, it runs straight at the player and kills within 3 m.
// Never reused: it hides 2 s after its death and goes with its level.
class ZavereDerEnemy : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static constexpr float kReach = 3.0f;

    // ---- Operations ----
    // Scales speed, hp and gems by the level and puts the body in animated mode, hidden.
    void Initialize(ZavereDerLevelManager& manager);
    // Stands on the terrain below (within 2 m), shows itself and starts running.
    void Active();
    void Damge(float damage, const engine::Vector3& direction);
    // Stops, pays its gems and tells its station.
    void Death();
    // Clears the run flag while shown (joined to onFinishGame, which nothing raises).
    void Stop();

    // ---- Template data ----
    TypeEnemy typeEnemy = TypeEnemy::Ground;
    engine::Ref<ZavereDerAnimatorHandle> animatorHandle;
    engine::Ref<engine::CharacterController> characterController;
    engine::Ref<engine::ParticleSystem> bomFx;
    engine::Ref<engine::ParticleSystem> spawnFX;
    engine::Ref<engine::AudioSource> screamSFX;
    engine::Ref<SpriteBar> hpBar;
    engine::Prefab rocketPrf;
    engine::Ref<engine::Transform> RocketHolder;
    float speed = 3;
    float hp = 100;

    // ---- State ----
    engine::Ref<TT_Player> target;
    engine::Ref<ZavereDerLevelManager> levelManager;
    float currentHp = 100;
    int gold = 0;
    float size = 1;
    bool isActive = false;
    engine::Event<> onEnemyDie;

protected:
    void Update() override;

private:
    void FireRocket();
    engine::Subscription finish_;
};

}  // namespace game::minigame
