#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class Collider;
}

namespace game::core {
enum class TypeOfSound;
}

namespace game::player {
class HitEntity;
}

namespace game::frontend {

class TransformerTransforming;

enum class TransformerForm : int32_t { Robot = 0, Car = 1 };

// The robot-to-car transformer on a transformer body. (So far what the hero loader writes and
// the form and transforming flags others read; the transformation comes with the transformer
// mode.)
class Transformer : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Once until DeInit: shows the robot model and takes the form.
    void Init(TransformerForm form);
    // Stops any transformation and hides the transformation model and collider.
    void DeInit();
    bool Initialized() const { return initialized; }
    // Starts the change from car form into the robot aimed at target (which may be none), with
    // its sound; refused with the failure sound while a change runs. When it ends with a
    // target, the robot's NPC body fights it.
    bool Transform(engine::GameObject* car, player::HitEntity* target);

    TransformerForm currentForm = TransformerForm::Robot;
    bool transforming = false;
    bool UseTransformerTransforming = false;
    engine::Ref<TransformerTransforming> transformerTransforming;
    engine::Ref<engine::GameObject> robotModel;
    engine::Ref<engine::GameObject> transformationModel;
    engine::Ref<engine::Collider> transformationCollider;
    bool isPlayer = false;
    engine::Prefab carPrefab;
    float timeToTransformationToTransport = 0;
    float timeToTransformationToRobot = 0;

private:
    engine::Routine ToRobotRoutine(engine::Ref<player::HitEntity> target);
    void PlaySound(core::TypeOfSound sound);

    bool initialized = false;
};

}  // namespace game::frontend
