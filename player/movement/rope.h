#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "player/movement/rope_points_maker.h"

namespace engine {
class LineRenderer;
class Material;
class Transform;
}  // namespace engine

namespace game::player {

// The hero's rope as a line from the hand to its target: it uncoils as a narrowing spiral,
// straightens, then stays on a fixed point or a moving object, or after a miss fades at once.
// The rope object sits at the hand and looks at the target, so the line's z runs along it.
class Rope : public engine::Behaviour {
public:
    enum class State : int32_t {
        disabled = 0,
        increasing = 1,
        straightening = 2,
        decreasing = 3,
        dragDecreasing = 4,
        fail = 5,
    };

    explicit Rope(engine::GameObject& owner);
    ~Rope() override;

    // Attaches to a fixed point (ignored within 1 m of the hand).
    void ShootTarget(engine::Vector3 targetPoint, float uncoilTime, float straightenTime, bool useDelay);
    // Attaches to a point that moves with the object.
    void ShootMovingTarget(engine::Transform& target, engine::Vector3 offset, float uncoilTime, float straightenTime,
                           bool useDelay);
    // Shows a miss along dir of that length.
    void ShootFail(engine::Vector3 dir, float length, float uncoilTime, float straightenTime, bool useDelay);
    // Hidden.
    void Disable();
    // Fades out.
    void Decrease();
    bool RopeEnabled() const;
    // The point the rope ends at now.
    engine::Vector3 target() const;
    // The line is revealed along its length up to n (the material's "_Progress").
    void SetRopeExpandProgress(float n);

    engine::Ref<engine::Transform> HookPlaceholder;
    State state = State::disabled;
    float StartDelay = 0;
    float increasingTime = 0.5f;
    float straighteningTime = 0.5f;
    float dragDecreasingTime = 0.1f;
    float startTime = 0;
    bool failShoot = false;
    engine::Vector3 staticTarget{0, 0, 0};
    engine::Ref<engine::Transform> movingTarget;
    engine::Vector3 offset{0, 0, 0};
    std::shared_ptr<engine::Material> mat;
    engine::Ref<engine::LineRenderer> lr;
    std::unique_ptr<RopePointsMaker> maker;
    float t = 0;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // Moves the rope object to the hand and turns it to look at the point.
    void PlaceAt(engine::Vector3 lookAt);
    void Show(float length, float uncoilTime, float straightenTime);
    void SetLine(const std::vector<engine::Vector3>& points);
};

}  // namespace game::player
