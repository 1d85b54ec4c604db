/*
 * Carries a kick from finding a target to pushing it. Trigger callbacks pick the target, the fixed
 * step refreshes the ground and distance flags and runs the cooldown down, and the frame step
 * combines them to show the button and accept a press. A press raises the shared kick flag and
 * schedules Kick by name, which picks a branch by the components the target carries. Each branch
 * of the strike must lower the flag before it ends, either itself or through Push.
 */
#include "combat/heroes/super_kick.h"

#include "camera_controls/input/controls.h"
#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/npc/base_controller_npc.h"
#include "city/npc/base_npc.h"
#include "city/npc/body_part_damage_reciever.h"
#include "city/npc/humanoid_status_npc.h"
#include "city/npc/ragdoll_damage_reciever.h"
#include "city/npc/ragdoll_status.h"
#include "city/npc/ragdoll_wake_uper.h"
#include "core/audio/point_sound_manager.h"
#include "core/world/pseudo_dynamic_object.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/time/time.h"
#include "frontend/transformer/transformer.h"
#include "player/body/human.h"
#include "player/body/player.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/movement/animation_controller.h"
#include "vehicles/drivers/dummy_driver.h"
#include "vehicles/models/drivable_car.h"
#include "vehicles/models/drivable_motorcycle.h"

