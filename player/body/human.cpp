/*
 * Turns a HitEntity into a body that fights through its weapon controller, swims, makes footstep
 * sounds and falls as a ragdoll. FixedUpdate drives the slow speed check and the timed ragdoll
 * clean-up. Speed, collisions and death all lead to ReplaceOnRagdoll, which poses a ragdoll like
 * rootModel, deactivates this object, and then either sets up a wake-up or leaves the ragdoll
 * lying until ClearCurrentRagdoll. These steps share currentRagdoll and specificRagdoll, the
 * latter telling whether the ragdoll goes back to a pool. Component references are filled by
 * Initialization, and the helpers that use them test for null.
 */
#include "player/body/human.h"

#include <algorithm>
#include <cmath>

#include "camera_controls/camera/camera_manager.h"
#include "city/npc/ragdoll_drowning.h"
#include "city/npc/ragdoll_wake_uper.h"
#include "combat/skills/player_skill_controller.h"
#include "combat/weapons/melee_weapon.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "core/pools/pool_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "player/body/player.h"
#include "player/body/player_die_manager.h"
#include "player/body/player_manager.h"
#include "player/movement/animation_controller.h"
#include "player/movement/surface_sensor.h"
#include "player/world/entity_manager.h"
#include "vehicles/body/vehicle_status.h"

namespace game::player {

Human::Human(engine::GameObject& owner) : HitEntity(owner) {}

Human::~Human() = default;

// ---- Life ----

void Human::Awake() {
    HitEntity::Awake();
    // Must exist before the first FixedUpdate, which uses it without a check.
    slowUpdateProc = std::make_unique<core::SlowUpdateProc>([this] { SlowUpdate(); }, 1);
    lastPosition = GetTransform().Position();
    chatacterLayerNumber = engine::LayerMask::NameToLayer("Character");
    bigDynamicLayerNumber = engine::LayerMask::NameToLayer("BigDynamic");
    if (RagdollWakeUper.IsSet()) {
        if (core::PoolManager* pools = core::PoolManager::Instance()) pools->InitPoolingPrefab(RagdollWakeUper, 2);
    }
}

void Human::OnEnable() {
    // Starting again from the present position keeps a body that was moved while inactive from
    // reading as a very fast one. The timer below holds back the knock-down for a while longer.
    lastPosition = GetTransform().Position();
    checkSpeedTimer = CheckSpeedTime;
    if (!animController) animController.Reset(GetGameObject().GetComponent<AnimationController>());
}

// Narrower than Initialization: it always refills health and registers, but leaves the entities
// below and the component references alone.
void Human::Init() {
    Health.Setup();
    DiedEvent.Clear();
    Dead = false;
    EntityManager::Instance().Register(this);
}

void Human::DeInit() {
    ClearCurrentRagdoll();
}

// The second flag is ignored, so a human is registered whatever the caller passes.
void Human::Initialization(bool setUpHealth, bool) {
    HitEntity::Initialization(setUpHealth, true);
    if (!rootModel) {
        engine::GameObject* found = nullptr;
        for (engine::Animator* animator : GetGameObject().GetComponentsInChildren<engine::Animator>(true)) {
            // There is no early exit, so the last animator on another object wins; one on this
            // object itself is not taken for the model.
            if (&animator->GetGameObject() != &GetGameObject()) found = &animator->GetGameObject();
        }
        rootModel.Reset(found);
    }
    ScriptsInitialization();
    AudioInitialize();
}

// Refreshes the controller references only; health, model and audio source stay as they are.
void Human::InitializationWithoutHPAndAnimator() {
    ScriptsInitialization();
}

void Human::ScriptsInitialization() {
    animController.Reset(GetGameObject().GetComponent<AnimationController>());
    weaponController.Reset(GetGameObject().GetComponent<combat::WeaponController>());
}

void Human::AudioInitialize() {
    if (!AudioSource) AudioSource.Reset(GetGameObject().GetComponent<engine::AudioSource>());
    if (!AudioSource) AudioSource.Reset(&GetGameObject().AddComponent<engine::AudioSource>());
}

// Looked up on first use and kept; null when the object has no rigidbody.
engine::Rigidbody* Human::MainRigidbody() {
    if (!mainRigidbody) mainRigidbody.Reset(GetGameObject().GetComponent<engine::Rigidbody>());
    return mainRigidbody.Get();
}

SurfaceSensor* Human::Sensor() const {
    const AnimationController* controller = animController.Get();
    return controller != nullptr ? controller->SurfaceSensor.Get() : nullptr;
}

void Human::FixedUpdate() {
    slowUpdateProc->ProceedOnFixedUpdate();
    const SurfaceSensor* sensor = Sensor();
    IsInWater = sensor != nullptr && sensor->InWater();
    // Zero means that no clean-up is pending, which is why it is set back to 0 afterwards.
    if (DestroyRagdollTime != 0 && engine::Time::ScaledTime() >= DestroyRagdollTime) {
        ClearCurrentRagdoll();
        DestroyRagdollTime = 0;
    }
}

void Human::SlowUpdate() {
    VelocityCheck();
}

// Speed comes from the ground distance covered since the last check, with height left out so that
// a drop does not count. Moving 6 along x and 8 along z in 1 second gives 10.
void Human::VelocityCheck() {
    const engine::Vector3 now = GetTransform().Position();
    const float interval = slowUpdateProc->DeltaTime();
    const engine::Vector2 moved{now.x - lastPosition.x, now.z - lastPosition.z};
    const float speed = interval > 0 ? engine::Magnitude(moved) / interval : 0;
    lastPosition = now;
    // During the grace time lastPosition is still updated, so the first real check measures one
    // interval and not the whole wait.
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= interval;
        return;
    }
    if (speed > MinVelocityToFall && !RDCollInvul()) ReplaceOnRagdoll(true);
}

