#pragma once

namespace engine {
class World;
}

namespace content {

// The front end's loading panel: built with the menu, it survives into the city, whose scene
// switcher loads through it.
inline constexpr const char* kLoadingCanvas = "LoadingCanvas";

// "Menu": the loading panel that survives into the city, the play button's loader.
void RegisterMenuScene(engine::World& world);
// "Game": the city's core managers (game manager and master, sectors, stash, quality, camera).
void RegisterGameScene(engine::World& world);
// "PerformanceDetecting": the first-run device measurement; opens "Menu" when it concludes.
void RegisterPerformanceDetectingScene(engine::World& world);
// "VuvuzoRazuder": the wave-shooter mini-game's scene (its contents come with the mini-game).
void RegisterMiniGameScene(engine::World& world);

}  // namespace content
