/*
 * Carries a skill from the button press to its end and supplies the blows and camera moves that
 * skills share. Update polls the button; ProcessPress spends a free use or asks for a rewarded ad,
 * then calls StartSkill. StartSkillBase sets the cooldown and two timers, one for TriggerSkill,
 * where a subclass deals its blows, and one for TriggerEndSkill. Initialize has to run first,
 * since without a player and controller no press gets through. The overlap buffer and
 * currentMultipler are shared between blows, so the order of calls matters.
 */
#include "combat/skills/player_character_skill.h"

#include <algorithm>
#include <span>

#include "ads/mediation/rewarded_ad_gate.h"
#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/input/controls.h"
#include "combat/skills/player_skill_controller.h"
#include "combat/skills/skill_fx.h"
#include "core/audio/audio_manager.h"
#include "core/audio/point_sound_manager.h"
#include "core/world/pseudo_dynamic_object.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "player/body/human.h"
#include "player/body/player.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/movement/animation_controller.h"
#include "services/analytics/fir_helper.h"
#include "services/sdk/sdk_manager.h"
#include "vehicles/drivers/dummy_driver.h"
#include "vehicles/models/drivable_car.h"
#include "vehicles/models/drivable_motorcycle.h"

namespace game::combat {

namespace {

// Room for a usual crowd; a bigger one widens the buffer once and keeps it.
constexpr size_t kOverlapCapacity = 64;

void PlayAt(engine::Vector3 position, core::TypeOfSound type) {
    if (core::PointSoundManager* sounds = core::PointSoundManager::Instance()) sounds->PlaySoundAtPoint(position, type);
}

}  // namespace

PlayerCharacterSkill::PlayerCharacterSkill(engine::GameObject& owner) : Behaviour(owner) {
    // The buffer must never be empty: OverlapArea grows it by doubling, and twice zero would loop
    // forever.
    overlapBuffer_.resize(kOverlapCapacity);
    hitTarget.reserve(16);
    // Delayed by name, as the skill's timers call them.
    SetMethod("TriggerSkill", [this] { TriggerSkill(); });
    // Both names must match the strings that StartSkillBase passes to Invoke.
    SetMethod("TriggerEndSkill", [this] { TriggerEndSkill(); });
}

// ---- Life cycle ----

bool PlayerCharacterSkill::isOnSkill() const {
    // The flag lives in the controller, so skills that share a controller block one another while
    // one of them runs.
    const PlayerSkillController* controller = skillController.Get();
    return controller != nullptr && controller->IsOnSkill();
}

void PlayerCharacterSkill::SetIsOnSkill(bool value) {
    PlayerSkillController* controller = skillController.Get();
    if (controller == nullptr) return;
    controller->SetIsOnSkill(value);
    controller->SetRayCastTarget(!value);
}

// Stamina equal to the cost is enough: 30 passes against a requireStamina of 30.
bool PlayerCharacterSkill::IsEnoughStamina() const {
    const player::Player* body = player.Get();
    return isStaminaSkill && body != nullptr && body->stats.stamina.Current >= requireStamina;
}

bool PlayerCharacterSkill::CanUseSkill() {
    if (isOnSkill()) return false;
    if (!isGrounded) return false;
    if (!IsEnoughStamina()) return false;
    const player::Player* body = player.Get();
    if (body == nullptr || body->MoveToCar) return false;
    if (!body->IsActiveAndEnabled()) return false;
    // FixedUpdate lets the cooldown run below zero, so zero or less means ready.
    if (cooldown > 0) return false;
    const player::AnimationController* controller = animationController.Get();
    const engine::Animator* animator = controller != nullptr ? controller->MainAnimator.Get() : nullptr;
    if (animator == nullptr) return false;
    // The base layer must be in its "Grounded" state, so a press during another animation is
    // dropped, not queued.
    return animator->GetCurrentAnimatorStateInfo(0).IsName("Grounded") && !body->Immortal;
}

// Without an interactions manager the player and animation references end up null, and CanUseSkill
// then refuses every press.
void PlayerCharacterSkill::Initialize(PlayerSkillController& controller) {
    player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    player.Reset(interactions != nullptr ? interactions->Player() : nullptr);
    player::Player* body = player.Get();
    animationController.Reset(body != nullptr ? body->GetGameObject().GetComponent<player::AnimationController>()
                                              : nullptr);
    skillController.Reset(&controller);
}

void PlayerCharacterSkill::ResetSkill() {
    if (engine::GameObject* button = TriggerSkillButton.Get()) button->SetActive(false);
}

void PlayerCharacterSkill::Update() {
    SkillProcessing();
}

void PlayerCharacterSkill::FixedUpdate() {
    GroundCheck();
    // Counts down in physics steps without a floor. StartSkillBase assigns the cooldown instead of
    // adding to it, so a long idle time earns no credit.
    cooldown -= engine::Time::FixedDeltaTime();
}

void PlayerCharacterSkill::GroundCheck() {
    const player::AnimationController* controller = animationController.Get();
    const player::Player* body = player.Get();
    // Computed once per physics step and read by CanUseSkill from Update, so the answer can be
    // slightly older than the press.
    isGrounded = controller != nullptr && controller->AnimOnGround && body != nullptr && !body->IsSwimming &&
                 !controller->ropeIsActive && !controller->IsWallClimbing();
}

void PlayerCharacterSkill::SkillProcessing() {
    // Null event names mean that neither the free use nor the one earned by an ad is logged.
    ProcessPress(nullptr, nullptr);
}

void PlayerCharacterSkill::ProcessPress(const char* freeEvent, const char* adEvent) {
    if (!camera_controls::Controls::GetButtonDown(SkillAxisName) || !CanUseSkill()) return;
    PlayerSkillController* controller = skillController.Get();
    if (controller == nullptr) return;
    // Either the free flag or one remaining use is enough, and both cases go through
    // ReduceFreeSkills.
    if (controller->FreeToUse() || controller->RemainFreeSkillsCount() >= 1) {
        controller->ReduceFreeSkills(1);
        if (freeEvent != nullptr) services::FIRhelper::logEvent(freeEvent);
        StartSkill();
        return;
    }
    // Without a services manager there is no popup to show and nothing to hold the request.
    if (services::SDKManager* sdk = services::SDKManager::Instance(); sdk != nullptr && !sdk->checkConnection("", ""))
        return;
    // The ad's callback may run after this skill is gone, so it captures a checked reference and
    // not a bare this.
    engine::Ref<PlayerCharacterSkill> self(this);
    // Copied into a string so that the callback does not depend on the caller's pointer.
    const std::string adEventName = adEvent != nullptr ? adEvent : "";
    ads::RewardedAdGate::Request(99, "use_" + SkillAxisName, [self, adEventName] {
        if (!self) return;
        // The callback marks the controller free to use and starts the skill itself, so the player
        // need not press again.
        if (PlayerSkillController* owner = self->skillController.Get()) owner->SetIsFreeToUse(true);
        if (!adEventName.empty()) services::FIRhelper::logEvent(adEventName);
        self->StartSkill();
    });
}

// An override replaces this call, so it must call StartSkillBase itself; otherwise there is no
// cooldown, no animation, and neither timer is set.
void PlayerCharacterSkill::StartSkill() {
    StartSkillBase();
}

void PlayerCharacterSkill::StartSkillBase() {
    cooldown = cooldownConfigure;
    SetIsOnSkill(true);
    if (player::Player* body = player.Get()) body->stats.stamina.SetAmount(-requireStamina);
    StartAnim();
    Invoke("TriggerSkill", timeOffsetForAnimation);
    // A wait of zero or less falls back to the clip: with 0 and a clip of 2.4 s the skill ends at
    // 2.4 s. This timer is independent of the routines that TriggerSkill starts, so a longer
    // attack needs a longer wait if the skill is to count as running until its last blow.
    Invoke("TriggerEndSkill", waitTimeForCallTriggerEnd > 0 ? waitTimeForCallTriggerEnd : skillAnimation.length);
    if (core::AudioManager* audio = core::AudioManager::Instance()) audio->PlayOneShot(audioClipName, 1);
    services::FIRhelper::logEvent(ClickEvent());
}

const std::string& PlayerCharacterSkill::ClickEvent() {
    // Built on first use and kept, because SkillName is virtual and a call from the base
    // constructor would not reach the subclass. LadyWolfSkillOne gives
    // "click_skill_LadyWolfSkillOne".
    if (clickEvent_.empty()) clickEvent_ = std::string("click_skill_") + SkillName();
    return clickEvent_;
}

void PlayerCharacterSkill::StartAnim() {
    player::AnimationController* controller = animationController.Get();
    engine::Animator* animator = controller != nullptr ? controller->MainAnimator.Get() : nullptr;
    if (animator == nullptr) return;
    animator->SetTrigger("DoAbility");
    // SkillAxisName serves both as the input button and as the animator trigger, so the two must
    // be renamed together.
    animator->SetTrigger(SkillAxisName);
    animator->SetBool("IsOnSkill", true);
}

void PlayerCharacterSkill::TriggerEndSkill() {
    player::AnimationController* controller = animationController.Get();
    if (engine::Animator* animator = controller != nullptr ? controller->MainAnimator.Get() : nullptr)
        animator->SetBool("IsOnSkill", false);
    // Runs even when the animator is gone; otherwise the controller would keep blocking further
    // skills.
    SetIsOnSkill(false);
}

// ---- Camera ----

engine::Transform* PlayerCharacterSkill::MainCameraTransform() {
    camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance();
    engine::Camera* main = cameras != nullptr ? cameras->MainCamera.Get() : nullptr;
    // Null when there is no manager or no main camera; IE_CamView then leaves the camera alone.
    return main != nullptr ? &main->GetTransform() : nullptr;
}

void PlayerCharacterSkill::ShakeCamera(engine::Transform& cam, float seconds) {
    // Only the rotation shakes, so this can overlap a Move on the same camera.
    engine::Tweens::ShakeRotation(cam, seconds, 3.0f, 10, 90, true);
}

// The view is taken by value: the routine outlives the caller's local variable, and its own copy
// survives each suspension.
engine::Routine PlayerCharacterSkill::IE_CamView(CamView view) {
    camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance();
    if (cameras != nullptr) cameras->SetCamSkill(view.pause);
    engine::Transform* cam = camTf.Get();
    if (cam == nullptr) co_return;
    // Saved before any tween starts, since the return steps move back to this place.
    const engine::Vector3 start = cam->Position();
    if (view.move) {
        const engine::GameObject* target = cameras != nullptr ? cameras->CameraTarget.Get() : nullptr;
        // With the camera at (0, 2, -5) and the target at (0, 1, 0), away becomes (0, 3, -10).
        // With no target, around equals start and the camera only rises by 1 m.
        const engine::Vector3 around = target != nullptr ? target->GetTransform().Position() : start;
        // Back off horizontally by the camera's own distance from the target and rise 1 m.
        const engine::Vector3 away{2 * start.x - around.x, start.y + 1, 2 * start.z - around.z};
        engine::Tweens::Move(*cam, away, view.awayTime).SetDelay(view.awayDelay);
    }
    // Counted from the launch of the move, not from its end, so a firstWait shorter than the delay
    // plus awayTime lets the closing steps begin while the camera is still backing off.
    co_await engine::WaitForSeconds{view.firstWait};
    for (int i = 0; i < view.closingCount; ++i) {
        const CamStep step = view.closing[static_cast<size_t>(i)];
        // The camera may have been destroyed during a wait, so it is looked up again for each step
        // and the routine ends if it is gone.
        cam = camTf.Get();
        if (cam == nullptr) co_return;
        // Only Wait suspends the routine. The other kinds start their tweens and go straight on,
        // so a shake followed by a return overlaps it unless a Wait stands between them.
        switch (step.kind) {
            case CamStep::Kind::Wait:
                co_await engine::WaitForSeconds{step.seconds};
                break;
            case CamStep::Kind::Shake:
                ShakeCamera(*cam, step.seconds);
                break;
            case CamStep::Kind::ShakeAndReturn:
                ShakeCamera(*cam, step.seconds);
                engine::Tweens::Move(*cam, start, step.returnTime).SetDelay(step.returnDelay);
                break;
            case CamStep::Kind::Return:
                engine::Tweens::Move(*cam, start, step.returnTime).SetDelay(step.returnDelay);
                break;
        }
    }
}

// ---- Shared blows ----

bool PlayerCharacterSkill::IsPlayer(const player::HitEntity* entity) const {
    // A null entity is not the player, so callers still need their own null check before striking.
    return entity != nullptr && entity == player.Get();
}

void PlayerCharacterSkill::CollectArea(engine::Vector3 point, float radius, int32_t mask,
                                       std::vector<engine::Ref<engine::Collider>>& out) {
    out.clear();
    const int found = OverlapArea(point, radius, mask);
    // The raw pointers become references in the caller's list, which can then be kept across waits
    // while other blows overwrite the buffer. ApplyImpact skips those that have since become null.
    for (int i = 0; i < found; ++i) out.emplace_back(overlapBuffer_[static_cast<size_t>(i)]);
}

int PlayerCharacterSkill::OverlapArea(engine::Vector3 point, float radius, int32_t mask) {
    // With 64 slots and 100 colliders the first query fills the buffer, it grows to 128, and the
    // second query returns 100. Exactly 64 also causes a repeat, since a full list looks the same
    // as a cut one.
    for (;;) {
        const int found = engine::Physics::OverlapSphereNonAlloc(point, radius, std::span(overlapBuffer_), mask);
        // A full buffer may have cut the list short: every collider in the area takes the blow.
        if (static_cast<size_t>(found) < overlapBuffer_.size()) return found;
        overlapBuffer_.resize(overlapBuffer_.size() * 2);
    }
}

void PlayerCharacterSkill::StandardHit(player::HitEntity& victim, float amount) {
    const player::Player* body = player.Get();
    // The blow points where the player faces, or where the skill's own object faces if there is no
    // player.
    const engine::Vector3 forward = body != nullptr ? body->GetTransform().Forward() : GetTransform().Forward();
    victim.OnHit(player::DamageType::Skill, player.Get(), amount, hitPosition, forward, 0);
}

void PlayerCharacterSkill::Push(engine::Rigidbody& r, float multiplier) {
    const engine::Transform& t = GetTransform();
    engine::Vector3 force = t.Forward() * horizontalPushForce + t.Up() * verticalPushForce;
    // ignoreMass multiplies the force by the mass, so light and heavy bodies gain the same
    // acceleration. With a forward force of 10, an upward force of 5, mass 2 and multiplier 3, the
    // push is 60 forward and 30 up.
    force *= ignoreMass ? r.Mass() : 1.0f;
    force *= multiplier;
    // The force acts 1 m above the skill and not at the body's centre, so it can turn the body as
    // well as move it.
    r.AddForceAtPosition(force, t.Position() + engine::Vector3{0, 1, 0}, engine::ForceMode::Force);
    r.AddTorque(-t.Up(), engine::ForceMode::Force);
}

bool PlayerCharacterSkill::KnockDownHuman(engine::GameObject& object) {
    auto* human = object.GetComponent<player::Human>();
    if (human == nullptr) return false;
    // Stays set after the call, so a later victim without a multiplier of its own inherits this
    // one.
    currentMultipler = forceMultipliers.human;
    engine::GameObject* ragdoll = nullptr;
    human->ReplaceOnRagdoll(!human->DeadByDamage(damage), ragdoll, false);
    // With no ragdoll, or none that has a rigid body, the push is left out, but the sound still
    // plays and the object still counts as handled.
    if (engine::Rigidbody* thrown = ragdoll != nullptr ? ragdoll->GetComponentInChildren<engine::Rigidbody>() : nullptr)
        Push(*thrown, currentMultipler);
    PlayAt(GetTransform().Position(), core::TypeOfSound::KickHumen);
    return true;
}

// Tries a human, then a prop, then whatever rigid body the object belongs to, and stops at the
// first match. Returns false only for a collider that is none of these, such as one with no body
// above it.
bool PlayerCharacterSkill::KnockAbout(engine::Collider& collider) {
    engine::GameObject& object = collider.GetGameObject();
    if (KnockDownHuman(object)) return true;
    engine::Rigidbody* body = object.GetComponentInParent<engine::Rigidbody>();
    if (auto* prop = object.GetComponent<core::PseudoDynamicObject>()) {
        prop->ReplaceOnDynamic(engine::Vector3{0}, engine::Vector3{0});
        PlayAt(GetTransform().Position(), core::TypeOfSound::KickObj);
        if (engine::Rigidbody* loose = prop->PhysicsBody.ControlledBody()) Push(*loose, forceMultipliers.PDO);
        return true;
    }
    if (body == nullptr) return false;
    engine::GameObject& owner = body->GetGameObject();
    auto* vehicle = owner.GetComponent<vehicles::DrivableVehicle>();
    auto* motorcycle = owner.GetComponent<vehicles::DrivableMotorcycle>();
    if (vehicle != nullptr) {
        if (auto* car = dynamic_cast<vehicles::DrivableCar*>(vehicle)) {
            // Brakes are released first, or they would hold the wheels against the push.
            for (const auto& wheel : car->wheels)
                if (engine::WheelCollider* w = wheel.Get()) w->SetBrakeTorque(0);
        }
        PlayAt(GetTransform().Position(), core::TypeOfSound::KickCar);
        currentMultipler = forceMultipliers.car;
    }
    // Comes after the vehicle case on purpose: an owner that has both components must end up with
    // the motorcycle's multiplier, not the car's.
    if (motorcycle != nullptr) {
        if (vehicles::DummyDriver* rider = vehicle != nullptr ? vehicle->DummyDriver.Get() : nullptr) {
            // Clearing the constraints leaves the frame free to tip over once its rider is thrown
            // off.
            if (engine::Rigidbody* frame = motorcycle->MainRigidbody()) frame->SetConstraints(0);
            rider->DropRagdoll(player.Get(), motorcycle->GetTransform().Up(), false, false, 0);
        }
        currentMultipler = forceMultipliers.motorcycle;
    }
    PlayAt(GetTransform().Position(), core::TypeOfSound::KickCar);
    // A lone body takes whatever multiplier the last victim left (0 before any).
    Push(*body, currentMultipler);
    return true;
}

// Applies the full damage and then the push to each collider in the list. Objects without a
// HitEntity take no damage but are still knocked about, and the player is left out of both.
void PlayerCharacterSkill::ApplyImpact(const std::vector<engine::Ref<engine::Collider>>& colliders) {
    for (const engine::Ref<engine::Collider>& ref : colliders) {
        engine::Collider* collider = ref.Get();
        if (collider == nullptr) continue;
        auto* entity = collider->GetGameObject().GetComponent<player::HitEntity>();
        if (IsPlayer(entity)) continue;
        if (entity != nullptr) StandardHit(*entity, damage);
        KnockAbout(*collider);
    }
}

void PlayerCharacterSkill::ApplyContactImpact(engine::Collider& other, ContactVariant variant) {
    engine::GameObject& object = other.GetGameObject();
    auto* entity = object.GetComponent<player::HitEntity>();
    // The trigger rides on the hero's own body: the hero is never its own victim.
    if (IsPlayer(entity)) return;
    // Each object is struck once, however often the contact repeats; it can be struck again only
    // after hitTarget has been emptied.
    const bool struck = std::any_of(hitTarget.begin(), hitTarget.end(),
                                    [&](const engine::Ref<engine::GameObject>& g) { return g.Get() == &object; });
    if (struck) return;
    hitTarget.emplace_back(&object);
    // Only a deadly blow goes through StandardHit here. KilledByAbility is set before it, so that
    // the cause is already in place when the hit lands.
    if (entity != nullptr && entity->DeadByDamage(damage)) {
        entity->KilledByAbility = items_shop::WeaponNameList::Skill;
        StandardHit(*entity, damage);
    }
    // The result is ignored: unlike KnockAbout, this goes on to try the rigid body and the prop on
    // the same object.
    KnockDownHuman(object);
    if (engine::Rigidbody* body = object.GetComponentInParent<engine::Rigidbody>()) {
        engine::GameObject& owner = body->GetGameObject();
        auto* vehicle = owner.GetComponent<vehicles::DrivableVehicle>();
        auto* motorcycle = owner.GetComponent<vehicles::DrivableMotorcycle>();
        if (vehicle != nullptr) {
            if (auto* car = dynamic_cast<vehicles::DrivableCar*>(vehicle)) {
                for (const auto& wheel : car->wheels)
                    if (engine::WheelCollider* w = wheel.Get()) w->SetBrakeTorque(0);
            }
            PlayAt(GetTransform().Position(), core::TypeOfSound::KickCar);
            currentMultipler = forceMultipliers.car;
        }
        if (motorcycle != nullptr) {
            if (vehicles::DummyDriver* rider = vehicle != nullptr ? vehicle->DummyDriver.Get() : nullptr) {
                if (engine::Rigidbody* frame = motorcycle->MainRigidbody()) frame->SetConstraints(0);
                rider->DropRagdoll(player.Get(), motorcycle->GetTransform().Up(), false, false, 0);
            }
            currentMultipler = forceMultipliers.motorcycle;
        }
        if (variant == ContactVariant::Beam) {
            // For a motorcycle currentMultipler already holds the same value, so both variants
            // push equally hard; Beam differs in leaving out the extra sound.
            Push(*body, motorcycle != nullptr ? forceMultipliers.motorcycle : currentMultipler);
        } else {
            PlayAt(GetTransform().Position(), core::TypeOfSound::KickCar);
            Push(*body, currentMultipler);
        }
    }
    if (auto* prop = object.GetComponent<core::PseudoDynamicObject>()) {
        prop->ReplaceOnDynamic(engine::Vector3{0}, engine::Vector3{0});
        PlayAt(GetTransform().Position(), core::TypeOfSound::KickObj);
        if (engine::Rigidbody* loose = prop->PhysicsBody.ControlledBody()) Push(*loose, forceMultipliers.PDO);
    }
}

// Strikes at once around the point with a share of the damage: 100 at a share of 0.25 gives 25. It
// neither pushes nor knocks anyone down, which is left to ApplyImpact.
void PlayerCharacterSkill::CheckDamageKick(engine::Transform& point, float radius, int32_t mask, const char* name,
                                           float angle, float offset, float share, bool keepRotation) {
    // The loop below reads overlapBuffer_ directly, without copying it, so no other query of this
    // skill may run in between.
    const int found = OverlapArea(point.Position(), radius, mask);
    const player::Player* body = player.Get();
    // The offset raises the effect alone; the query above used the bare point. A missing effect
    // does not stop the damage.
    if (engine::Transform* fx = SpawnSkillFx(name, point.Position() + engine::Vector3{0, 1, 0} * offset)) {
        // With keepRotation the effect stays as it was spawned and the angle is ignored.
        if (!keepRotation) {
            fx->SetLocalRotation(body != nullptr ? body->GetTransform().Rotation() : engine::Quaternion(1, 0, 0, 0));
            if (engine::Transform* tilt = fx->ChildCount() > 0 ? fx->GetChild(0) : nullptr)
                tilt->SetLocalRotation(engine::Euler(0, 0, angle));
        }
    }
    for (int i = 0; i < found; ++i) {
        engine::Collider* collider = overlapBuffer_[static_cast<size_t>(i)];
        auto* entity = collider != nullptr ? collider->GetGameObject().GetComponent<player::HitEntity>() : nullptr;
        if (entity != nullptr && !IsPlayer(entity)) StandardHit(*entity, damage * share);
    }
}

}  // namespace game::combat
