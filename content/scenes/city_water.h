#pragma once

namespace engine {
class GameObject;
}

namespace content {

// Water along the north edge of the generated city: a trigger volume on the "Water" layer with
// its origin at the surface, level with the streets, over a sea bed 8 m down. Call after the
// city's layout; returns the water volume.
engine::GameObject& BuildCityWater();

}  // namespace content