void Human::OnHit(DamageType damageType, HitEntity* owner, float damage, engine::Vector3 hitPos,
                  engine::Vector3 hitVector, float defenceReduction) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // The alarm goes out for each hit that has an owner, even one that did no damage; ownerless
    // hits such as drowning alert nobody. The death step may already have run by now.
    if (owner != nullptr)
        EntityManager::Instance().OverallAlarm(owner, this, GetTransform().Position(), AlarmShoutRange);
}

void Human::Drowning(float, float drowningDamageMult) {
    if (Dead) return;
    // DamagePerDrow is a rate per second, so this expects one call per fixed step: 10 with a
    // multiplier of 2 and a step of 0.02 gives 0.4. Water is not among armorReduceDamageType, so
    // armour does not help.
    OnHit(DamageType::Water, nullptr, DamagePerDrow * drowningDamageMult * engine::Time::FixedDeltaTime(),
          engine::Vector3(0), engine::Vector3(0));
}

void Human::OnDie() {
    // Goes first so that the death events are raised while the body is still active; OnDieSpecific
    // takes it out of the scene.
    HitEntity::OnDie();
    // A pooled copy waiting under the pool manager neither drops nor falls.
    if (core::PoolManager* pools = core::PoolManager::Instance()) {
        if (GetTransform().IsChildOf(pools->GetTransform())) return;
    }
    DropPickup();
    OnDieSpecific();
}

void Human::OnDieSpecific() {
    // A ragdoll that is already out is kept. The swap has to precede the return to the pool,
    // because it copies the pose and position of this body.
    if (!currentRagdoll) ReplaceOnRagdoll(false, IsInWater);
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(&GetGameObject());
}

void Human::DropPickup() {
    // Money, a health pack or ammunition fall where a human dies; the pickup manager's
    // generators for them come with the pickups. The player body, the only human so far,
    // drops nothing.
}

// ---- Invulnerability counters ----

void Human::SetRDCollInvul(bool value) {
    // Counts requests instead of storing a flag: after two calls with true, two with false are
    // needed to end the protection. Surplus false calls stop at 0 and cannot cancel a later true.
    rdCollInvulCount = value ? rdCollInvulCount + 1 : std::max(rdCollInvulCount - 1, 0);
}

void Human::SetRDExpInvul(bool value) {
    rdExpInvulCount = value ? rdExpInvulCount + 1 : std::max(rdExpInvulCount - 1, 0);
}

void Human::SetRDFullInvul(bool value) {
    SetRDCollInvul(value);
    SetRDExpInvul(value);
}

// ---- Ragdoll ----

