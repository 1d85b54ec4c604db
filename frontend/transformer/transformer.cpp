/*
 * Runs the change into a robot as a timed routine: the transformation model shows for
 * timeToTransformationToRobot seconds, then gives way to the robot, whose NPC body may be set on a
 * target. The transforming flag admits one change at a time: Transform raises it, and the end of
 * the wait, a failed start or DeInit lowers it.
 */
#include "frontend/transformer/transformer.h"

#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/npc/base_npc.h"
#include "core/audio/point_sound_manager.h"
#include "core/audio/type_of_sound.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "player/body/hit_entity.h"

namespace game::frontend {

void Transformer::Init(TransformerForm form) {
    if (initialized) return;
    initialized = true;
    if (engine::GameObject* robot = robotModel.Get()) robot->SetActive(true);
    currentForm = form;
}

void Transformer::DeInit() {
    StopAllRoutines();
    // A stopped routine never reaches its own reset of this flag, so without this line later calls
    // to Transform would be refused.
    transforming = false;
    if (engine::Collider* c = transformationCollider.Get()) c->SetEnabled(false);
    if (engine::GameObject* model = transformationModel.Get()) model->SetActive(false);
    initialized = false;
}

// The car is left where it stopped: the robot takes its place beside it.
bool Transformer::Transform(engine::GameObject* /*car*/, player::HitEntity* target) {
    if (!transforming) {
        transforming = true;
        if (StartRoutine(ToRobotRoutine(engine::Ref<player::HitEntity>(target)))) {
            PlaySound(core::TypeOfSound::TransformationMain);
            return true;
        }
        transforming = false;
    }
    PlaySound(core::TypeOfSound::Fail);
    return false;
}

void Transformer::PlaySound(core::TypeOfSound sound) {
    if (core::PointSoundManager* sounds = core::PointSoundManager::Instance())
        sounds->PlaySoundAtPoint(GetTransform().Position(), sound);
}

// The target is held as a Ref and resolved only after the wait, since it may be gone by then.
engine::Routine Transformer::ToRobotRoutine(engine::Ref<player::HitEntity> target) {
    if (engine::GameObject* model = transformationModel.Get()) model->SetActive(true);
    co_await engine::WaitForSeconds{timeToTransformationToRobot};
    if (engine::GameObject* model = transformationModel.Get()) model->SetActive(false);
    if (engine::GameObject* robot = robotModel.Get()) robot->SetActive(true);
    currentForm = TransformerForm::Robot;
    // Cleared before the checks below, so a change that ends without a target or an NPC body still
    // lets the next one start.
    transforming = false;
    player::HitEntity* who = target.Get();
    if (who == nullptr) co_return;
    // Parents are searched first; the children are tried only when no parent holds a body.
    auto* body = GetGameObject().GetComponentInParent<city::BaseNPC>(true);
    if (body == nullptr) body = GetGameObject().GetComponentInChildren<city::BaseNPC>(true);
    if (body == nullptr) co_return;
    // The cast gives null when the new controller is of another type, and the robot then gets no
    // target.
    if (auto* smart =
            dynamic_cast<city::SmartHumanoidController*>(body->ChangeController(city::NPCControllerType::Smart))) {
        smart->AddTarget(who, false);
        smart->InitBackToDummyLogic();
    }
}

}  // namespace game::frontend
