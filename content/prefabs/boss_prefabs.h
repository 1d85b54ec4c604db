#pragma once

namespace engine {
class World;
}

namespace content {

// The mission boss template (a BossManager at its root).
inline constexpr const char* kBossPrefab = "Boss";

// The boss and its shots, as templates.
void RegisterBossPrefabs(engine::World& world);

}  // namespace content