void Human::ReplaceOnRagdoll(bool canWakeUp, bool isDrowning) {
    // A transformer falls only for good (its car form never), which needs its transformer.
    if (IsTransformer && canWakeUp) return;
    engine::GameObject* ragdoll = nullptr;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, engine::Vector3 forceVector, bool isDrowning) {
    if (IsTransformer && canWakeUp) return;
    engine::GameObject* ragdoll = nullptr;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
    if (ragdoll == nullptr) return;
    engine::Transform* hipsBone = ragdoll->GetTransform().Find("hips");
    // The hips may sit directly under the ragdoll or under its metarig; with neither, the ragdoll
    // falls without the extra push.
    if (hipsBone == nullptr) hipsBone = ragdoll->GetTransform().Find("metarig/hips");
    if (hipsBone == nullptr) return;
    if (auto* body = hipsBone->GetGameObject().GetComponent<engine::Rigidbody>()) {
        // Adds to the launch velocity that the swap has already given to the parts.
        body->AddForce(forceVector, engine::ForceMode::Impulse);
    }
}

// The order matters: choose a ragdoll, pose it, activate it, launch it, and only then deactivate
// this body. When no ragdoll can be had, initRagdoll stays null and the body remains active.
void Human::ReplaceOnRagdoll(bool canWakeUp, engine::GameObject*& initRagdoll, bool isDrowning) {
    initRagdoll = nullptr;
    // Only a final fall picks a ragdoll by the last damage type. If none is set for that type, the
    // player manager's ragdoll is used below.
    if (!canWakeUp && !IsTransformer) {
        PlayerDieManager* deaths = PlayerDieManager::Instance();
        specificRagdoll = deaths != nullptr ? deaths->GetSpecificRagdoll(LastDamageType) : engine::Prefab{};
    }
    if (!currentRagdoll) {
        engine::GameObject* ragdoll = nullptr;
        if (specificRagdoll.IsSet()) {
            if (core::PoolManager* pools = core::PoolManager::Instance())
                ragdoll = &pools->GetFromPool(specificRagdoll);
        } else if (PlayerManager* players = PlayerManager::Instance()) {
            ragdoll = players->PlayerRagdoll();
        }
        currentRagdoll.Reset(ragdoll);
    }
    engine::GameObject* ragdoll = currentRagdoll.Get();
    if (ragdoll == nullptr) return;
    engine::Transform& body = GetTransform();
    ragdoll->GetTransform().SetPositionAndRotation(body.Position(), body.Rotation());
    // Launch speed grows with damage up to a cap. With VelocityTreshold 50 and VelocityReduction
    // 10, a hit of 80 counts as 50 and gives 5 times LastHitVector.
    velocityDamage = LastHitVector * (std::min(LastDamage, VelocityTreshold) / VelocityReduction);
    LastDamage = std::min(LastDamage, VelocityTreshold);

    // The pose is written while the ragdoll is inactive, so its bodies enter the simulation from
    // the finished pose.
    ragdoll->SetActive(false);
    if (engine::GameObject* model = rootModel.Get()) CopyTransformRecurse(model->GetTransform(), *ragdoll);
    ragdoll->SetActive(true);
    // A body that was out of the simulation comes back at rest: the launch is given again.
    ragdoll->GetComponentsInChildren<engine::Rigidbody>(ragdollParts, false);
    for (engine::Rigidbody* part : ragdollParts) part->SetVelocity(velocityDamage);
    // Placed beside the body and not under it; otherwise deactivating the body would hide the
    // ragdoll too.
    ragdoll->GetTransform().SetParent(body.Parent(), true);
    initRagdoll = ragdoll;
    GetGameObject().SetActive(false);
    // Cleared so that the body does not carry its old motion into its next activation.
    if (engine::Rigidbody* own = MainRigidbody()) own->SetVelocity({0, 0, 0});
    if (AnimationController* controller = animController.Get()) controller->Reset();

    if (isDrowning) {
        ragdollDrowning.Reset(&ragdoll->AddComponent<city::RagdollDrowning>());
        const SurfaceSensor* sensor = Sensor();
        if (engine::Transform* ragdollHips = GetHipsTransform(*ragdoll)) {
            ragdollDrowning->Init(*ragdollHips, sensor != nullptr ? sensor->CurrWaterSurfaceHeight() : 0);
        }
    }

    const bool isPlayer = dynamic_cast<Player*>(this) != nullptr;
    if (isPlayer) {
        if (camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance()) {
            // The body the player was looking at is now inactive, so the camera follows the
            // ragdoll's hips instead.
            if (engine::Transform* ragdollHips = GetHipsTransform(*ragdoll)) {
                cameras->SetCameraTarget(&ragdollHips->GetGameObject());
            }
        }
    }
    if (!canWakeUp) {
        if (isPlayer) {
            if (camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance()) {
                cameras->SetMode(camera_controls::Modes2::Type::Dead, false);
            }
        }
        // With a DestroyTime of 0 or less no clean-up is scheduled, and the ragdoll lies there
        // until ClearCurrentRagdoll is called from elsewhere.
        if (DestroyTime > 0) DestroyRagdollTime = engine::Time::ScaledTime() + DestroyTime;
        return;
    }
    if (!RagdollWakeUper.IsSet()) return;
    city::RagdollWakeUper* wakeUp =
        city::RagdollWakeUper::TakeFor(*ragdoll, GetHipsTransform(*ragdoll), RagdollWakeUper);
    // The wake-up receives this inactive object together with the health, defence and faction it
    // had when it fell.
    if (wakeUp != nullptr) wakeUp->Init(GetGameObject(), Health.Max, Health.Current, Defence, Faction);
}

