#pragma once

namespace engine {
class Scene;
}

namespace content {

// The cut-scene panel on the HUD and the cut-scene manager with the entry cut-scene of the first
// metro station: the camera at a point by the entrance looking at the hero while it walks to
// the stairs, then the screen fading to black.
void BuildCutscenes(engine::Scene& scene);

}  // namespace content