namespace game::combat {

namespace {

// Kept outside the component so that the static accessors work without a SuperKick at hand; all
// kick objects share this one flag.
struct KickState {
    bool isInKickState = false;
};

using core::TypeOfSound;

}  // namespace

// Registers the name that KickProcessing passes to Invoke; the two strings must match or the
// delayed strike would not be found.
SuperKick::SuperKick(engine::GameObject& owner) : Behaviour(owner) {
    SetMethod("Kick", [this] { Kick(); });
}

bool SuperKick::isInKickState() {
    return engine::Instance<KickState>::Require().isInKickState;
}

void SuperKick::SetInKickState(bool value) {
    engine::Instance<KickState>::Require().isInKickState = value;
}

void SuperKick::Start() {
    animationController.Reset(GetGameObject().GetComponentInParent<player::AnimationController>(true));
    // Without the manager the player stays empty, and KickConditions then refuses each kick.
    if (player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance())
        player.Reset(interactions->Player());
}

bool SuperKick::KickConditions() const {
    if (!isAbleToKick || !isGrounded || !isEnoughStamina || !isEnoughClose) return false;
    const player::Player* body = player.Get();
    if (body == nullptr || body->MoveToCar || !body->IsActiveAndEnabled()) return false;
    // Zero still counts as cooling down, so a new component can kick only after its first fixed
    // step has taken the timer below 0.
    if (kickTimer >= 0) return false;
    // A robot hero needs its Transformer part to kick at all; an ordinary hero skips this test.
    if (body->IsTransformer) {
        const frontend::Transformer* robot = body->Transformer.Get();
        if (robot == nullptr || robot->transforming) return false;
    }
    return true;
}

void SuperKick::Reset() {
    isAbleToKick = false;
    SetInKickState(false);
    if (engine::GameObject* button = SuperKickButton.Get()) button->SetActive(false);
}

// The button and the press are judged by the stamina flag of the previous frame; the last call
// refreshes it for the next one.
void SuperKick::Update() {
    EnableButton();
    KickProcessing();
    StaminaProcessing(false);
}

void SuperKick::FixedUpdate() {
    GroundCheck();
    DistanceCheck();
    kickTimer -= engine::Time::FixedDeltaTime();
}

void SuperKick::EnableButton() {
    engine::GameObject* button = SuperKickButton.Get();
    if (button == nullptr) return;
    const bool show = KickConditions();
    // Switches the object only on a change, not each frame.
    if (button->ActiveSelf() != show) button->SetActive(show);
}

void SuperKick::KickProcessing() {
    // The conditions are tested again here because the input axis is read independently of whether
    // the button is showing.
    if (!camera_controls::Controls::GetButtonDown(SuperKickAxisName) || !KickConditions()) return;
    // Counted down in FixedUpdate. With a 0.02 s step, about 150 steps bring it to 0, and the next
    // kick is possible once it is negative.
    kickTimer = 3;
    SetInKickState(true);
    StartAnim();
    // The strike waits for the animation to reach its hit. The target is looked up again at that
    // point, as it may have moved or gone.
    Invoke("Kick", TimeOffsetForAnimation);
    StaminaProcessing(true);
}

void SuperKick::StartAnim() {
    player::AnimationController* controller = animationController.Get();
    if (engine::Animator* animator = controller != nullptr ? controller->MainAnimator.Get() : nullptr)
        animator->SetTrigger("DoAbility");
}

// Refreshes isEnoughStamina, and also takes the cost when spendStamina is true. The limit is
// inclusive: with a cost of 50, a stamina of 50 is enough and 49.9 is not.
void SuperKick::StaminaProcessing(bool spendStamina) {
    player::Player* body = player.Get();
    if (body == nullptr) {
        isEnoughStamina = false;
        return;
    }
    player::CharacterStat& stamina = body->stats.stamina;
    if (stamina.Current >= static_cast<float>(staminaForKick)) {
        isEnoughStamina = true;
        if (spendStamina) stamina.SetAmount(-static_cast<float>(staminaForKick));
    } else {
        isEnoughStamina = false;
    }
}

// Both parts must be present: a missing controller or player counts as not grounded, and so does
// swimming.
void SuperKick::GroundCheck() {
    const player::AnimationController* controller = animationController.Get();
    const player::Player* body = player.Get();
    isGrounded = controller != nullptr && controller->AnimOnGround && body != nullptr && !body->IsSwimming;
}

void SuperKick::DistanceCheck() {
    engine::GameObject* target = lastTarget.Get();
    const player::Player* body = player.Get();
    if (target == nullptr || body == nullptr) return;
    distance = glm::length(target->GetTransform().Position() - body->GetTransform().Position());
    isEnoughClose = distance <= MaxKickDistance;
    // Dropping the target and isAbleToKick together lets OnTriggerStay pick a new one. At the
    // limit of 5, a target at 5.0 is kept and one at 5.1 is dropped.
    if (!isEnoughClose) {
        lastTarget.Reset();
        isAbleToKick = false;
    }
}

void SuperKick::OnTriggerStay(engine::Collider& other) {
    // The first object found stays the target while this flag is up, so others in the volume
    // cannot replace it.
    if (isAbleToKick) return;
    engine::GameObject& object = other.GetGameObject();
    lastTarget.Reset(&object);
    hitPosition = object.GetTransform().Position();
    isAbleToKick = true;
}

void SuperKick::OnTriggerExit(engine::Collider& other) {
    // Other colliders leaving the volume do not affect the current target.
    if (&other.GetGameObject() != lastTarget.Get()) return;
    // lastTarget itself is kept, so a strike already scheduled can still find the object.
    isAbleToKick = false;
    SetInKickState(false);
}

void SuperKick::PlaySound(int typeOfSound) const {
    if (core::PointSoundManager* sounds = core::PointSoundManager::Instance())
        sounds->PlaySoundAtPoint(GetTransform().Position(), static_cast<TypeOfSound>(typeOfSound));
}

void SuperKick::Kick() {
    engine::GameObject* target = lastTarget.Get();
    if (target == nullptr) {
        SetInKickState(false);
        return;
    }
    // Taken afresh, since the target may have moved during the delay after the press.
    hitPosition = target->GetTransform().Position();
    player::Player* body = player.Get();
    const engine::Vector3 forward = body != nullptr ? body->GetTransform().Forward() : GetTransform().Forward();

    // The ability is noted before the damage is dealt below, and only when this kick would be
    // fatal.
    if (auto* entity = target->GetComponent<player::HitEntity>(); entity != nullptr && entity->DeadByDamage(kickDamage))
        entity->KilledByAbility = items_shop::WeaponNameList::SuperKick;

    if (auto* human = target->GetComponent<player::Human>()) {
        currentMultipler = multipliers.human;
        // Must be asked before OnHit deals the damage; a person whom the kick kills gets a ragdoll
        // that may not wake up.
        const bool canWakeUp = !human->DeadByDamage(kickDamage);
        engine::GameObject* ragdoll = nullptr;
        human->ReplaceOnRagdoll(canWakeUp, ragdoll, false);
        engine::Rigidbody* thrown = ragdoll != nullptr ? ragdoll->GetComponentInChildren<engine::Rigidbody>() : nullptr;
        human->OnHit(player::DamageType::MeleeHit, body, kickDamage, hitPosition, forward, 0);
        // A body without a ragdoll is not thrown; the kick still ends.
        if (thrown != nullptr)
            Push(*thrown, currentMultipler);
        else
            SetInKickState(false);
        PlaySound(static_cast<int>(TypeOfSound::KickHumen));
        return;
    }

    if (auto* part = target->GetComponent<city::BodyPartDamageReciever>()) {
        // A body part that reroutes to something other than a humanoid falls through to the prop
        // and rigidbody cases.
        if (auto* status = dynamic_cast<city::HumanoidStatusNPC*>(part->RerouteEntity.Get())) {
            if (city::BaseNPC* npc = status->BaseNPC.Get()) {
                city::BaseControllerNPC* controller = nullptr;
                // The smart controller is needed so the NPC can take the kicker as its target; if
                // the change yields another kind, this step is skipped.
                npc->ChangeController(city::NPCControllerType::Smart, controller);
                auto* smart = dynamic_cast<city::SmartHumanoidController*>(controller);
                if (smart != nullptr) {
                    smart->AddTarget(body, false);
                    smart->InitBackToDummyLogic();
                }
            }
            if (status->DeadByDamage(kickDamage)) status->KilledByAbility = items_shop::WeaponNameList::Ability;
            if (status->Ragdollable) {
                engine::GameObject* ragdoll = nullptr;
                // Passes the health that will be left, because OnHit comes later: at 150 health
                // and 100 damage it is 50.
                status->ReplaceOnRagdoll(status->Health.Current - kickDamage, ragdoll);
                engine::Transform* hips = status->GetRagdollHips();
                // The push goes to the hips of the ragdoll, not to the limb that was struck. An
                // NPC that is not Ragdollable takes the damage without being thrown.
                if (auto* thrown = hips != nullptr ? hips->GetGameObject().GetComponent<engine::Rigidbody>() : nullptr)
                    Push(*thrown, multipliers.human);
            }
            status->OnHit(player::DamageType::MeleeHit, body, kickDamage, hitPosition, forward, 0);
            PlaySound(static_cast<int>(TypeOfSound::KickHumen));
            // Needed for the paths above that never reach Push.
            SetInKickState(false);
            return;
        }
    }

    // A prop stands as a kinematic body of its own until it is knocked loose, so it is a prop
    // before it is a body: pushed as a body it would never come loose.
    auto* prop = target->GetComponent<core::PseudoDynamicObject>();
    if (prop == nullptr) {
        // The target's own body is preferred; a parent's body is used for colliders that are parts
        // of something larger, such as a vehicle.
        if (auto* own = target->GetComponent<engine::Rigidbody>()) {
            KickBody(*target, *own);
            return;
        }
        if (auto* parent = target->GetComponentInParent<engine::Rigidbody>()) {
            KickParentBody(*parent);
            return;
        }
        SetInKickState(false);
        return;
    }
    // Comes loose with zero vectors, so its motion comes from the Push below; the controlled body
    // is fetched only after this call.
    prop->ReplaceOnDynamic(engine::Vector3{0}, engine::Vector3{0});
    PlaySound(static_cast<int>(TypeOfSound::KickObj));
    if (engine::Rigidbody* loose = prop->PhysicsBody.ControlledBody())
        Push(*loose, multipliers.PDO);
    else
        SetInKickState(false);
}

void SuperKick::KickBody(engine::GameObject& target, engine::Rigidbody& body) {
    // A part with this component takes a fixed 1000 damage instead of kickDamage and is not
    // pushed.
    if (auto* part = target.GetComponent<city::RagdollDamageReciever>()) {
        city::RagdollStatus* status = part->RdStatus.Get();
        city::RagdollWakeUper* wakeUp = status != nullptr ? status->wakeUper.Get() : nullptr;
        if (wakeUp != nullptr && wakeUp->CurrentState != city::RagdollState::Ragdolled)
            wakeUp->SetRagdollWakeUpStatus(false);
        const player::Player* kicker = player.Get();
        part->OnHit(player::DamageType::MeleeHit, player.Get(), 1000, hitPosition,
                    kicker != nullptr ? kicker->GetTransform().Forward() : GetTransform().Forward(), 0);
        PlaySound(static_cast<int>(TypeOfSound::KickHumen));
        SetInKickState(false);
        return;
    }
    engine::Rigidbody* pushed = &body;
    // Looks up the hierarchy for a body named exactly "hips" to push instead of the struck limb.
    // If none is found, the struck body itself is pushed, without the person sound.
    for (engine::Rigidbody* candidate : target.GetComponentsInParent<engine::Rigidbody>(true)) {
        if (candidate->GetGameObject().Name() != "hips") continue;
        if (auto* wakeUp = candidate->GetGameObject().GetComponentInChildren<city::RagdollWakeUper>(true))
            wakeUp->DeInitRagdoll(true, true, false);
        PlaySound(static_cast<int>(TypeOfSound::KickHumen));
        pushed = candidate;
        break;
    }
    Push(*pushed, multipliers.ragdoll);
}

void SuperKick::KickParentBody(engine::Rigidbody& body) {
    engine::GameObject& owner = body.GetGameObject();
    if (auto* vehicle = owner.GetComponent<vehicles::DrivableVehicle>()) {
        if (auto* car = dynamic_cast<vehicles::DrivableCar*>(vehicle)) {
            // Releases the brakes so that the wheels do not hold the car against the push.
            for (const auto& wheel : car->wheels)
                if (engine::WheelCollider* w = wheel.Get()) w->SetBrakeTorque(0);
        }
        PlaySound(static_cast<int>(TypeOfSound::KickCar));
        currentMultipler = multipliers.car;
    }
    if (auto* motorcycle = owner.GetComponent<vehicles::DrivableMotorcycle>()) {
        if (vehicles::DummyDriver* rider = motorcycle->DummyDriver.Get()) {
            // Constraints are cleared before the rider drops, leaving the frame free to move and
            // tip on every axis.
            if (engine::Rigidbody* frame = motorcycle->MainRigidbody()) frame->SetConstraints(0);
            rider->DropRagdoll(player.Get(), motorcycle->GetTransform().Up(), false, false, 0);
        }
        // Set after the vehicle case, so for an object matching both the motorcycle multiplier
        // wins.
        currentMultipler = multipliers.motorcycle;
    }
    // Played once more for a vehicle; a body that is no vehicle keeps the last kick's multiplier.
    PlaySound(static_cast<int>(TypeOfSound::KickCar));
    Push(body, currentMultipler);
}

void SuperKick::Push(engine::Rigidbody& r, float multiplier) {
    const engine::Transform& volume = GetTransform();
    // Scaling by the mass cancels it out of the resulting acceleration, so light and heavy bodies
    // react alike. At mass 2 and multiplier 1, the defaults give 1400 forward and 500 up.
    const float mass = IgnoreMass ? r.Mass() : 1.0f;
    const engine::Vector3 force =
        (volume.Forward() * HorizontalPushForce + volume.Up() * VerticalPushForce) * mass * multiplier;
    // Applied one unit above the kick volume rather than at the body's centre, so the push can
    // also turn the body.
    r.AddForceAtPosition(force, volume.Position() + engine::Vector3{0, 1, 0});
    r.AddTorque(-volume.Up());
    // The normal end of a kick; callers that skip Push have to lower the flag themselves.
    SetInKickState(false);
}

}  // namespace game::combat
