/*
 * Moves and turns transforms by blending from a start pose to a target. MoveTo and RotateTo record
 * the pose at the call and queue a tween; FixedUpdate steps the queue in order, runs the callback
 * of a tween whose time is up, and removes finished ones after the loop. Instance gives callers
 * the shared object, finding or making it under the camera root on demand.
 */
#include "player/movement/tweener.h"

#include <algorithm>

#include "camera_controls/camera/camera_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"

namespace game::player {

void TweenPos::Update(float dt) {
    Timeout += dt;
    engine::Transform* t = Transform.Get();
    if (t == nullptr) return;
    // With Time 2 and Timeout 0.5 this is a quarter of the way; the clamp keeps the last step from
    // overshooting, and a Time of zero jumps straight to the target.
    const float f = Time > 0 ? engine::Clamp01(Timeout / Time) : 1.0f;
    t->SetPosition(StartPos + (TargetPos - StartPos) * f);
}

void TweenRot::Update(float dt) {
    Timeout += dt;
    engine::Transform* t = Transform.Get();
    if (t == nullptr) return;
    const float f = Time > 0 ? engine::Clamp01(Timeout / Time) : 1.0f;
    t->SetRotation(glm::slerp(StartRot, TargetRot, f));
}

Tweener* Tweener::Instance() {
    if (Tweener* live = engine::Instance<Tweener>::Get()) return live;
    // Without a camera manager there is no root to hang the tweener on, so callers have to expect
    // null.
    camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance();
    if (cameras == nullptr) return nullptr;
    engine::Transform& root = cameras->GetTransform();
    if (Tweener* found = root.GetGameObject().GetComponentInChildren<Tweener>(true)) {
        engine::Instance<Tweener>::Claim(*found);
        return found;
    }
    engine::GameObject& made = engine::GameObject::Create("Tweener");
    made.GetTransform().SetParent(&root, false);
    return &made.AddComponent<Tweener>();
}

Tweener* Tweener::InstanceOrNull() {
    return engine::Instance<Tweener>::Get();
}

bool Tweener::InstanceExists() {
    return engine::Instance<Tweener>::Exists();
}

void Tweener::Awake() {
    engine::Instance<Tweener>::Claim(*this);
}

void Tweener::MoveTo(engine::Transform& transform, engine::Vector3 targetPosition, float duration,
                     std::function<void()> onFinish) {
    auto tween = std::make_unique<TweenPos>();
    tween->Transform.Reset(&transform);
    tween->Time = duration;
    tween->StartPos = transform.Position();
    tween->TargetPos = targetPosition;
    tween->callback = std::move(onFinish);
    tweens.push_back(std::move(tween));
}

void Tweener::RotateTo(engine::Transform& transform, engine::Quaternion targetRotation, float duration,
                       std::function<void()> onFinish) {
    auto tween = std::make_unique<TweenRot>();
    tween->Transform.Reset(&transform);
    tween->Time = duration;
    tween->StartRot = transform.Rotation();
    tween->TargetRot = targetRotation;
    tween->callback = std::move(onFinish);
    tweens.push_back(std::move(tween));
}

void Tweener::FixedUpdate() {
    const float dt = engine::Time::FixedDeltaTime();
    // Tweens added by a callback start in the next step.
    const size_t count = tweens.size();
    // A callback may add tweens and make the vector reallocate; the tween reference stays valid
    // because the vector holds pointers.
    for (size_t i = 0; i < count && i < tweens.size(); ++i) {
        Tween& tween = *tweens[i];
        if (!tween.Transform) {
            // Its transform is gone: the tween is dropped without its callback.
            finishedTweens.push_back(&tween);
            continue;
        }
        tween.Update(dt);
        // A duration of 0.05 with steps of 0.02 ends in the third step, at the exact target.
        if (tween.Time <= tween.Timeout) {
            if (tween.callback) tween.callback();
            finishedTweens.push_back(&tween);
        }
    }
    if (finishedTweens.empty()) return;
    // Erasing keeps the order of the rest, on which the later tween winning depends.
    std::erase_if(tweens, [this](const std::unique_ptr<Tween>& t) {
        return std::find(finishedTweens.begin(), finishedTweens.end(), t.get()) != finishedTweens.end();
    });
    finishedTweens.clear();
}

}  // namespace game::player
