#pragma once

#include <vector>

namespace engine {
class World;
}

namespace content {

// The invasion's enemy, boss, rocket and effect templates of "ToiletNodePool".
void RegisterInvasionEnemyPrefabs(engine::World& world);
// Their names, in the order the pool takes them.
const std::vector<const char*>& InvasionEnemyPrefabNames();

}  // namespace content
