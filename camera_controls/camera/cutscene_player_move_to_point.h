#pragma once

#include "core/scenes/cutscene.h"
#include "core/utilities/input_filter.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game::player {
class Player;
}

namespace game::camera_controls {

// A cut-scene step that walks the hero to a point along a navigation path, steering its
// animation controller as the stick would.
class CutscenePlayerMoveToPoint : public core::Cutscene {
public:
    using Cutscene::Cutscene;

    void StartScene() override;
    void EndScene(bool isCheck) override;

    float MoveSpeed = 1;
    engine::Ref<engine::Transform> EndPosition;
    float DistanceToPoint = 0.5f;
    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<player::Player> player;
    engine::Ref<engine::NavMeshAgent> agent;
    InputFilter velocityFilter{10, 1};

protected:
    void Update() override;

private:
    engine::Routine MoveToPoint();

    engine::RoutineHandle moveRoutine;
    bool endingFromRoutine = false;
};

}  // namespace game::camera_controls
