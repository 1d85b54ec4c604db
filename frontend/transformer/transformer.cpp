#include "frontend/transformer/transformer.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace game::frontend {

void Transformer::Init(TransformerForm form) {
    if (initialized) return;
    initialized = true;
    if (engine::GameObject* robot = robotModel.Get()) robot->SetActive(true);
    currentForm = form;
}

void Transformer::DeInit() {
    StopAllRoutines();
    transforming = false;
    if (engine::Collider* c = transformationCollider.Get()) c->SetEnabled(false);
    if (engine::GameObject* model = transformationModel.Get()) model->SetActive(false);
    initialized = false;
}

}  // namespace game::frontend
