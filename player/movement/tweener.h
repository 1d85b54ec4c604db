#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Transform;
}

namespace game::player {

// A move or turn of a transform over a fixed time, stepped in the physics step.
struct Tween {
    virtual ~Tween() = default;
    // One step of dt seconds.
    virtual void Update(float dt) = 0;

    engine::Ref<engine::Transform> Transform;
    float Time = 0;
    float Timeout = 0;
    std::function<void()> callback;
};

struct TweenPos : Tween {
    void Update(float dt) override;
    engine::Vector3 TargetPos{0, 0, 0};
    engine::Vector3 StartPos{0, 0, 0};
};

struct TweenRot : Tween {
    void Update(float dt) override;
    engine::Quaternion TargetRot{1, 0, 0, 0};
    engine::Quaternion StartRot{1, 0, 0, 0};
};

// Moves or turns transforms over a fixed time in the physics step (vaulting and climbing).
// Tweens are neither merged nor cancelled: several may move one transform, the later winning.
class Tweener : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The registered tweener; else the one under the camera root, or a new one made there.
    static Tweener* Instance();
    static Tweener* InstanceOrNull();
    static bool InstanceExists();

    void MoveTo(engine::Transform& transform, engine::Vector3 targetPosition, float duration,
                std::function<void()> onFinish = {});
    void RotateTo(engine::Transform& transform, engine::Quaternion targetRotation, float duration,
                  std::function<void()> onFinish = {});
    size_t ActiveCount() const { return tweens.size(); }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    std::vector<std::unique_ptr<Tween>> tweens;
    std::vector<Tween*> finishedTweens;
};

}  // namespace game::player
