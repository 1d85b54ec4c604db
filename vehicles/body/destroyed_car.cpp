/*
 * Scatters a wreck's wheels and gathers them up again, so that one pooled wreck can be used many
 * times. Init notes where each wheel sits and then pushes it away; DeInitWithDelay waits, restores
 * the wheels from those notes and hands the wreck back. The restoring part has nothing to work on
 * unless Init ran first.
 */
#include "vehicles/body/destroyed_car.h"

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"

namespace game::vehicles {

void DestroyedCar::Init() {
    // Noted before a wheel is detached, because local places depend on the parent; a reused wreck
    // keeps its first notes.
    if (startedTranforms.empty()) {
        for (const auto* side : {&LeftWheels, &RightWheels}) {
            for (const engine::Ref<engine::Rigidbody>& wheel : *side) {
                if (engine::Rigidbody* body = wheel.Get()) {
                    const engine::Transform& t = body->GetTransform();
                    startedTranforms.push_back({engine::Ref<engine::GameObject>(&body->GetGameObject()),
                                                t.LocalPosition(), t.LocalRotation()});
                }
            }
        }
    }
    // Loose from the wreck: under its topmost parent, or in the scene's root.
    engine::Transform* parent = GetTransform().Parent();
    engine::Transform* top = parent != nullptr ? &parent->Root() : nullptr;
    const engine::Vector3 right = GetTransform().Right();
    auto throwOff = [&](const std::vector<engine::Ref<engine::Rigidbody>>& wheels, engine::Vector3 direction) {
        for (const engine::Ref<engine::Rigidbody>& wheel : wheels) {
            engine::Rigidbody* body = wheel.Get();
            if (body == nullptr) continue;
            // Keeping the world pose lets the wheel start flying from where it sat.
            body->GetTransform().SetParent(top, true);
            body->AddForce(direction * WheelPushStrength);
        }
    };
    throwOff(LeftWheels, -right);
    throwOff(RightWheels, right);
}

void DestroyedCar::DeInitWithDelay(float delay) {
    StartRoutine(DeInitRoutine(delay));
}

engine::Routine DestroyedCar::DeInitRoutine(float delay) {
    co_await engine::WaitForSeconds{delay};
    // The wheels return before the wreck is pooled, or the next Init would throw them from
    // wherever they landed.
    for (const StartedTranform& started : startedTranforms) {
        engine::GameObject* wheel = started.Object.Get();
        if (wheel == nullptr) continue;
        wheel->GetTransform().SetParent(&GetTransform(), false);
        wheel->GetTransform().SetLocalPosition(started.LocalPosition);
        wheel->GetTransform().SetLocalRotation(started.LocalRotation);
    }
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(&GetGameObject());
}

}  // namespace game::vehicles
