#pragma once
#include "engine/core/behaviour.h"
namespace engine {
class Rigidbody;
}
namespace game::vehicles {
class Autopilot : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
    void InitChase(engine::Rigidbody* body);
    void DeInit();
    virtual void DropPassangers() {}
    virtual void DropedCopKillEvent() {}
    virtual void ChangeDropedCopKillEvent() {}
    bool DriverExit = false;
    bool DriverWasKilled = false;
};
}  // namespace game::vehicles
