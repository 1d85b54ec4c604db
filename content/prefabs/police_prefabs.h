#pragma once

#include "content/prefabs/dummy_driver_prefabs.h"

namespace engine {
class World;
}

namespace content {

// The police of the traffic: "PoliceCar" (a city car in police paint), "PoliceAutopilot" (its
// pooled driver with the engine sound and the navigation agent on a child that only plans the
// way) and the seated officer "CopDummyDriver" (kCopDummyDriverTemplate of the dummy drivers,
// who becomes a "CopNPC" outside the car).
inline constexpr const char* kPoliceCarTemplate = "PoliceCar";
inline constexpr const char* kPoliceAutopilotTemplate = "PoliceAutopilot";
// The driver of a police tank: the same autopilot with the turret's controller, armed by the
// chase and disarmed when the driver stops, firing "PoliceTankCannon" (a launcher that never
// runs dry). "PoliceTank" is the tank it drives.
inline constexpr const char* kPoliceTankAutopilotTemplate = "PoliceTankAutopilot";
inline constexpr const char* kPoliceTankCannonTemplate = "PoliceTankCannon";
inline constexpr const char* kPoliceTankTemplate = "PoliceTank";

void RegisterPolicePrefabs(engine::World& world);

}  // namespace content
