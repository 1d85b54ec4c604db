// Vaulting and wall climbing of the animation controller: the obstacle probe before a jump,
// the wall sensor while airborne, the climbing parameters and velocity, facing the wall from
// contacts, the climb over the top edge and the leap off the wall.
#include <cmath>

#include "camera_controls/camera/camera_manager.h"
#include "combat/weapons/weapon_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "player/movement/animation_controller.h"
#include "player/movement/climbing_sensors.h"
#include "player/movement/rope.h"
#include "player/movement/tweener.h"

namespace game::player {

namespace {
// Steers the character over low obstacles and along climbable walls. A vault starts when the
// obstacle probe finds something low or medium; from then on the body is eased towards the stored
// wall point until the vault ends. On walls, the airborne sensor check decides whether the
// climbing state is entered, contact normals turn the body to the wall, and the stick is turned
// into animator values and a velocity. These steps share the animation state, the wall flag and
// the wall normal, so a change to one of them affects the others.
constexpr float kPi = 3.14159265358979f;
}

// Acts only on a change, so the camera configuration is switched once per contact with a wall and
// not on every sensor check.
void AnimationController::SetHasWall(bool value) {
    if (value == hasWall) return;
    hasWall = value;
    camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance();
    camera_controls::CameraMode* mode = cameras != nullptr ? cameras->GetCurrentCameraMode() : nullptr;
    if (mode != nullptr) mode->SetCameraConfigMode(value ? "WallClimb" : "Default");
}

// For a unit normal the dot product with up is the cosine of its tilt: 0 for an upright wall, 1
// for a floor and -1 for a ceiling. The absolute value rejects floors and ceilings alike.
bool AnimationController::IsClimbAngle(engine::Vector3 normal) const {
    return std::fabs(engine::Dot(normal, engine::Vector3(0, 1, 0))) < climbDotParameter;
}

bool AnimationController::CanClimb() const {
    const bool state =
        animState == AnimState::Move || animState == AnimState::MoveAim || animState == AnimState::GetInOutVehicle;
    return EnableClimbOverObstacles && input.jump && state && !ropeIsActive && AnimOnGround;
}

// Blends two angles in radians across the 0 / 2 pi seam. From 0.2 to 6.0 the gap of 5.8 exceeds
// pi, so the target becomes about -0.28 and the turn is short. The result is not wrapped back into
// one circle, which is harmless for the sine and cosine taken of it.
float AnimationController::LerpFloatRadial(float a, float b, float speed) {
    speed = engine::Clamp01(speed);
    if (b - a > kPi) {
        b -= 2 * kPi;
    } else if (a > 1.5f * kPi && b < 0.5f * kPi) {
        b += 2 * kPi;
    }
    return a + (b - a) * speed;
}

// ---- Vaulting ----

void AnimationController::CheckForObstacles() {
    if (!CanClimb()) return;
    engine::Transform& t = GetTransform();
    obstacle = ObstacleHelper::FindObstacle(t.Position(), t.Forward(), MaxmaxHeightObstacle, MaxmaxHeightObstacle,
                                            ObstaclesLayerMask);
    // Nothing has been changed yet apart from the stored probe result, so a missing or too high
    // obstacle leaves the state as it was.
    if (obstacle.Type == ObstacleType::None || obstacle.Type == ObstacleType::ObstacleHigh) return;
    animState = AnimState::Obstacle;
    climbTrigger = true;
    if (obstacle.Type == ObstacleType::ObstacleLow) {
        climbTriggerHash = hashClimbLow;
        climbVelocity = advancedSettings.climbVelocityLow;
    } else {
        climbTriggerHash = hashClimbMedium;
        climbVelocity = advancedSettings.climbVelocityMedium;
    }
    startClimbEvent = false;
    // The negated normal points into the wall. Only its yaw is kept, so a sloping face cannot tip
    // the character.
    const float yaw = engine::EulerAngles(engine::LookRotation(-obstacle.WallNormal)).y;
    if (Tweener* tweens = Tweener::Instance()) tweens->RotateTo(t, engine::Euler(0, yaw, 0), 0.3f);
}

// Gravity and the collider are both off during the vault, since they would pull the body down or
// stop it at the obstacle. ClimbEnd must follow to restore them.
void AnimationController::ClimbStart() {
    startClimbEvent = true;
    if (engine::Rigidbody* body = rbody.Get()) body->SetUseGravity(false);
    if (engine::Collider* c = coll.Get()) c->SetEnabled(false);
}

void AnimationController::ClimbEnd() {
    startClimbEvent = false;
    animState = defAnimState;
    if (engine::Rigidbody* body = rbody.Get()) body->SetUseGravity(true);
    if (engine::Collider* c = coll.Get()) c->SetEnabled(true);
}

void AnimationController::VaultMovement() {
    engine::Rigidbody* body = rbody.Get();
    if (body == nullptr) return;
    const float dt = engine::Time::DeltaTime();
    // With no time passed there is nothing to ease, and the smoothing works with the elapsed time
    // as a divisor.
    if (dt <= 0) return;
    const engine::Vector3 goal = obstacle.WallPoint + engine::Vector3(0, 0.1f, 0);
    // The smoothing time is climbVelocity counted in frames, so a larger value gives a slower
    // vault: 10 at a step of 0.02 gives 0.2 seconds. obstacleVelocity carries the speed from one
    // call to the next.
    body->SetPosition(engine::SmoothDamp(body->Position(), goal, obstacleVelocity, dt * climbVelocity,
                                         std::numeric_limits<float>::infinity(), dt));
}

// ---- Wall climbing ----

void AnimationController::WallClimbCheck() {
    if (AnimOnGround) {
        SetHasWall(false);
    } else {
        CheckClimbSensors();
    }
    if (animState != AnimState::WallClimb) return;
    if (input.jump && engine::SqrMagnitude(WallNormal) > 0) {
        JumpOffTheWall();
        return;
    }
    if (AnimOnGround || !hasWall) animState = AnimState::Move;
}

void AnimationController::CheckClimbSensors() {
    engine::Animator* animator = MainAnimator.Get();
    engine::Rigidbody* body = rbody.Get();
    if (body == nullptr) return;
    const float fixedDt = engine::Time::FixedDeltaTime();
    bool wall = false;
    bool climbToTop = false;
    if (ClimbingSensors* sensors = climbingSensors.Get()) {
        sensors->CheckWall(wall, climbToTop);
        if (animator != nullptr) {
            // The look-ahead grows with speed: at 6 units per second the sensor is asked about 3
            // units.
            animator->SetBool(hashStateNearWall, sensors->CheckNearWall(engine::Magnitude(body->Velocity()) * 0.5f));
            // First contact is recognised by comparing the new reading with the old flag, so this
            // has to run before SetHasWall below.
            if (wall && !hasWall) {
                currentWallDirection = 0;
                animator->SetFloat(hashClimbSpeed, 1);
                animator->SetFloat(hashWallClimbHorizontal, 0);
                animator->SetFloat(hashWallClimbVertical, 0.5f);
                animator->SetFloat(hashClimbSpeed, 0, 10, fixedDt);
            }
        }
        SetHasWall(wall);
    }
    // While a jump still carries the body upwards past a wall, the weapon is swapped for fists but
    // climbing does not begin yet.
    if (input.jump && hasWall && body->Velocity().y > 0) {
        if (combat::WeaponController* weapons = weaponController.Get()) weapons->ActivateFists();
        return;
    }
    if (animState == AnimState::WallClimb && climbToTop && !tweening) {
        // Blocks a second tween and a return to the normal climbing path until the move over the
        // edge has finished.
        tweening = true;
        const ClimbingSensors* sensors = climbingSensors.Get();
        // The goal is built in the body's own space: the top point, or 1.7 up if there is none,
        // plus about 0.67 forward so that the character lands beyond the edge.
        const engine::Vector3 local = (sensors != nullptr && sensors->TopPoint ? sensors->TopPoint->LocalPosition()
                                                                               : engine::Vector3(0, 1.7f, 0)) +
                                      engine::Vector3(0, 0, 1 / 1.5f);
        const engine::Vector3 goal = body->GetTransform().TransformPoint(local);
        // The callback may run after this controller is gone, so it goes through a checked
        // reference and not through a bare pointer.
        engine::Ref<AnimationController> self(this);
        if (Tweener* tweens = Tweener::Instance()) {
            tweens->MoveTo(body->GetTransform(), goal, 0.2f, [self] {
                if (self) self->tweening = false;
            });
        } else {
            // No callback will come without a tweener, and a flag left set would block climbing
            // for good.
            tweening = false;
        }
        return;
    }
    if (!hasWall || AnimOnGround || tweening || input.jump || ropeState == RopeShootState::FlyStarting) return;
    ropeState = RopeShootState::Default;
    animState = AnimState::WallClimb;
    body->SetUseGravity(false);
    if (animator == nullptr) return;
    const float x = input.inputMove.x;
    const float y = input.inputMove.y;
    if (std::fabs(x) > 0.1f || std::fabs(y) > 0.1f) {
        // The stick as a clockwise angle from straight up, in (0, 2 pi].
        float degrees = std::fabs(engine::Angle(engine::Vector3(x, y, 0), engine::Vector3(0, -1, 0)));
        // Full right gives 90, negated to -90, and adding pi makes it pi / 2, whose sine is 1.
        // Full left ends at 3 pi / 2 with a sine of -1.
        if (x > 0) degrees = -degrees;
        const float targetDirection = degrees * engine::Deg2Rad + kPi;
        currentWallDirection = LerpFloatRadial(currentWallDirection, targetDirection, 5 * fixedDt);
        const float m = engine::Magnitude(engine::Vector2(x, y));
        animator->SetFloat(hashWallClimbHorizontal, std::fabs(x) > 0.1f ? std::sin(currentWallDirection) * m : 0.05f);
        animator->SetFloat(hashWallClimbVertical,
                           std::max(std::fabs(y) > 0.1f ? std::cos(currentWallDirection) * m : 0.05f, 0.05f));
        // A stick pulled straight down gives speed 0, in line with ClimbingVelocity, which does
        // not move the body downwards either.
        animator->SetFloat(hashClimbSpeed, std::fabs(x) > 0.1f || y > 0.1f ? 1.0f : 0.0f);
    } else {
        animator->SetFloat(hashWallClimbHorizontal, 0.05f);
        animator->SetFloat(hashWallClimbVertical, 0.05f);
        animator->SetFloat(hashClimbSpeed, 0, 0.1f, fixedDt);
    }
    if (Rope* line = rope.Get(); line != nullptr && line->RopeEnabled()) line->Disable();
}

void AnimationController::ClimbingVelocity() {
    engine::Rigidbody* body = rbody.Get();
    if (body == nullptr) return;
    const float x = input.inputMove.x;
    const float y = input.inputMove.y;
    // Forward points into the wall after FaceWall, so this share presses the body against it. It
    // is dropped while the contacts disagree in direction.
    const float f = reverseTurn ? 0.0f : ClimbingForwardSpeed;
    engine::Vector3 local{0, 0, f};
    if (std::fabs(x) > 0.1f || std::fabs(y) > 0.1f) {
        // Downward is not driven by the stick.
        local = {x * 10, std::max(y * 10, 0.0f), f};
    } else if (engine::GameObject* model = CharacterModel.Get()) {
        // Without stick input the sideways lean set by FaceWall is taken back.
        if (engine::Transform* parent = model->GetTransform().Parent()) parent->SetLocalRotation(engine::Identity());
    }
    velocity = body->GetTransform().TransformDirection(local);
}

void AnimationController::FaceWall(const engine::Collision& collision) {
    if (animState != AnimState::WallClimb) return;
    WallNormal = {0, 0, 0};
    reverseTurn = false;
    for (const engine::ContactPoint& contact : collision.contacts) {
        // Compares each contact with the sum so far; the first wall contact finds a zero sum and
        // is skipped. Two walls meeting at a right angle give a dot product of 0, which is below
        // 0.8 and marks a corner.
        if (!reverseTurn && engine::SqrMagnitude(WallNormal) > 0 && engine::Dot(WallNormal, contact.normal) < 0.8f) {
            reverseTurn = true;
        }
        if (IsClimbAngle(contact.normal)) WallNormal += contact.normal;
    }
    // A zero sum cannot be normalised, and it also keeps WallClimbCheck from starting a leap.
    if (engine::SqrMagnitude(WallNormal) == 0 || !hasWall) return;
    WallNormal = engine::Normalize(WallNormal);
    if (engine::Rigidbody* body = rbody.Get()) body->SetRotation(engine::LookRotation(-WallNormal));
    engine::GameObject* model = CharacterModel.Get();
    engine::Transform* parent = model != nullptr ? model->GetTransform().Parent() : nullptr;
    if (parent == nullptr) return;
    if (std::fabs(input.inputMove.x) > 0.1f) {
        const float s = input.inputMove.x >= 0 ? 1.0f : -1.0f;
        // Sideways climbing turns the model's parent and not the body, which must keep facing the
        // wall. The sign mirrors the pose: right gives yaw 90 and roll -14, left gives -90 and 14.
        parent->SetLocalEulerAngles({0, s * 90, s * -14});
    } else if (std::fabs(input.inputMove.y) > 0.1f) {
        parent->SetLocalEulerAngles({0, 0, 0});
    }
}

void AnimationController::JumpOffTheWall() {
    animState = AnimState::Fly;
    if (engine::Animator* animator = MainAnimator.Get()) {
        animator->SetFloat(hashClimbSpeed, 1);
        animator->SetTrigger(hashOnJump);
    }
    // The sensors would otherwise report the wall that is still close by and the climb could
    // resume at once.
    if (ClimbingSensors* sensors = climbingSensors.Get()) sensors->DisableSensorsForJumpOffTheWall();
}

}  // namespace game::player
