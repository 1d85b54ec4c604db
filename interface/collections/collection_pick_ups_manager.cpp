/*
 * Keeps two maps that mirror each other, so a pickup has at most one respawner and a respawner at
 * most one pickup. Creation stores the pair; collection looks the respawner up and marks it taken.
 */
#include "interface/collections/collection_pick_ups_manager.h"

#include "engine/core/game_object.h"

#include "core/world/object_respawner.h"

namespace game::interface {

void CollectionPickUpsManager::OnPickupCreate(core::ObjectRespawner* respawner, engine::GameObject* pickup) {
    if (pickup == nullptr || respawner == nullptr) return;
    // With R1-P1 and R2-P2 stored, recording R1-P2 drops P1 here and R2 below, leaving just R1-P2.
    if (auto old = pickupsByRespawner.find(respawner); old != pickupsByRespawner.end())
        respawnersByPickup.erase(old->second.Raw());
    if (auto old = respawnersByPickup.find(pickup); old != respawnersByPickup.end())
        pickupsByRespawner.erase(old->second.Raw());
    pickupsByRespawner[respawner] = engine::Ref<engine::GameObject>(pickup);
    respawnersByPickup[pickup] = engine::Ref<core::ObjectRespawner>(respawner);
}

void CollectionPickUpsManager::OnPickupCollected(engine::GameObject* pickup) {
    if (core::ObjectRespawner* respawner = RespawnerOf(pickup)) respawner->SetIsTaken(true);
}

core::ObjectRespawner* CollectionPickUpsManager::RespawnerOf(const engine::GameObject* pickup) const {
    auto found = respawnersByPickup.find(pickup);
    return found == respawnersByPickup.end() ? nullptr : found->second.Get();
}

}  // namespace game::interface
