// Super flight and gliding of the animation controller: entering and leaving flight, the flight
// movement near walls, the ground and the water, the fly buttons, the flight invulnerabilities
// and the glide of a fast fall.
#include <array>
#include <cmath>
#include <limits>

#include "camera_controls/camera/camera_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/math/mathf.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "player/body/attack_state.h"
#include "player/body/player.h"
#include "player/movement/animation_controller.h"
#include "player/movement/surface_sensor.h"

namespace game::player {

// Keeps the controller's super flight in step with the player's flying flag and moves the body
// while it lasts. A change of the flag starts or stops flight, which swaps drag, buttons and
// invulnerabilities; the movement step then derives rotation and velocity from the stick, the
// camera and any surface nearby. The capsule follows the pose, lying down for a sprint and upright
// otherwise. Gliding is a separate mode with its own camera and horizontal velocity, and it is
// ended as soon as flight is seen.
void AnimationController::ManageSuperFlying() {
    if (!UseSuperFly) return;
    const player::Player* body = player.Get();
    if (body == nullptr) return;
    const bool flying = body->IsFlying();
    if (flying && _gliding) SetGliding(false);
    if (flying && !IsSuperFlying) {
        StartSuperFlying();
    } else if (!flying && IsSuperFlying) {
        StopSuperFlying();
    }
}

void AnimationController::StartSuperFlying() {
    if (engine::Rigidbody* body = rbody.Get()) body->SetDrag(1);
    if (player::Player* p = player.Get()) {
        // The granted flag records that this flight gave the protection, so that stopping
        // withdraws only what was given here, even if the option changes in between.
        if (RDCollInvulOnFly && !flightCollInvulGranted) {
            p->SetRDCollInvul(true);
            flightCollInvulGranted = true;
        }
        if (RDExpInvulOnFly && !flightExpInvulGranted) {
            p->SetRDExpInvul(true);
            flightExpInvulGranted = true;
        }
    }
    FlyInputsCDstart = SwitchButtonsState(FlyInputs, FlyInputsCDstart, FlyInputsCD);
    IsSuperFlying = true;
    StartSuperFlyEvent.Invoke();
}

void AnimationController::StopSuperFlying() {
    ResetDrag();
    ResetCollisionNormal();
    if (player::Player* p = player.Get()) {
        if (flightCollInvulGranted) p->SetRDCollInvul(false);
        if (flightExpInvulGranted) p->SetRDExpInvul(false);
    }
    flightCollInvulGranted = false;
    flightExpInvulGranted = false;
    FlyInputsCDstart = SwitchButtonsState(FlyInputs, FlyInputsCDstart, FlyInputsCD);
    IsSuperFlying = false;
    StopSuperFlyEvent.Invoke();
    engine::Transform& t = GetTransform();
    // Sprinting can leave the body pitched, so only the heading survives the end of flight. The
    // rigidbody gets the same rotation to keep the two in agreement.
    t.SetRotation(engine::Euler(0, t.EulerAngles().y, 0));
    if (engine::Rigidbody* body = rbody.Get()) body->SetRotation(t.Rotation());
    SetCapsuleToVertical();
}

// Flips every button and returns the time of the swap, which the caller must store. Inside the
// cooldown nothing flips and the old time comes back: with a last swap at 10 and a cooldown of 2,
// a call at 11.5 returns 10 and a call at 12 flips and returns 12.
float AnimationController::SwitchButtonsState(const std::vector<engine::Ref<engine::GameObject>>& buttons,
                                              float lastSwap, float coolDown) {
    const float now = engine::Time::ScaledTime();
    if (now < lastSwap + coolDown) return lastSwap;
    for (const auto& button : buttons) {
        if (engine::GameObject* b = button.Get()) b->SetActive(!b->ActiveSelf());
    }
    return now;
}

// The first button stands for the whole group: if it is missing or already active, nothing
// happens. Unlike the swap, this switches all buttons on, whatever state each one is in.
void AnimationController::AutoResetButtonsState(const std::vector<engine::Ref<engine::GameObject>>& buttons,
                                                float lastSwap, float coolDown) {
    if (buttons.empty() || !buttons.front() || buttons.front()->ActiveSelf()) return;
    if (engine::Time::ScaledTime() < lastSwap + coolDown) return;
    for (const auto& button : buttons) {
        if (engine::GameObject* b = button.Get()) b->SetActive(true);
    }
}

// Switching off during flight withdraws a granted protection at once. Switching on takes effect at
// the next start of flight, since that is where the option is read.
void AnimationController::SetCollisionInvulStatus(bool status) {
    RDCollInvulOnFly = status;
    if (!status && IsSuperFlying && flightCollInvulGranted) {
        if (player::Player* p = player.Get()) p->SetRDCollInvul(false);
        flightCollInvulGranted = false;
    }
}

// Follows the same rule as the collision option, with its own granted flag, so the two can be
// changed independently.
void AnimationController::SetExplosionInvulStatus(bool status) {
    RDExpInvulOnFly = status;
    if (!status && IsSuperFlying && flightExpInvulGranted) {
        if (player::Player* p = player.Get()) p->SetRDExpInvul(false);
        flightExpInvulGranted = false;
    }
}

void AnimationController::SetCapsuleToHorizontal() {
    engine::CapsuleCollider* c = capsule.Get();
    if (c == nullptr) return;
    // Direction 2 is the capsule's z axis, along the body. Values are written only when they
    // differ, which spares the collider needless changes.
    if (c->Direction() != 2) c->SetDirection(2);
    const engine::Vector3 centre{0, 0.55f, 0};
    if (c->Center() != centre) c->SetCenter(centre);
}

void AnimationController::SuperFlyMovement(engine::Vector3 d) {
    engine::Rigidbody* body = rbody.Get();
    if (body == nullptr) return;
    const float fixedDt = engine::Time::FixedDeltaTime();
    if (body->UseGravity()) body->SetUseGravity(false);

    flyNearWalls = engine::SqrMagnitude(collisionNormal) >= 1e-10f;
    // A one-time request: it forces the near-wall handling for a single step, even when the stored
    // normal is zero.
    if (resetNearWalls) {
        flyNearWalls = true;
        resetNearWalls = false;
    }

    const bool sprint = input.sprint;
    const bool stick = std::fabs(input.inputMove.y) >= 0.1f || std::fabs(input.inputMove.x) >= 0.1f;
    const bool aim = input.AttackState != nullptr && input.AttackState->Aim;
    engine::Quaternion yaw = engine::Identity();
    engine::Quaternion pitch = engine::Identity();
    // Smoothing applies only part of the turn in each step: at a step of 0.02 the factor is 0.2,
    // so a wanted 45 degrees becomes 9.
    const float smooth = input.smoothAimRotation ? fixedDt * 10 : 1.0f;
    if (sprint) {
        // The minus sign makes an upward direction raise the nose, as a positive turn about x
        // lowers it.
        pitch = engine::AngleAxis(-std::atan2(d.y, d.z) * engine::Rad2Deg * smooth, {1, 0, 0});
    } else if (stick || aim) {
        yaw = engine::AngleAxis(std::atan2(d.x, d.z) * engine::Rad2Deg * smooth, {0, 1, 0});
    }
    engine::Transform& t = GetTransform();
    const engine::Vector3 angles = engine::EulerAngles(t.Rotation() * yaw * pitch);
    float P = angles.x;
    const float Y = angles.y;

    engine::Vector3 c{0, 0, 1};
    engine::Vector3 camRight{1, 0, 0};
    if (const engine::Transform* camera = cameraTransform.Get()) {
        c = camera->Forward();
        camRight = camera->Right();
    }
    const player::SurfaceSensor* sensor = SurfaceSensor.Get();
    const bool aboveWater = sensor != nullptr && sensor->AboveWater();
    const bool inWater = sensor != nullptr && sensor->InWater();
    const bool lowDown = AnimOnGround || aboveWater || inWater;
    if (lowDown) {
        // The angle is taken in [0, 360): a nose-up pitch just below 360 is held to 5 as well.
        P = std::min(P, MaxAngleNearTheGround);
        // Looking down while pushing forward would drive the body into the ground or water. The
        // vector is not rescaled, so (0, -0.6, 0.8) becomes (0, 0, 0.8) and flight is slower.
        if (c.y < 0 && input.inputMove.y > 0) c.y = 0;
    }
    if (inWater) {
        const engine::Vector3 at = t.Position();
        const engine::Vector3 surface{at.x, sensor->CurrWaterSurfaceHeight(), at.z};
        // Closes a part of the gap in each step, 4 percent at a step of 0.02, so the body rises or
        // sinks smoothly to the surface.
        t.SetPosition(engine::Lerp(at, surface, engine::Clamp01(2 * fixedDt)));
    }

    engine::Quaternion wanted;
    if (flyNearWalls) {
        turnAnimMult = -1;
        const engine::Vector3 n = collisionNormal;
        const float g = engine::Dot(c, n);
        const float nn = engine::SqrMagnitude(n);
        // Removes the part of the direction that points into the wall, so flight slides along it:
        // (0.6, 0, 0.8) against normal (0, 0, -1) leaves (0.6, 0, 0), scaled to (1, 0, 0). The
        // length check avoids dividing by a zero normal when near-wall handling was forced.
        if (g < 0 && input.inputMove.y > 0 && nn >= std::numeric_limits<float>::min()) {
            c -= n * (g / nn);
            // Flying straight at the wall leaves nothing to normalise, so the direction becomes
            // zero.
            c = engine::Magnitude(c) < 1e-5f ? engine::Vector3(0) : engine::Normalize(c);
        }
        // Only the sprint branch uses this value. Keeping the present rotation stops a sprint from
        // turning further into the wall.
        wanted = t.Rotation();
    } else {
        turnAnimMult = 1;
        wanted = engine::Euler(P, Y, 0);
    }

    float speed = 0;
    float strafeSpeed = 0;
    if (sprint) {
        speed = SuperFlySprintSpeed;
        t.SetRotation(wanted);
        SetCapsuleToHorizontal();
    } else {
        speed = input.inputMove.y >= 0 ? SuperFlySpeed : SuperFlyBackwardsSpeed;
        strafeSpeed = SuperFlyStrafeSpeed;
        // Slower flight levels pitch and roll gradually and keeps just the heading.
        t.SetRotation(engine::Lerp(t.Rotation(), engine::Euler(0, Y, 0), fixedDt * FlyRotationLerpMult));
        SetCapsuleToVertical();
    }
    body->SetRotation(t.Rotation());

    if (!stick) return;  // the last velocity stays, slowed by the drag
    if (sprint) {
        // Low down the flattened camera direction is followed, because the body's own nose may
        // still point downwards.
        const engine::Vector3 dir = lowDown ? c : t.Forward();
        velocity = dir * forwardAmount * speed;
    } else {
        velocity = c * forwardAmount * speed + camRight * strafeAmount * strafeSpeed;
    }
    body->SetVelocity(velocity);
}

// ---- Gliding ----

void AnimationController::SetGliding(bool on) {
    camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance();
    if (!on) {
        if (!_gliding) return;
        if (cameras != nullptr) cameras->ResetCameraMode();
        flyCameraEnabled = false;
        _gliding = false;
        return;
    }
    if (!_gliding) {
        if (cameras != nullptr) cameras->SetMode(camera_controls::Modes2::Type::Fly, false);
        flyCameraEnabled = true;
        _gliding = true;
    }
    engine::Vector3 h = GetTransform().Forward();
    h.y = 0;
    h = engine::Magnitude(h) < 1e-5f ? engine::Vector3(0) : engine::Normalize(h);
    velocity.x = input.camMove.x * superheroFastAirSpeed + h.x * superheroAirSpeed;
    velocity.z = input.camMove.z * superheroFastAirSpeed + h.z * superheroAirSpeed;
}

bool AnimationController::EnoughHeightForGlide() {
    // The height matters only for starting; a glide under way is not ended by this check.
    if (_gliding) return true;
    std::array<engine::RaycastHit, 8> hits{};
    const int count = engine::Physics::RaycastNonAlloc(
        GetTransform().Position() + engine::Vector3(0, 0.1f, 0), {0, -1, 0}, hits, MinHeightForGlide,
        advancedSettings.GroundLayerMask, engine::QueryTriggerInteraction::Collide);
    for (int i = 0; i < count; ++i) {
        const engine::Collider* c = hits[static_cast<size_t>(i)].collider;
        // The query also returns triggers, which are no ground to land on, so only a solid
        // collider within the distance rules the glide out.
        if (c != nullptr && !c->IsTrigger()) return false;
    }
    return true;
}

}  // namespace game::player
