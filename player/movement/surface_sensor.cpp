/*
 * Sorts the hits of one downward ray by layer into water and ground and keeps the highest point of
 * both. The inherited physics step and Init run this check in place of the base one, while the
 * inherited trigger handlers supply the count behind InWater. With no ground hit groundHeight
 * keeps its last value, so it is to be read together with AboveGround.
 */
#include "player/movement/surface_sensor.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace game::player {

void SurfaceSensor::Awake() {
    WaterSensor::Awake();
    // The base Awake has just put waterHeight at its default, so both heights start at -1000.
    groundHeight = waterHeight;
    surfaceRaycastHits.reserve(MaxHits);
}

void SurfaceSensor::CheckSurface() {
    currSurfaceStatePack.InWater = waterTriggersCount > 0;
    const engine::Vector3 origin = GetTransform().Position() + TransformPositionOffset;
    // The water volumes are triggers: the ray must see them to find the surface below.
    const int count = engine::Physics::RaycastNonAlloc(origin, {0, -1, 0}, currentHits, CheckingRayLenght,
                                                       SurfaceLayerMask, engine::QueryTriggerInteraction::Collide);
    // Slots past count may hold hits of earlier checks and must not be read.
    surfaceRaycastHits.assign(currentHits.begin(), currentHits.begin() + count);
    currSurfaceStatePack.AboveGround = false;
    currSurfaceStatePack.AboveWater = false;
    bool waterSeen = false;
    bool groundSeen = false;
    for (const engine::RaycastHit& hit : surfaceRaycastHits) {
        if (hit.collider != nullptr && hit.collider->GetGameObject().Layer() == waterLayerNumber) {
            // In water the height taken on entering the trigger stands; the ray must not overwrite
            // it.
            if (!currSurfaceStatePack.InWater) {
                waterHeight = waterSeen ? std::max(waterHeight, hit.point.y) : hit.point.y;
                waterSeen = true;
            }
            currSurfaceStatePack.AboveWater = true;
        } else {
            groundHeight = groundSeen ? std::max(groundHeight, hit.point.y) : hit.point.y;
            groundSeen = true;
            currSurfaceStatePack.AboveGround = true;
        }
    }
    if (currSurfaceStatePack.InWater) currSurfaceStatePack.AboveWater = false;
}

}  // namespace game::player
