#pragma once

#include <map>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::core {
class ObjectRespawner;
}

namespace game::interface {

// The city's collection items and the spawn points they came from.
class CollectionPickUpsManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static CollectionPickUpsManager* Instance() { return engine::Instance<CollectionPickUpsManager>::Get(); }
    static CollectionPickUpsManager* InstanceOrNull() { return engine::Instance<CollectionPickUpsManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<CollectionPickUpsManager>::Exists(); }

    // Records the point and its item both ways, replacing earlier pairs of either; nothing for
    // an empty item.
    void OnPickupCreate(core::ObjectRespawner* respawner, engine::GameObject* pickup);
    // The player collected the item: its point spawns it no more.
    void OnPickupCollected(engine::GameObject* pickup);
    core::ObjectRespawner* RespawnerOf(const engine::GameObject* pickup) const;

protected:
    void Awake() override { engine::Instance<CollectionPickUpsManager>::Claim(*this); }

private:
    std::map<const core::ObjectRespawner*, engine::Ref<engine::GameObject>> pickupsByRespawner;
    std::map<const engine::GameObject*, engine::Ref<core::ObjectRespawner>> respawnersByPickup;
};

}  // namespace game::interface
