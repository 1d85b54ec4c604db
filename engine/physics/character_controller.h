#pragma once

#include "engine/physics/collider.h"

namespace engine {

// An upright capsule moved by hand: Move slides it along what it meets, climbs steps up to
// the step offset and walkable slopes up to the slope limit, and reports where it touched.
// Bodies bump into it; it is never pushed by the solver.
class CharacterController final : public Collider {
public:
    explicit CharacterController(GameObject& owner);

    const Vector3& Center() const { return center_; }
    void SetCenter(const Vector3& center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    // Degrees.
    float SlopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
    float StepOffset() const { return stepOffset_; }
    void SetStepOffset(float offset) { stepOffset_ = offset < 0 ? 0 : offset; }
    float SkinWidth() const { return skinWidth_; }
    void SetSkinWidth(float width) { skinWidth_ = width < 0.001f ? 0.001f : width; }
    float MinMoveDistance() const { return minMoveDistance_; }
    void SetMinMoveDistance(float distance) { minMoveDistance_ = distance; }

    // Moves by motion (world metres) with collisions; returns the sides that touched.
    uint32_t Move(const Vector3& motion);
    // Moves at speed (metres per second, the vertical part ignored) under gravity for one
    // frame; returns whether it stands on the ground.
    bool SimpleMove(const Vector3& speed);
    bool IsGrounded() const { return grounded_; }
    uint32_t Flags() const { return flags_; }
    // The last move divided by the frame time.
    Vector3 Velocity() const { return velocity_; }

    Vector3 ClosestPoint(const Vector3& point) const override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    Vector3 ShapeCenter() const override { return center_; }

private:
    // Sweeps the capsule from position along motion, sliding up to a few times; adds flags.
    Vector3 Slide(Vector3 position, Vector3 motion, bool horizontal, uint32_t& flags);

    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float slopeLimit_ = 45;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    float minMoveDistance_ = 0.001f;
    bool grounded_ = false;
    uint32_t flags_ = CollidedNone;
    Vector3 velocity_{0, 0, 0};
    float fallSpeed_ = 0;
};

}  // namespace engine
