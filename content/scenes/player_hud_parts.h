#pragma once

namespace engine {
class Scene;
}

namespace content {

// The HUD's yes-no offer and the helpful-ad offers behind it.
void BuildOffers(engine::Scene& scene);
// The health, armour and stamina bars and the upgrade screen with its button.
void BuildStatsHud(engine::Scene& scene);
// The death screen on the HUD, the hospital, the police station and the ports along the water,
// wired to the hero's death manager; the debug kill button and cheats in development builds.
void BuildDeathScreen(engine::Scene& scene);

}  // namespace content
