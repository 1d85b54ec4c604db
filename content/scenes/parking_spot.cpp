/*
 * Once a second, ParkingSpot puts out a two-wheeler unless its last one is still active or its
 * sector is inactive; without a sector manager the sector does not matter.
 */
#include "content/scenes/parking_spot.h"

#include "content/prefabs/two_wheelers.h"
#include "core/world/sector_manager.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"

namespace content {

void ParkingSpot::Update() {
    checkTimer -= engine::Time::DeltaTime();
    if (checkTimer > 0) return;
    checkTimer = 1;
    if (parked && parked->ActiveInHierarchy()) return;
    const bool sectors = game::core::SectorManager::InstanceExists();
    if (sectors && !game::core::SectorManager::Instance().IsInActiveSector(position)) return;
    parked.Reset(&PlaceTwoWheeler(vehicleTemplate.c_str(), position, yaw));
}

}  // namespace content
