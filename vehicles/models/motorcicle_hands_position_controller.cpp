/*
 * Stores a rider's bone angles for three steering poses and puts them back on the bones. Record
 * reads the current local angles into the chosen pose, and Apply writes a pose out together with
 * the handlebar angle, while BoneHandler::Lerp blends a bone between the middle and one side. The
 * bones must be bound first; an unbound one is skipped throughout.
 */
#include "vehicles/models/motorcicle_hands_position_controller.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace game::vehicles {

namespace {

// Euler angles kept within 0..360, as recorded poses are.
engine::Vector3 Positive(engine::Vector3 angles) {
    // A recorded angle of -30 becomes 330, for example.
    return {engine::Repeat(angles.x, 360), engine::Repeat(angles.y, 360), engine::Repeat(angles.z, 360)};
}

}  // namespace

const engine::Quaternion& MotorcicleHandsPositionController::BoneState::QRotation() {
    // The quaternion is built on first use and then kept, so code that changes rotation must clear
    // rotInit or the old pose stays in effect.
    if (!rotInit) {
        _QRotation = engine::Euler(rotation);
        rotInit = true;
    }
    return _QRotation;
}

void MotorcicleHandsPositionController::BoneHandler::Lerp(float t) {
    engine::Transform* b = bone.Get();
    if (b == nullptr) return;
    // At -0.5 the bone stands halfway between middle and left. At 0 the right state is chosen, but
    // its weight is 0, so the result is the middle pose.
    BoneState& target = t >= 0 ? TurnRightState : TurnLeftState;
    // Points into this handler itself, so a copied handler would still point at the original's
    // state.
    curState = &target;
    b->SetLocalRotation(engine::Lerp(MiddleState.QRotation(), target.QRotation(), std::abs(t)));
}

void MotorcicleHandsPositionController::SetArms(engine::Transform* leftUpperarm, engine::Transform* leftForearm,
                                                engine::Transform* rightUpperarm, engine::Transform* rightForearm) {
    LeftArm.Upperarm.bone.Reset(leftUpperarm);
    LeftArm.Forearm.bone.Reset(leftForearm);
    RightArm.Upperarm.bone.Reset(rightUpperarm);
    RightArm.Forearm.bone.Reset(rightForearm);
}

void MotorcicleHandsPositionController::Record(Pose pose) {
    auto state = [pose](BoneHandler& h) -> BoneState& {
        return pose == Pose::Middle ? h.MiddleState : pose == Pose::Right ? h.TurnRightState : h.TurnLeftState;
    };
    for (BoneHandler* h : {&LeftArm.Upperarm, &LeftArm.Forearm, &RightArm.Upperarm, &RightArm.Forearm}) {
        const engine::Transform* b = h->bone.Get();
        if (b == nullptr) continue;
        BoneState& s = state(*h);
        s.rotation = Positive(b->LocalEulerAngles());
        // Makes the next QRotation call rebuild the quaternion from the new angles.
        s.rotInit = false;
    }
    const engine::Transform* spineBone = spine.spineTransform.Get();
    const engine::Transform* chestBone = spine.chestTransform.Get();
    if (pose == Pose::Middle) {
        if (spineBone != nullptr) spine.zeroSpinePosition = spineBone->LocalEulerAngles();
        if (chestBone != nullptr) spine.zeroChestPosition = chestBone->LocalEulerAngles();
    } else {
        // Spine and chest hold a single turned pose for both sides, so whichever side is recorded
        // last is the one kept.
        if (spineBone != nullptr) spine.maxSpinePosition = spineBone->LocalEulerAngles();
        if (chestBone != nullptr) spine.maxChestPosition = chestBone->LocalEulerAngles();
    }
}

void MotorcicleHandsPositionController::Apply(Pose pose) {
    for (BoneHandler* h : {&LeftArm.Upperarm, &LeftArm.Forearm, &RightArm.Upperarm, &RightArm.Forearm}) {
        engine::Transform* b = h->bone.Get();
        if (b == nullptr) continue;
        BoneState& s = pose == Pose::Middle  ? h->MiddleState
                       : pose == Pose::Right ? h->TurnRightState
                                             : h->TurnLeftState;
        h->curState = &s;
        b->SetLocalRotation(s.QRotation());
    }
    // With the defaults the handlebar goes to 30 for right, -30 for left and 0 for middle; its
    // other two local angles are set to 0.
    float steer = ZeroSteeringAngle;
    if (pose == Pose::Right) steer += MaxSteeringAngle;
    if (pose == Pose::Left) steer -= MaxSteeringAngle;
    if (engine::Transform* helm = SteeringWheel.Get()) helm->SetLocalEulerAngles({0, 0, steer});
    const bool middle = pose == Pose::Middle;
    if (engine::Transform* s = spine.spineTransform.Get())
        s->SetLocalEulerAngles(middle ? spine.zeroSpinePosition : spine.maxSpinePosition);
    if (engine::Transform* c = spine.chestTransform.Get())
        c->SetLocalEulerAngles(middle ? spine.zeroChestPosition : spine.maxChestPosition);
}

void MotorcicleHandsPositionController::SetMiddlePosition() {
    Record(Pose::Middle);
}
void MotorcicleHandsPositionController::SetRightPosition() {
    Record(Pose::Right);
}
void MotorcicleHandsPositionController::SetLeftPosition() {
    Record(Pose::Left);
}
void MotorcicleHandsPositionController::SetCharacterMiddlePosition() {
    Apply(Pose::Middle);
}
void MotorcicleHandsPositionController::SetCharacterRightPosition() {
    Apply(Pose::Right);
}
void MotorcicleHandsPositionController::SetCharacterLeftPosition() {
    Apply(Pose::Left);
}

}  // namespace game::vehicles