// Walks the ragdoll's tree and looks up each child by name in the model, so extra model bones are
// ignored, and a ragdoll bone without a match keeps its local pose along with everything below it.
// Parents are written before children, because moving a parent moves what hangs from it.
void Human::CopyTransformRecurse(engine::Transform& source, engine::GameObject& ragdoll) {
    engine::Transform& target = ragdoll.GetTransform();
    target.SetPositionAndRotation(source.Position(), source.Rotation());
    target.SetLocalScale(source.LocalScale());
    ragdoll.SetLayer(LayerNumber);
    if (auto* body = ragdoll.GetComponent<engine::Rigidbody>()) body->SetVelocity(velocityDamage);
    for (int i = 0; i < target.ChildCount(); ++i) {
        engine::Transform* child = target.GetChild(i);
        if (engine::Transform* match = source.Find(child->GetGameObject().Name())) {
            CopyTransformRecurse(*match, child->GetGameObject());
        }
    }
}

void Human::ClearCurrentRagdoll() {
    engine::GameObject* ragdoll = currentRagdoll.Get();
    if (ragdoll == nullptr) return;
    // A ragdoll taken for a damage type goes back to its pool, while the player manager's own is
    // only hidden for the next fall. Clearing specificRagdoll lets a later temporary fall use the
    // latter again.
    if (specificRagdoll.IsSet()) {
        if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(ragdoll);
        specificRagdoll = {};
    } else {
        ragdoll->SetActive(false);
    }
    // The component was added for this one fall; left in place, it would go along into the
    // ragdoll's next use.
    if (city::RagdollDrowning* drowning = ragdollDrowning.Get()) engine::Destroy(drowning);
    ragdollDrowning.Reset();
    currentRagdoll.Reset();
}

engine::Transform* Human::GetRagdollHips() {
    engine::GameObject* ragdoll = currentRagdoll.Get();
    return ragdoll != nullptr ? GetHipsTransform(*ragdoll) : nullptr;
}

engine::Transform* Human::GetHips() {
    if (!hips) {
        if (engine::GameObject* model = rootModel.Get()) hips.Reset(GetHipsTransform(*model));
    }
    return hips.Get();
}

engine::Transform* Human::GetMetarig() {
    if (!metarig) {
        if (engine::GameObject* model = rootModel.Get()) {
            metarig.Reset(model->GetTransform().Find(IsTransformer ? transformerMetarigKey : std::string("metarig")));
        }
    }
    return metarig.Get();
}

engine::Transform* Human::GetHipsTransform(engine::GameObject& model) {
    // A transformer's own hips path is tried first; when it is empty or finds nothing, the
    // ordinary path is used.
    if (!transformerHipsKey.empty()) {
        if (engine::Transform* found = model.GetTransform().Find(transformerHipsKey)) return found;
    }
    return model.GetTransform().Find("metarig/hips");
}

void Human::SetRootModel(engine::GameObject* model) {
    rootModel.Reset(model);
}

void Human::CheckReloadOnWakeUp() {
    if (combat::WeaponController* weapons = weaponController.Get()) weapons->CheckReloadOnWakeUp();
}

// ---- Movement ----

