// The rope of the animation controller: the rope stage of Move, the shot through the rope aim,
// the pull flight to a wall, the yank of people, props and vehicles, the cool-downs and the
// rope buttons.
#include <algorithm>
#include <cmath>

#include "camera_controls/camera/camera_manager.h"
#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/npc/base_controller_npc.h"
#include "city/npc/base_npc.h"
#include "city/npc/humanoid_status_npc.h"
#include "city/npc/ragdoll_wake_uper.h"
#include "combat/weapons/weapon_controller.h"
#include "core/audio/point_sound_manager.h"
#include "core/world/pseudo_dynamic_object.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "player/body/human.h"
#include "player/body/player.h"
#include "player/movement/animation_controller.h"
#include "player/movement/rope.h"
#include "player/world/target_manager.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/drivers/dummy_driver.h"
#include "vehicles/models/drivable_car.h"
#include "vehicles/models/drivable_motorcycle.h"

namespace game::player {

namespace {
// Invoke and CancelInvoke find the delayed shot by this name, so both must use the same one.
constexpr const char* kShootRopeMethod = "ShootRope";
constexpr const char* kPlayerTag = "Player";
// Bounds the walk up the parents in Drag when no ancestor has the name looked for.
constexpr int kHipsSearchDepth = 20;
}  // namespace

// Pull strength over distance: 0 up to about 1 m, 0.96 at 2 m, the peak of 24 at 50 m, and falling
// again beyond that.
float AnimationController::ForceScale(float d) {
    // The curve turns negative past about 99 m, while targets are found to 500 m: a yank never
    // pushes away from the hero.
    return std::max(0.0f, d - 0.01f * d * d - 1);
}

// A unit vector from the body to the target, or zero when there is no body or the two points
// coincide. A force scaled by it then simply vanishes instead of becoming NaN.
engine::Vector3 AnimationController::TargetDirection() const {
    const engine::Rigidbody* body = rbody.Get();
    if (body == nullptr) return {0, 0, 0};
    const engine::Vector3 d = target.point - body->Position();
    return engine::Magnitude(d) < 1e-5f ? engine::Vector3(0) : engine::Normalize(d);
}

float AnimationController::TargetDistance() const {
    const engine::Rigidbody* body = rbody.Get();
    return body != nullptr ? engine::Distance(target.point, body->Position()) : 0.0f;
}

// A pooled object can still exist while inactive, so a live reference alone is not enough; the
// object must also be active in the scene.
bool AnimationController::RopeTargetGone() const {
    const engine::Collider* c = target.collider.Get();
    return c == nullptr || !c->GetGameObject().ActiveInHierarchy();
}

// Ends the stage and hides the line, but leaves the body's velocity and the cool-down alone.
// RopeFlyCancel adds the stop.
void AnimationController::ResetRopeStage() {
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    if (Rope* line = rope.Get()) line->Disable();
}

void AnimationController::RopeSound() {
    if (core::PointSoundManager* sounds = core::PointSoundManager::Instance()) {
        sounds->PlaySoundAtPoint(GetTransform().Position(), core::TypeOfSound::RopeShoot);
    }
}

// ---- The stage ----

void AnimationController::HandleRopeStage() {
    if (!_gliding) {
        if (engine::GameObject* model = CharacterModel.Get())
            model->GetTransform().SetLocalRotation(engine::Identity());
    }
    // ropeIsActive rules over ropeState: code that only clears the flag, like the wall case of
    // RopeFlyStart, gets its stage reset here on the next step.
    if (!ropeIsActive) ropeState = RopeShootState::Default;
    // RopeFlyStart sets flyCameraEnabled, and clearing it below makes the camera reset happen once
    // per flight. The reset comes first, so that the climb setting goes to the mode that is
    // current afterwards.
    if (flyCameraEnabled && (AnimOnGround || animState == AnimState::WallClimb)) {
        if (camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance()) {
            cameras->ResetCameraMode();
            if (hasWall) {
                if (camera_controls::CameraMode* mode = cameras->GetCurrentCameraMode())
                    mode->SetCameraConfigMode("WallClimb");
            }
        }
        flyCameraEnabled = false;
    }
    HideShowButtons();
    const float now = engine::Time::ScaledTime();
    // An early press is not consumed here: while input.shootRope stays set, it takes effect once
    // the cool-down has passed.
    const bool wanted = input.shootRope && now - cooldownStartTime > cooldownTime;
    if (wanted && !ropeIsActive) {
        ropeIsActive = true;
        if (animState == AnimState::WallClimb) {
            // Off the wall first; the shot follows once the cool-down is over.
            cooldownStartTime = now;
            // With the input cleared, the switch below takes the countdown branch in this step and
            // does not shoot from the wall.
            input.shootRope = false;
            JumpOffTheWall();
            // Drops a shot still waiting from an earlier jump, so two never run for one press.
            CancelInvoke(kShootRopeMethod);
            // The extra 0.05 s puts the delayed call past the cool-down that started just now;
            // ShootRope would refuse it at exactly cooldownTime.
            Invoke(kShootRopeMethod, cooldownTime + 0.05f);
            // Keeps ropeIsActive set for up to 1.1 s while the delayed shot is pending. The
            // countdown in the Default case then gives the rope up if no shot has come.
            cooldownclimbTime = 1.1f;
        }
    }
    if (!wanted && !ropeIsActive) return;
    // One stage function runs per step. A wall shot goes from FlyStarting to Flying and back to
    // Default, a yank from DragStarting to Default. A running stage needs no further input.
    switch (ropeState) {
        case RopeShootState::FlyStarting:
            RopeFlyStart();
            break;
        case RopeShootState::DragStarting:
            Drag();
            break;
        case RopeShootState::Flying:
            RopeFlying();
            break;
        case RopeShootState::Default:
            if (input.shootRope) {
                ShootRope();
            } else {
                cooldownclimbTime -= engine::Time::FixedDeltaTime();
                if (cooldownclimbTime <= 0) ropeIsActive = false;
            }
            break;
    }
}

void AnimationController::HideShowButtons() {
    const player::Player* body = player.Get();
    if (engine::GameObject* sprint = SprintButton.Get()) {
        const bool show = !ropeIsActive && animState != AnimState::WallClimb;
        if (sprint->ActiveSelf() != show) sprint->SetActive(show);
    }
    // No player counts as too little stamina, so the rope buttons are hidden then.
    const bool enough = body != nullptr && body->stats.stamina.Current >= StaminaCost;
    if (enough && animState != AnimState::MoveAim) {
        for (const auto& button : ShootRopeButtons) {
            if (engine::GameObject* b = button.Get(); b != nullptr && !b->ActiveSelf())
                ActivateObjectWithDelay(*b, 0.5f);
        }
        return;
    }
    for (const auto& button : ShootRopeButtons) {
        if (engine::GameObject* b = button.Get(); b != nullptr && b->ActiveSelf()) b->SetActive(false);
    }
    // Losing the stamina or starting to aim restarts the wait, so the buttons need the full delay
    // again.
    activateTimer = 0;
}

// Has to be called on each step, as the timer only grows inside. With one hidden button, a delay
// of 0.5 and a step of 0.02 s, the button shows after about 25 calls.
void AnimationController::ActivateObjectWithDelay(engine::GameObject& object, float delay) {
    if (object.ActiveSelf()) return;
    if (delay > activateTimer) activateTimer += engine::Time::FixedDeltaTime();
    if (activateTimer >= delay) {
        object.SetActive(true);
        activateTimer = 0;
    }
}

bool AnimationController::RopeAnimationsFinished() const {
    const engine::Animator* animator = MainAnimator.Get();
    // Without an animator there is no clip to wait for, so the shot is not blocked.
    if (animator == nullptr) return true;
    const int32_t state = animator->GetCurrentAnimatorStateInfo(0).shortNameHash;
    return state != ropeDragStateHash && state != failStateHash;
}

void AnimationController::RopeFlyReshoot() {
    // BeginRopeFlyStage and BeginDragStage do nothing unless the stage is Default, so the reset
    // must come before the new shot.
    ropeState = RopeShootState::Default;
    ShootRope();
}

// ---- The shot ----

void AnimationController::ShootRope() {
    // The press is used up even if the shot is refused below; otherwise it would fire again on the
    // next step.
    input.shootRope = false;
    if (RopeAnimationsFinished()) {
        const float now = engine::Time::ScaledTime();
        // Leaves ropeIsActive as it is, so a press during the cool-down does not drop the shot
        // that waits after a jump off the wall.
        if (now - cooldownStartTime <= cooldownTime) return;
        // Stamped before anything is hit: a miss costs the cool-down too.
        cooldownStartTime = now;

        camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance();
        const engine::Camera* camera = cameras != nullptr ? cameras->MainCamera.Get() : nullptr;
        const TargetManager* targets = TargetManager::Instance();
        if (camera == nullptr) {
            ResetRopeStage();
            return;
        }
        const engine::Vector3 aim = targets != nullptr
                                        ? targets->RopeAimPosition()
                                        : engine::Vector3(static_cast<float>(camera->PixelWidth()) * 0.5f,
                                                          static_cast<float>(camera->PixelHeight()) * 0.5f, 0);
        const engine::Ray ray = camera->ScreenPointToRay(aim);
        const engine::Vector3 dir = ray.direction;
        // The horizontal share of the aim direction. The clamp keeps a rounding error such as
        // 1.0000001 from turning asin into NaN.
        const float cosine = std::cos(std::asin(std::clamp(engine::Dot(dir, engine::Vector3(0, 1, 0)), -1.0f, 1.0f)));
        // Lengthens the rope so that its horizontal reach stays maxRopeXZDistance. With 100 and an
        // aim 60 degrees up the cosine is 0.5 and r is 200. The lower bound avoids a division by 0
        // when aiming straight up.
        const float r = maxRopeXZDistance / std::max(cosine, 1e-4f);
        const int32_t masks = WallsLayerMask | DragLayerMask | DoNotShootThroughThisLayerMask;
        ropeHits.resize(32);
        // The search goes five times as far as r, while a missed rope is drawn only r long. At
        // most 32 hits fit the buffer, and they come in no fixed order, so they are sorted by
        // distance before the nearest suitable one is picked.
        const int count = engine::Physics::RaycastNonAlloc(ray.origin, dir, ropeHits, 5 * r, masks);
        std::sort(ropeHits.begin(), ropeHits.begin() + count,
                  [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; });

        engine::Transform& t = GetTransform();
        engine::Vector3 flat{dir.x, 0, dir.z};
        // The hero faces the aim even when the shot misses. A vertical aim has no heading, so the
        // old one stays.
        if (engine::SqrMagnitude(flat) > 1e-10f) t.SetRotation(engine::LookRotation(engine::Normalize(flat)));

        for (int i = 0; i < count; ++i) {
            const engine::RaycastHit& hit = ropeHits[static_cast<size_t>(i)];
            if (hit.collider == nullptr) continue;
            const int layer = hit.collider->GetGameObject().Layer();
            // Blocks what lies behind it, which relies on the sorting above, and the shot ends as
            // a miss. Other unsuitable hits do not block: the loop goes on to the next one.
            if (LayerInLayerMask(layer, DoNotShootThroughThisLayerMask)) break;
            // Passes the player's own colliders and hits within 1 m of the ray's start.
            if (hit.collider->CompareTag(kPlayerTag) || engine::Distance(hit.point, ray.origin) <= 1) continue;
            // Stored before the layer tests, so after a miss it may hold a rejected hit. The
            // stages that read it are entered only from the two branches below.
            target = {hit.point, hit.normal, engine::Ref<engine::Collider>(hit.collider),
                      engine::Ref<engine::Rigidbody>(hit.rigidbody)};
            if (!IsSuperFlying && LayerInLayerMask(layer, WallsLayerMask) && IsClimbAngle(hit.normal) &&
                EnableClimbWalls) {
                target.point -= targetOffset;
                // The line is drawn to the real hit point, while the flight heads for the point
                // shifted by targetOffset.
                if (Rope* line = rope.Get()) line->ShootTarget(hit.point, ropeExpandTime, ropeStraighteningTime, false);
                BeginRopeFlyStage();
                if (engine::Animator* animator = MainAnimator.Get()) animator->SetTrigger(hashShootRope);
                RopeSound();
                return;
            }
            if (LayerInLayerMask(layer, DragLayerMask) && animState != AnimState::WallClimb && !_gliding) {
                RopeSound();
                engine::Transform& moving = hit.collider->GetTransform();
                // Lets the line follow a target that moves during the delay. Drag later uses the
                // same offset as the point where a vehicle is pushed.
                movingTargetOffset = hit.point - moving.Position();
                if (Rope* line = rope.Get()) {
                    line->ShootMovingTarget(moving, movingTargetOffset, ropeExpandTime, ropeStraighteningTime, false);
                }
                BeginDragStage();
                return;
            }
        }
        RopeSound();
        if (Rope* line = rope.Get()) line->ShootFail(dir, r, ropeExpandTime, ropeStraighteningTime, false);
        if (AnimOnGround || IsSuperFlying) {
            if (engine::Animator* animator = MainAnimator.Get()) {
                animator->SetTrigger(hashShootRope);
                animator->SetTrigger(hashRopeFail);
            }
        }
    }
    // Reached after a miss and also when a drag or fail clip is still playing; both leave no stage
    // running.
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
}

void AnimationController::BeginRopeFlyStage() {
    if (ropeState != RopeShootState::Default) return;
    // Stays off during the flight: AnimOnGroundCheck returns early in a rope stage and
    // HandleAirborneVelocities skips its gravity call while ropeIsActive is set.
    if (engine::Rigidbody* body = rbody.Get()) body->SetUseGravity(false);
    // No stamina check before the shot: it is spent and stops at 0.
    if (player::Player* p = player.Get()) p->stats.stamina.Set(std::max(0.0f, p->stats.stamina.Current - StaminaCost));
    startTime = engine::Time::ScaledTime();
    if (engine::Animator* animator = MainAnimator.Get()) animator->SetTrigger(hashShootRopeFly);
    ropeState = RopeShootState::FlyStarting;
}

void AnimationController::BeginDragStage() {
    if (ropeState != RopeShootState::Default) return;
    if (player::Player* p = player.Get()) p->stats.stamina.Set(std::max(0.0f, p->stats.stamina.Current - StaminaCost));
    // The same field times both kinds of shot, which works because only one stage can run. Drag
    // measures dragDelay from here.
    startTime = engine::Time::ScaledTime();
    ropeState = RopeShootState::DragStarting;
    if (engine::Animator* animator = MainAnimator.Get()) animator->SetTrigger(hashShootRopeDrag);
}

// ---- The pull ----

void AnimationController::RopeFlyStart() {
    if (engine::Time::ScaledTime() - startTime <= flyStartDelay) return;
    if (RopeTargetGone()) {
        RopeFlyCancel();
        return;
    }
    engine::Animator* animator = MainAnimator.Get();
    if (hasWall) {
        if (animator != nullptr) {
            // The body is already at a wall, so it climbs without flying. Triggers left set could
            // start the shot animation later.
            animator->ResetTrigger(hashShootRopeFly);
            animator->ResetTrigger(hashShootRope);
        }
        animState = AnimState::WallClimb;
        if (Rope* line = rope.Get()) line->Disable();
        ropeIsActive = false;
        return;
    }
    engine::Rigidbody* body = rbody.Get();
    if (body == nullptr) return;
    // Stopping first makes the launch independent of the earlier motion: an impulse of 1500 on a
    // mass of 75 gives 20 m/s, whatever the speed was.
    body->SetVelocity({0, 0, 0});
    velocity = {0, 0, 0};
    if (camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance()) {
        cameras->SetMode(camera_controls::Modes2::Type::Fly, true);
        flyCameraEnabled = true;
    }
    body->AddForce(TargetDirection() * ropeStartForce, engine::ForceMode::Impulse);
    // The step's velocity is written back at its end: it carries the impulse.
    velocity = body->Velocity();
    ropeState = RopeShootState::Flying;
    if (AnimOnGround) {
        // AnimOnGroundCheck is skipped during the stage, and RopeFlying cancels as soon as the
        // flag is set, so a start from the ground would end at once without this.
        AnimOnGround = false;
        JumpEvent.Invoke();
    }
}

void AnimationController::RopeFlying() {
    engine::Rigidbody* body = rbody.Get();
    if (body == nullptr) return;
    if (RopeTargetGone()) {
        RopeFlyCancel();
        return;
    }
    engine::Transform& t = GetTransform();
    t.LookAt(target.point);
    body->AddForce(TargetDirection() * ropeForce, engine::ForceMode::Force);
    if (combat::WeaponController* weapons = weaponController.Get()) weapons->ActivateFists();
    const engine::Vector3 v = body->Velocity();
    // Within 0.5 of the target's height the vertical part is removed, so the body does not swing
    // above or below the point.
    if (std::fabs(target.point.y - t.Position().y) < 0.5f && v.y != 0) velocity = {v.x, 0, v.z};
    if (AnimOnGround || hasWall || input.jump) {
        RopeFlyCancel();
    } else if (TargetDistance() < engine::Magnitude(v) * engine::Time::FixedDeltaTime() * 10) {
        // Arrival is judged by the way covered in ten steps: at 30 m/s and 0.02 s a step, within 6
        // m. A fast body is thus caught before it can fly past the point.
        RopeFlyFinish();
    } else if (input.shootRope && engine::Time::ScaledTime() - cooldownStartTime > cooldownTime) {
        ropeState = RopeShootState::Default;
        ShootRope();
    }
}

void AnimationController::RopeFlyCancel() {
    engine::Rigidbody* body = rbody.Get();
    if (body != nullptr) {
        engine::Vector3 flat = body->GetTransform().Forward();
        // RopeFlying may have pitched the body towards the target, so only the level heading is
        // kept.
        flat.y = 0;
        if (engine::SqrMagnitude(flat) > 1e-10f)
            GetTransform().SetRotation(engine::LookRotation(engine::Normalize(flat)));
    }
    ResetRopeStage();
    if (body != nullptr) {
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity({0, 0, 0});
    }
    // The controller's own velocity is cleared along with the body's; otherwise the old flight
    // speed would be written back at the end of the step.
    velocity = {0, 0, 0};
    if (engine::Animator* animator = MainAnimator.Get()) animator->ResetTrigger(hashShootRope);
}

void AnimationController::RopeFlyFinish() {
    velocity = {0, 0, 0};
    engine::Rigidbody* body = rbody.Get();
    if (body != nullptr) {
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity({0, 0, 0});
    }
    ropeState = RopeShootState::Default;
    animState = AnimState::WallClimb;
    ropeIsActive = false;
    // Half a metre out from the surface and facing it: a point (0, 10, 20) with normal (0, 0, -1)
    // puts the body at (0, 10, 19.5), looking along +z.
    const engine::Vector3 at = target.point + target.normal * 0.5f;
    const engine::Quaternion facing = engine::LookRotation(-target.normal);
    GetTransform().SetPositionAndRotation(at, facing);
    if (body != nullptr) {
        // The rigidbody gets the same pose as the transform, so the two do not disagree about
        // where the climb starts.
        body->SetPosition(at);
        body->SetRotation(facing);
    }
    if (Rope* line = rope.Get()) line->Disable();
}

// ---- The yank ----

void AnimationController::Drag() {
    if (engine::Time::ScaledTime() - startTime <= dragDelay) return;
    if (Rope* line = rope.Get()) line->Decrease();
    // The stage ends before the target is looked at, so each return below leaves the rope ready
    // for the next shot.
    ropeIsActive = false;
    ropeState = RopeShootState::Default;
    // What was hit may have gone back to its pool or been destroyed since the shot.
    if (RopeTargetGone()) return;
    engine::Rigidbody* hitBody = target.rigidbody.Get();
    // The collider may sit on a child, while the components tested below are looked up on the
    // rigidbody's object. The tests run from the special kinds to any body at all, and the first
    // match ends the yank.
    engine::GameObject& hit = hitBody != nullptr ? hitBody->GetGameObject() : target.collider->GetGameObject();
    const engine::Vector3 up{0, 1, 0};

    if (auto* prop = hit.GetComponent<core::PseudoDynamicObject>()) {
        prop->ReplaceOnDynamic({0, 0, 0}, {0, 0, 0});
        // Looked up after the replacement, so a body that the switch to a dynamic object adds is
        // found.
        if (engine::Rigidbody* body = hit.GetComponent<engine::Rigidbody>()) {
            body->AddForceAtPosition(up * dragVerticalSpeedComponent - TargetDirection() * ForceScale(TargetDistance()),
                                     target.point, engine::ForceMode::VelocityChange);
        }
        return;
    }
    if (auto* human = hit.GetComponent<Human>()) {
        human->ReplaceOnRagdoll(true, false);
        engine::GameObject* ragdoll = human->GetCurrentRagdoll();
        if (auto* first = ragdoll != nullptr ? ragdoll->GetComponentInChildren<engine::Rigidbody>(true) : nullptr) {
            Push(*first, 6, 6, {0, 0, 0});
        }
        return;
    }
    if (auto* status = hit.GetComponent<city::HumanoidStatusNPC>()) {
        // Such a person is not affected by the yank at all.
        if (!status->Ragdollable) return;
        if (city::BaseNPC* npc = status->BaseNPC.Get()) {
            city::BaseControllerNPC* smart = nullptr;
            npc->ChangeController(city::NPCControllerType::Smart, smart);
            // The cast gives null both for no controller and for one of another kind; the person
            // is then thrown without taking the player as a target.
            if (auto* fighter = dynamic_cast<city::SmartHumanoidController*>(smart)) {
                fighter->AddTarget(player.Get(), false);
                fighter->InitBackToDummyLogic();
            }
        }
        status->ReplaceOnRagdoll(true, {0, 0, 0});
        engine::Transform* hips = status->GetRagdollHips();
        if (auto* body = hips != nullptr ? hips->GetGameObject().GetComponent<engine::Rigidbody>() : nullptr) {
            Push(*body, 6, 6, {0, 0, 0});
        }
        return;
    }
    const int smallDynamic = SmallDynamicLH;
    if (engine::Rigidbody* own = hit.GetComponent<engine::Rigidbody>(); own != nullptr && hit.Layer() == smallDynamic) {
        // A ragdoll part: the hips are pushed, as far as the hierarchy has them.
        engine::Transform* hips = &hit.GetTransform();
        for (int depth = 0; hips != nullptr && hips->GetGameObject().Name() != "hips" && depth < kHipsSearchDepth;
             ++depth) {
            hips = hips->Parent();
        }
        // The walk can also stop at the depth limit on some other ancestor, which must not pass
        // for the hips.
        if (hips != nullptr && hips->GetGameObject().Name() != "hips") hips = nullptr;
        engine::Rigidbody* pushed = own;
        engine::Vector3 offset{0, 0, 0};
        if (hips != nullptr) {
            offset = hips->Position() - own->Position();
            if (auto* hipsBody = hips->GetGameObject().GetComponent<engine::Rigidbody>()) {
                auto* wakeUp = hips->GetGameObject().GetComponentInChildren<city::RagdollWakeUper>(true);
                if (wakeUp != nullptr && wakeUp->CurrentState != city::RagdollState::Ragdolled) {
                    wakeUp->SetRagdollWakeUpStatus(false);
                }
                pushed = hipsBody;
            }
        }
        Push(*pushed, 6, 6, offset);
        return;
    }
    engine::Rigidbody* body = hit.GetComponentInParent<engine::Rigidbody>();
    if (body == nullptr) return;
    if (auto* car = body->GetGameObject().GetComponent<vehicles::DrivableCar>()) {
        for (const auto& wheel : car->wheels) {
            // A braked wheel would hold the car against the pull.
            if (engine::WheelCollider* w = wheel.Get()) w->SetBrakeTorque(0);
        }
    }
    if (auto* moto = body->GetGameObject().GetComponent<vehicles::DrivableMotorcycle>()) {
        if (vehicles::DummyDriver* rider = moto->DummyDriver.Get()) {
            // Removes all constraints, so the motorcycle can tip over when it is pulled.
            if (engine::Rigidbody* main = moto->MainRigidbody()) main->SetConstraints(0);
            rider->DropRagdoll(player.Get(), moto->GetTransform().Up(), false, false, 0);
        }
    }
    // Much weaker than the 6 and 6 used for people, and applied off the centre, so a vehicle also
    // turns under the pull.
    Push(*body, 1.5f, 1, movingTargetOffset);
}

void AnimationController::Push(engine::Rigidbody& body, float directionMultiplier, float upMultiplier,
                               engine::Vector3 offset) {
    // The old motion is removed first, so the result depends only on distance and multipliers.
    body.SetVelocity({0, 0, 0});
    body.SetAngularVelocity({0, 0, 0});
    // At 30 m ForceScale gives 30 - 9 - 1 = 20, so a multiplier of 1.5 means 30 m/s towards the
    // hero, plus the upward part. VelocityChange ignores mass: a car and a limb get the same speed
    // from equal multipliers.
    const engine::Vector3 change = engine::Vector3(0, 1, 0) * dragVerticalSpeedComponent * upMultiplier -
                                   TargetDirection() * ForceScale(TargetDistance()) * directionMultiplier;
    body.AddForceAtPosition(change, body.Position() + offset, engine::ForceMode::VelocityChange);
}

// ---- Contacts ----

void AnimationController::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject;
    const int layer = other != nullptr ? other->Layer() : -1;
    if (IsSuperFlying && (layer == SimpleObjectsLH || layer == ComplexObjectsLH)) {
        // An impulse near 0 has no usable direction, so the normal becomes zero instead of NaN.
        collisionNormal =
            engine::Magnitude(collision.impulse) <= 1e-5f ? engine::Vector3(0) : engine::Normalize(collision.impulse);
    }
    if (ropeState == RopeShootState::Flying) {
        if (LayerInLayerMask(layer, DoNotShootThroughThisLayerMask)) {
            RopeFlyCancel();
            return;
        }
        // The touched object's layer decides, as in every other contact test of the rope.
        if (LayerInLayerMask(layer, WallsLayerMask) && !collision.contacts.empty()) {
            // The flight ends where the body really touched, which may be another wall than the
            // one aimed at, so RopeFlyFinish must get this point and normal. A surface too flat or
            // too steep to climb cancels the flight.
            target.point = collision.contacts.front().point;
            target.normal = collision.contacts.front().normal;
            if (IsClimbAngle(target.normal)) {
                RopeFlyFinish();
            } else {
                RopeFlyCancel();
            }
            return;
        }
    }
    if (LayerInLayerMask(layer, DragLayerMask)) RopeFlyCancel();
}

void AnimationController::OnCollisionStay(const engine::Collision& collision) {
    FaceWall(collision);
}

void AnimationController::OnCollisionExit(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject;
    const int layer = other != nullptr ? other->Layer() : -1;
    // Tests the same two layers as OnCollisionEnter, so leaving some other object does not erase
    // the normal.
    if (IsSuperFlying && (layer == SimpleObjectsLH || layer == ComplexObjectsLH)) collisionNormal = {0, 0, 0};
}

}  // namespace game::player
