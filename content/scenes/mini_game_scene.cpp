#include "content/scenes/core_scenes.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace content {

void RegisterMiniGameScene(engine::World& world) {
    world.scenes.Register(game::core::Constants::SceneName(game::core::Constants::Scenes::VuvuzoRazuder),
                          [](engine::Scene&) { engine::GameObject::Create("VuvuzoRazuder"); });
}

}  // namespace content