void Human::Swim() {
    if (const SurfaceSensor* sensor = Sensor()) {
        engine::Transform& t = GetTransform();
        engine::Vector3 position = t.Position();
        const float target = sensor->CurrWaterSurfaceHeight() + SwimOffset;
        // Closes a share of the gap at each step: with SwimLerpMult 5 and a step of 0.02, a body 1
        // below the target rises 0.1. The clamp keeps a large product from overshooting the
        // surface.
        position.y += (target - position.y) * engine::Clamp01(SwimLerpMult * engine::Time::FixedDeltaTime());
        t.SetPosition(position);
    }
    if (combat::WeaponController* weapons = weaponController.Get()) {
        const combat::Weapon* weapon = weapons->CurrentWeapon();
        // The name test avoids activating the fists again on each call while swimming.
        if (weapon == nullptr || weapon->GetGameObject().Name() != "Fists") weapons->ActivateFists();
    }
}

void Human::Footsteps() {
    const SurfaceSensor* sensor = Sensor();
    if (sensor == nullptr || (!sensor->AboveGround() && !IsInWater)) return;
    if (PlayerManager* players = PlayerManager::Instance()) {
        if (const combat::PlayerSkillController* skills = players->SkillController.Get()) {
            if (skills->IsOnSkill()) return;
        }
    }
    const AnimationController* controller = animController.Get();
    engine::AudioSource* source = AudioSource.Get();
    if (controller == nullptr || source == nullptr) return;
    // The larger of the two amounts sets the pace. An amount of 0.5 gives 1; 0.25 gives 0.5, which
    // the next line cuts to 0.125; amounts up to about 0.2 end at 0.1 or less and stay silent.
    float a = 2 * std::max(std::fabs(controller->GetForwardAmount()), std::fabs(controller->GetStrafeAmount()));
    if (a <= 0.6f) a /= 4;
    if (a <= 0.1f) return;
    const std::vector<engine::AudioClip>& clips = IsInWater ? SwimSplashes : footsteps;
    // A reference, so the increments further down also change which clip is picked at the end.
    int& index = IsInWater ? SplashIndex : footstepIndex;
    if (clips.empty()) return;
    // Brings the stored index into the range of the list as it is now; the empty case has already
    // returned.
    index = std::clamp(index, 0, static_cast<int>(clips.size()) - 1);
    if (!source->IsPlaying()) {
        const engine::AudioClip& clip = clips[static_cast<size_t>(index)];
        source->SetClip(&clip);
        source->volume = 0.8f;
        source->Play();
        timeToClipEnd = clip.length;
        return;
    }
    // Faster movement uses the time up sooner: a clip of 0.5 seconds lasts 0.25 at a pace of 2.
    timeToClipEnd -= a * engine::Time::FixedDeltaTime();
    if (timeToClipEnd > 0) return;
    if (++footstepIndex >= static_cast<int>(footsteps.size())) footstepIndex = 0;
    if (++SplashIndex >= static_cast<int>(SwimSplashes.size())) SplashIndex = 0;
    timeToClipEnd = source->Clip() != nullptr ? source->Clip()->length : 0;
    source->PlayOneShot(&clips[static_cast<size_t>(index)], 0.45f);
}

void Human::OnCollisionEnter(const engine::Collision& collision) {
    if (!RagdollWakeUper.IsSet() || IsInWater || collision.contacts.empty()) return;
    const engine::ContactPoint& contact = collision.contacts.front();
    // Only the speed along the contact normal counts, so a glancing scrape yields little.
    float b = engine::Dot(collision.relativeVelocity, contact.normal);
    const bool bigDynamic = collision.gameObject != nullptr && collision.gameObject->Layer() == bigDynamicLayerNumber;
    if (bigDynamic && dynamic_cast<Player*>(this) == nullptr) b *= OnBigDynamicCollisionForceCounter;
    // True when the impact pushes roughly the way the body faces, within about 78 degrees of
    // forward (cosine 0.2).
    const bool fromBehind = engine::Dot(GetTransform().Forward(), engine::Normalize(collision.relativeVelocity)) > 0.2f;
    const float damage = fromBehind ? OnBackCollisionRelativeForceCouter * b : b;
    // Lighter bumps end here, with neither damage nor a fall.
    if (std::fabs(damage) < OnCollisionKnockingTreshold) return;
    HitEntity* owner = nullptr;
    if (collision.collider != nullptr) {
        if (auto* status = collision.collider->GetGameObject().GetComponent<vehicles::VehicleStatus>()) {
            // A vehicle's driver is held responsible for the hit; with other colliders the owner
            // stays null and no alarm is raised.
            owner = status->GetVehicleDriver();
        }
    }
    OnHit(DamageType::Collision, owner, damage, contact.point, engine::Normalize(contact.normal));
    OnCollisionSpecific();
}

