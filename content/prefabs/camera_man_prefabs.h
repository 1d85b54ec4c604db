#pragma once

namespace engine {
class World;
}

namespace content {

// The three allied soldiers "CameraMan_1" to "CameraMan_3" the spawn director takes from
// "ToiletNodePool".
void RegisterCameraManPrefabs(engine::World& world);

}  // namespace content
