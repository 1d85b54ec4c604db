#pragma once

namespace engine {
class World;
}

namespace content {

// The pooled driver of civilian traffic cars "TrafficDriver": the driving brain, a trigger box
// ahead of the driver point as its forward sensor and the engine's sound source.
inline constexpr const char* kTrafficDriverTemplate = "TrafficDriver";

void RegisterTrafficDriverPrefabs(engine::World& world);

}  // namespace content