void Human::OnCollisionSpecific() {
    // A fatal collision has already been given its ragdoll by the death step, so only a survivor
    // falls here, and it can get up again.
    if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true);
}

// ---- Weapons ----

combat::WeaponArchetype Human::GetWeaponType() const {
    const combat::WeaponController* weapons = weaponController.Get();
    const combat::Weapon* weapon = weapons != nullptr ? weapons->CurrentWeapon() : nullptr;
    // Having no weapon or no controller reads as Melee.
    return weapon != nullptr ? weapon->Archetype : combat::WeaponArchetype::Melee;
}

combat::RangedWeaponType Human::GetRangedWeaponType() const {
    const combat::WeaponController* weapons = weaponController.Get();
    const auto* ranged =
        dynamic_cast<const combat::RangedWeapon*>(weapons != nullptr ? weapons->CurrentWeapon() : nullptr);
    return ranged != nullptr ? ranged->RangedWeaponType : combat::RangedWeaponType::None;
}

bool Human::CheckWeaponAmmoExist() const {
    combat::WeaponController* weapons = weaponController.Get();
    // The count looks its ammunition container up on first use, so it is not a const read.
    auto* ranged = dynamic_cast<combat::RangedWeapon*>(weapons != nullptr ? weapons->CurrentWeapon() : nullptr);
    // Anything that is not a ranged weapon, empty hands included, counts as having ammunition.
    return ranged == nullptr || ranged->AmmoCount() > 0;
}

void Human::Aim(bool status) {
    combat::WeaponController* weapons = weaponController.Get();
    if (weapons == nullptr) return;
    if (status) {
        weapons->Aim();
    } else {
        weapons->Hold();
    }
}

void Human::Attack() {
    if (combat::WeaponController* weapons = weaponController.Get()) weapons->Attack();
}

void Human::Attack(HitEntity* victim) {
    if (combat::WeaponController* weapons = weaponController.Get()) weapons->Attack(victim);
}

void Human::Attack(engine::Vector3 direction) {
    if (combat::WeaponController* weapons = weaponController.Get()) weapons->Attack(direction);
}

// Rebuilds the state from nothing at each call and returns a reference to the member, so the next
// call overwrites what a caller still holds. Without attack, only the ranged weapon type is filled
// in.
AttackState& Human::UpdateAttackState(bool attack) {
    attackState = AttackState{};
    combat::WeaponController* weapons = weaponController.Get();
    combat::Weapon* weapon = weapons != nullptr ? weapons->CurrentWeapon() : nullptr;
    auto* ranged = dynamic_cast<combat::RangedWeapon*>(weapon);
    if (ranged != nullptr) attackState.RangedWeaponType = ranged->RangedWeaponType;
    if (!attack) return attackState;
    if (ranged != nullptr) {
        // Aiming does not depend on being able to fire: the stance holds in any ranged state,
        // while CanAttack needs Shoot.
        attackState.Aim = true;
        attackState.RangedAttackState = ranged->GetRangedAttackState();
        attackState.CanAttack = attackState.RangedAttackState == combat::RangedAttackState::Shoot;
    } else if (auto* melee = dynamic_cast<combat::MeleeWeapon*>(weapon)) {
        attackState.MeleeWeaponType = melee->MeleeType;
        // During the cooldown the fighting stance is kept, but CanAttack stays false and the
        // weapon is not asked for its next attack.
        if (melee->IsOnCooldown()) {
            attackState.MeleeAttackState = combat::MeleeAttackState::Idle;
            attackState.Aim = true;
        } else {
            attackState.MeleeAttackState = melee->GetMeleeAttackState();
            if (attackState.MeleeAttackState != combat::MeleeAttackState::None &&
                attackState.MeleeAttackState != combat::MeleeAttackState::Idle) {
                attackState.Aim = true;
                attackState.CanAttack = true;
            }
        }
    }
    return attackState;
}

}  // namespace game::player
