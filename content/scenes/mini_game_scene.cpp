#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_parts.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace content {

void RegisterMiniGameParts(SceneParts& parts) {
    parts.Add(game::core::Constants::SceneName(game::core::Constants::Scenes::VuvuzoRazuder), PartOrder::Managers,
              "mini-game", [](engine::Scene&) { engine::GameObject::Create("VuvuzoRazuder"); });
}

}  // namespace content
