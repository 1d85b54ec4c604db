#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/utilities/slow_update_proc.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"
#include "player/body/attack_state.h"
#include "player/body/hit_entity.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game::city {
class RagdollDrowning;
}

namespace game::frontend {
class Transformer;
}

namespace game::combat {
class WeaponController;
enum class WeaponArchetype : int32_t;
enum class RangedWeaponType : int32_t;
}  // namespace game::combat

namespace game::player {

class AnimationController;
class SurfaceSensor;

// A humanoid body (the player's body and the humans that share its rig): the swap of the
// animated body for a physical ragdoll and back, the invulnerability counters that stop
// knock-downs, collision and speed damage, swimming at the surface, footsteps and splashes, and
// the attack record handed to the animation controller.
class Human : public HitEntity {
public:
    static constexpr float OnBackCollisionRelativeForceCouter = 2;
    static constexpr float OnBigDynamicCollisionForceCounter = 3;
    static constexpr float OnCollisionDamageCounter = 1;
    static constexpr float lowInputMultiplier = 4;
    static constexpr float VelocityReduction = 5;
    static constexpr float VelocityTreshold = 35;
    static constexpr float AlarmShoutRange = 20;
    static constexpr float MinVelocityToFall = 22;
    static constexpr float CheckSpeedTime = 2;
    static constexpr float MinPlayerHealthToHealthPack = 50;

    explicit Human(engine::GameObject& owner);
    ~Human() override;

    // ---- Life ----
    // Full health, death subscribers dropped, alive, registered.
    virtual void Init();
    virtual void DeInit();
    // The base set-up (always registered), the model and the controllers looked up, the audio source.
    void Initialization(bool setUpHealth, bool reg) override;
    void InitializationWithoutHPAndAnimator();
    void OnHit(DamageType damageType, HitEntity* owner, float damage, engine::Vector3 hitPos, engine::Vector3 hitVector,
               float defenceReduction = 0) override;
    void OnDie() override;
    void Drowning(float waterHight, float drowningDamageMult) override;
    virtual engine::Rigidbody* MainRigidbody();

    // ---- Invulnerability counters ----
    bool RDCollInvul() const { return rdCollInvulCount > 0; }
    // True adds a user, false takes one away.
    void SetRDCollInvul(bool value);
    bool RDExpInvul() const { return rdExpInvulCount > 0; }
    void SetRDExpInvul(bool value);
    bool RDFullInvul() const { return RDCollInvul() && RDExpInvul(); }
    void SetRDFullInvul(bool value);

    // ---- Ragdoll ----
    // Knock-down: a transformer only for good and outside its car form, any other body always.
    virtual void ReplaceOnRagdoll(bool canWakeUp, bool isDrowning = false);
    // Knock-down with a push on the ragdoll's hips.
    virtual void ReplaceOnRagdoll(bool canWakeUp, engine::Vector3 forceVector, bool isDrowning);
    // The knock-down itself; gives the ragdoll out.
    virtual void ReplaceOnRagdoll(bool canWakeUp, engine::GameObject*& initRagdoll, bool isDrowning);
    // Back to the pool (a death ragdoll) or switched off (the shared one).
    void ClearCurrentRagdoll();
    engine::GameObject* GetCurrentRagdoll() const { return currentRagdoll.Get(); }
    engine::Transform* GetRagdollHips();
    engine::Transform* GetHips();
    virtual engine::Transform* GetMetarig();
    virtual engine::Transform* GetHipsTransform(engine::GameObject& model);
    // Copies the pose of source onto the ragdoll object and, by name, onto its children.
    void CopyTransformRecurse(engine::Transform& source, engine::GameObject& ragdoll);
    void SetRootModel(engine::GameObject* model);
    void CheckReloadOnWakeUp();

    // ---- Movement ----
    virtual void Footsteps();
    virtual void Swim();
    virtual void OnDieSpecific();
    virtual void DropPickup();
    void OnCollisionEnter(const engine::Collision& collision) override;
    virtual void OnCollisionSpecific();
    virtual void VelocityCheck();

    // ---- Weapons ----
    combat::WeaponArchetype GetWeaponType() const;
    combat::RangedWeaponType GetRangedWeaponType() const;
    // True for a weapon without ammunition, else whether the gun has any left, cartridge or reserve.
    bool CheckWeaponAmmoExist() const;
    // The weapon controller aims when true, holds when false.
    void Aim(bool status);
    void Attack();
    void Attack(HitEntity* victim);
    void Attack(engine::Vector3 direction);
    // The attack record of this step from the weapon in hand.
    AttackState& UpdateAttackState(bool attack);

    // Driven by something other than the input slots.
    bool Remote() const { return remote; }
    void SetRemote(bool value) { remote = value; }

    engine::Prefab specificRagdoll;
    engine::Ref<engine::AudioSource> AudioSource;
    std::vector<engine::AudioClip> footsteps;
    bool IsSwimming = false;
    bool IsDrowning = false;
    std::vector<engine::AudioClip> SwimSplashes;
    float SwimOffset = -1.6f;
    float SwimLerpMult = 5;
    float DamagePerDrow = 10;
    engine::Ref<engine::ParticleSystem> WaterEffect;
    engine::Prefab Ragdoll;
    engine::Prefab RagdollWakeUper;
    float DestroyTime = 0;
    int LayerNumber = 12;
    engine::Ref<engine::GameObject> rootModel;
    bool IsTransformer = false;
    engine::Ref<frontend::Transformer> Transformer;
    float OnCollisionKnockingTreshold = 10;
    engine::Ref<engine::GameObject> currentRagdoll;
    engine::Ref<city::RagdollDrowning> ragdollDrowning;
    float DestroyRagdollTime = 0;
    engine::Ref<AnimationController> animController;
    engine::Ref<combat::WeaponController> weaponController;
    float timeToClipEnd = 0;
    int footstepIndex = 0;
    int SplashIndex = 0;
    engine::Vector3 lastPosition{0, 0, 0};
    engine::Vector3 velocityDamage{0, 0, 0};
    float checkSpeedTimer = 0;
    AttackState attackState;
    std::string transformerMetarigKey;
    std::string transformerHipsKey;

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void ScriptsInitialization();
    void AudioInitialize();
    // The surface sensor of the body, through its animation controller.
    SurfaceSensor* Sensor() const;

    // The numbers of the "Character" and "BigDynamic" layers, looked up at creation.
    int chatacterLayerNumber = -1;
    int bigDynamicLayerNumber = -1;

private:
    void SlowUpdate();

    int rdCollInvulCount = 0;
    int rdExpInvulCount = 0;
    std::unique_ptr<core::SlowUpdateProc> slowUpdateProc;
    engine::Ref<engine::Rigidbody> mainRigidbody;
    engine::Ref<engine::Transform> metarig;
    engine::Ref<engine::Transform> hips;
    bool remote = false;
    // The ragdoll's bodies at a knock-down, a list kept so that a knock-down allocates nothing.
    std::vector<engine::Rigidbody*> ragdollParts;
};

}  // namespace game::player
