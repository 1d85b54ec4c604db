#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"

namespace game::player {
class HitEntity;
}
namespace game::items_shop {
class PickUp;
}

namespace game::core {

enum class RespawnedObjectType { None = -1, Entity = 0, Pickup = 1, CollectionItem = 2 };

// A spawn point that puts one pooled object (an NPC, a pickup or a collection item) at its
// place whenever it is switched on and nothing of its own is out; after its object was killed
// or taken it waits RespawnTime first.
class ObjectRespawner : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void SetIsTaken(bool taken) { isTaken = taken; }
    void SetCollectionRespawner() { ObjectType = RespawnedObjectType::CollectionItem; }
    bool IsTaken() const { return isTaken; }

    engine::Prefab ObjectPrefab;
    RespawnedObjectType ObjectType = RespawnedObjectType::Entity;
    float RespawnTime = 60;
    bool SpawnGuardNpc = false;
    bool SpawnManiacNpc = false;
    bool DebugVal = false;

protected:
    void OnEnable() override { Respawn(); }
    // The spawn logic of each switching on.
    void Respawn();

    engine::Ref<engine::GameObject> controlledObject;
    float lostControllTime = 0;
    bool isTaken = false;

private:
    void OnReturned();

    bool awaked = false;
    engine::Ref<player::HitEntity> entity;
    engine::Ref<items_shop::PickUp> pickup;
};

}  // namespace game::core
