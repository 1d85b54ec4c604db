#pragma once

#include "core/world/object_respawner.h"

namespace game::core {

// A respawner whose template can be swapped while the game runs (the garage's main vehicle).
class ControlableObjectRespawner : public ObjectRespawner {
public:
    using ObjectRespawner::ObjectRespawner;

    // Makes the template the new one (a spawn is allowed at once); with instantReturn the
    // object out goes back now, else it stays and the new template is used from the next spawn.
    void SetNewObject(const engine::Prefab& prefab, RespawnedObjectType type, bool instantReturn);
    // The object out, or null.
    engine::GameObject* GetControlledObject() const { return controlledObject.Get(); }
};

}  // namespace game::core
