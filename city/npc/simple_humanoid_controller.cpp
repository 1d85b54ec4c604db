/*
 * Steers an NPC toward one point and hands it to a smart controller when it is hit. Init joins the
 * hit event, and Update then decides each time whether to walk, turns the body and sets the
 * animator flag. A hit goes through BecomeSmartOnHit, which swaps the controller. DeInit drops the
 * subscription and the NPC, after which Update returns at once.
 */
#include "city/npc/simple_humanoid_controller.h"

#include <algorithm>
#include <limits>

#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/npc/base_npc.h"
#include "city/npc/base_status_npc.h"
#include "city/npc/dummy_npc_sensor.h"
#include "core/scenes/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"

namespace game::city {

void SimpleHumanoidController::Init(BaseNPC& controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    // The distance to the target starts at 0, so the NPC stands still until SetMovePoint is
    // called, and a reused controller forgets its old point.
    MovePoint = controlledNPC.GetTransform().Position();
    if (BaseStatusNPC* status = controlledNPC.StatusNpc.Get()) {
        engine::Ref<SimpleHumanoidController> self(this);
        onHit_ = status->OnHitEvent.Join([self](player::HitEntity* disturber) {
            if (self) self->BecomeSmartOnHit(disturber);
        });
    }
}

void SimpleHumanoidController::DeInit() {
    onHit_ = {};
    currentControlledNpc.Reset();
    isInited = false;
}

bool SimpleHumanoidController::SensorAllowsMoving() const {
    const DummyNPCSensor* sensor = ObstacleSensor.Get();
    return sensor == nullptr || sensor->CanMove();
}

void SimpleHumanoidController::Update() {
    if (!isInited) return;
    BaseNPC* npc = currentControlledNpc.Get();
    if (npc == nullptr) return;
    engine::Transform& body = npc->GetTransform();
    // The distance includes height, while the turn below ignores it. At exactly StoppingDistance
    // the NPC already counts as arrived.
    isMoving = engine::Distance(body.Position(), MovePoint) > StoppingDistance && SensorAllowsMoving();
    RotateTowardsMovePoint(body);
    // The walk animation moves the body; the controller only turns it and says whether to walk.
    if (engine::Animator* animator = npc->NPCAnimator.Get()) animator->SetBool("Walk", isMoving);
}

void SimpleHumanoidController::RotateTowardsMovePoint(engine::Transform& npc) const {
    engine::Vector3 toPoint = MovePoint - npc.Position();
    toPoint.y = 0;
    const engine::Vector3 direction = engine::Normalize(toPoint);
    const engine::Vector3 forward = npc.Forward();
    // 0 when facing the target, 0.5 at a right angle, 1 when facing away. With RotateSpeed 1 and a
    // 0.02 s step, a right angle gives t = 0.02 / 0.5 = 0.04, and any value of 0.02 or less
    // finishes the turn.
    const float away = 0.5f - 0.5f * engine::Dot(direction, forward);
    // Already facing the target: leaving here avoids a division by zero, or by a negative value
    // when rounding lifts the dot product above 1.
    if (away <= std::numeric_limits<float>::denorm_min()) return;
    const float t = std::min(RotateSpeed * engine::Time::DeltaTime() / away, 1.0f);
    const engine::Vector3 turned = engine::Slerp(forward, direction, t);
    if (engine::Magnitude(turned) > 0.00001f) npc.SetRotation(engine::LookRotation(turned));
}

void SimpleHumanoidController::BecomeSmartOnHit(player::HitEntity* disturber) {
    BaseNPC* npc = currentControlledNpc.Get();
    if (npc == nullptr) return;
    BaseControllerNPC* controller = nullptr;
    // Copied before the swap, because members must not be read after it.
    const bool debug = DebugLog_SimpleHumanoidController;
    npc->ChangeController(NPCControllerType::Smart, controller);
    // This controller went back to its pool just now: only locals from here on.
    if (auto* smart = dynamic_cast<SmartHumanoidController*>(controller)) {
        smart->InitBackToDummyLogic();
        if (debug && core::GameManager::ShowDebugs() && disturber != nullptr) {
            engine::Log::Info("Hit by " + disturber->GetGameObject().Name());
        }
        smart->AddPersonalTarget(disturber);
    }
}

}  // namespace game::city
