#pragma once

#include <map>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::core {
class ObjectRespawner;
}

namespace game::interface {

// The city's collection items and the spawn points they came from.
class CollectionPickUpsManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
    ~CollectionPickUpsManager() override;

    static CollectionPickUpsManager* Instance() { return instance; }

    // Records the point and its item both ways, replacing earlier pairs of either; nothing for
    // an empty item.
    void OnPickupCreate(core::ObjectRespawner* respawner, engine::GameObject* pickup);
    // The player collected the item: its point spawns it no more.
    void OnPickupCollected(engine::GameObject* pickup);
    core::ObjectRespawner* RespawnerOf(const engine::GameObject* pickup) const;

protected:
    void Awake() override { instance = this; }

private:
    static inline CollectionPickUpsManager* instance = nullptr;
    std::map<const core::ObjectRespawner*, engine::Ref<engine::GameObject>> pickupsByRespawner;
    std::map<const engine::GameObject*, engine::Ref<core::ObjectRespawner>> respawnersByPickup;
};

}  // namespace game::interface
