/*
 * Takes one object from the pool for a spawn point and keeps hold of it until the pool reports its
 * return. Respawn, run from OnEnable, does both the taking and the switching on. OnReturned,
 * hooked into the pool's return event, lets go of the object and may set lostControllTime, which
 * the next Respawn compares with the scaled clock. Nothing here watches the clock in between, so
 * the end of the wait alone brings nothing back.
 */
#include "core/world/object_respawner.h"

#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/npc/base_controller_npc.h"
#include "city/npc/base_npc.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "interface/collections/collection_pick_ups_manager.h"
#include "items_shop/pickups/collection_pickup.h"
#include "items_shop/pickups/pick_up.h"
#include "items_shop/pickups/pick_up_manager.h"
#include "player/body/hit_entity.h"
#include "player/world/entity_manager.h"

namespace game::core {

void ObjectRespawner::Respawn() {
    if (!awaked) {
        awaked = true;
        if (!ObjectPrefab.IsSet()) return;
        // The authoring preview of the template.
        if (GetTransform().ChildCount() > 0) engine::DestroyImmediate(&GetTransform().GetChild(0)->GetGameObject());
    }
    if (!ObjectPrefab.IsSet()) return;
    PoolManager* pools = PoolManager::Instance();
    // Stays null while an object is still out, the wait is running, there is no pool manager, or a
    // collection item is marked as taken.
    engine::GameObject* taken = nullptr;
    // A full pool gives nothing: the point stays empty until its next switching on.
    if (!controlledObject && engine::Time::ScaledTime() >= lostControllTime && pools != nullptr &&
        !(ObjectType == RespawnedObjectType::CollectionItem && isTaken))
        taken = pools->TryGetFromPool(ObjectPrefab, GetTransform().Position(), GetTransform().Rotation());
    if (taken != nullptr) {
        engine::GameObject& object = *taken;
        // The component found on the object overrides the configured type, and must do so before
        // the branch below chooses between entity and pickup.
        if (object.GetComponent<items_shop::CollectionPickup>() != nullptr)
            ObjectType = RespawnedObjectType::CollectionItem;
        controlledObject.Reset(&object);
        if (ObjectType == RespawnedObjectType::Entity) {
            entity.Reset(object.GetComponentInChildren<player::HitEntity>(true));
            if (auto* npc = object.GetComponent<city::BaseNPC>()) {
                npc->QuietControllerType = city::NPCControllerType::Simple;
                city::BaseControllerNPC* controller = nullptr;
                npc->ChangeController(SpawnGuardNpc ? city::NPCControllerType::Smart : city::NPCControllerType::Simple,
                                      controller);
                // Only a guard gets the fighting controller, and a guard always attacks on its own.
                if (auto* smart = dynamic_cast<city::SmartHumanoidController*>(controller))
                    smart->IsFCKingManiac = true;
            }
        } else {
            pickup.Reset(object.GetComponent<items_shop::PickUp>());
        }
        // The event may fire after this point is gone, so the callback holds a Ref and tests it
        // first.
        engine::Ref<ObjectRespawner> self(this);
        pools->AddBeforeReturnEvent(&object, PoolEvent([self](engine::GameObject&) {
            if (self) self->OnReturned();
        }));
    }
    // Also reached with an object left out by an earlier run, which is then switched on again. It
    // becomes a sibling of the point, not a child, so switching off the point's own object does
    // not take it along.
    if (engine::GameObject* object = controlledObject.Get()) {
        object->GetTransform().SetParent(GetTransform().Parent(), true);
        object->SetActive(true);
    }
    if (ObjectType == RespawnedObjectType::CollectionItem) {
        if (auto* collections = interface::CollectionPickUpsManager::Instance())
            collections->OnPickupCreate(this, controlledObject.Get());
    }
    if (DebugVal) {
        engine::Log::Info("controlledObject = " + (controlledObject ? controlledObject->Name() : std::string("null")));
        engine::Log::Info("respawner = " + GetGameObject().Name());
    }
}

void ObjectRespawner::OnReturned() {
    // With RespawnTime 60, an object killed at 100 sets lostControllTime to 160: a switching on at
    // 150 leaves the place empty, one at 160 may fill it.
    bool lost = false;
    if (ObjectType == RespawnedObjectType::Entity) {
        lost = player::EntityManager::Instance().EntityWasKilled(entity.Get());
    } else if (items_shop::PickUpManager* pickups = items_shop::PickUpManager::Instance()) {
        lost = pickups->PickupWasTaked(pickup.Get());
    }
    // Only a killed or taken object waits; one merely put away may come back at once.
    if (lost) lostControllTime = engine::Time::ScaledTime() + RespawnTime;
    // Respawn takes nothing new while this is set.
    controlledObject.Reset();
}

}  // namespace game::core
