#pragma once

#include "city/npc/base_controller_npc.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace game::player {
class HitEntity;
}

namespace game::city {

class DummyNPCSensor;

// The quiet walker: turns toward its move point and walks there on its walk animation while
// nothing blocks its sensor; a hit makes the NPC fight.
class SimpleHumanoidController : public BaseControllerNPC {
public:
    using BaseControllerNPC::BaseControllerNPC;

    // Starts where the NPC stands and listens for hits on its status.
    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;

    void SetMovePoint(engine::Vector3 point) { MovePoint = point; }
    bool IsMoving() const { return isMoving; }
    // The status was hit: the NPC turns on the disturber.
    void BecomeSmartOnHit(player::HitEntity* disturber);

    bool DebugLog_SimpleHumanoidController = false;
    float StoppingDistance = 1;
    float RotateSpeed = 1;
    engine::Ref<DummyNPCSensor> ObstacleSensor;
    engine::Vector3 MovePoint{0};

protected:
    void Update() override;
    // The sensor lets the NPC walk (no sensor never blocks).
    bool SensorAllowsMoving() const;

    bool isMoving = false;

private:
    // Turns the NPC toward MovePoint: small angles close quickly, large turns take longer.
    void RotateTowardsMovePoint(engine::Transform& npc) const;

    engine::Subscription onHit_;
};

}  // namespace game::city
