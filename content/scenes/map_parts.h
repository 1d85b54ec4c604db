#pragma once

namespace engine {
class Scene;
}

namespace content {

// The mini-map: the top-down camera over the map plane drawn from the generated city, the
// waypoint and the player's full-map mark; on the HUD the small map, its button and the full
// map with its touch area.
void BuildMiniMap(engine::Scene& scene);
// The guide line from the hero to the quest's target along the navigation mesh.
void BuildGuideLine(engine::Scene& scene);

}  // namespace content
