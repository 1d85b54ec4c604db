#pragma once

namespace engine {
class World;
}

namespace game::vehicles {
class DrivableVehicle;
class DummyDriver;
}  // namespace game::vehicles

namespace content {

// The seated drivers of city cars: "DummyDriver" (a civilian who becomes a "PedestrianNPC"
// outside the car) and "CopDummyDriver" (an officer who becomes a "CopNPC"), the seated model
// "DriverModel" they put in the seat and the driver's hit box "DriverHitBox" at its hips.
inline constexpr const char* kDummyDriverTemplate = "DummyDriver";
inline constexpr const char* kCopDummyDriverTemplate = "CopDummyDriver";
inline constexpr const char* kDriverModelTemplate = "DriverModel";
inline constexpr const char* kDriverHitBoxTemplate = "DriverHitBox";

void RegisterDummyDriverPrefabs(engine::World& world);
// Takes a dummy driver of the template from the pools, parents it to the car and seats it
// (what the traffic does for a car it sends out); null without pools.
game::vehicles::DummyDriver* SeatDummyDriver(game::vehicles::DrivableVehicle& car, const char* dummyTemplate);

}  // namespace content
