#include <string>

#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_parts.h"
#include "content/scenes/street_people.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"

namespace content {
namespace {

// The city's pedestrians round the hero's start and up its street.
void BuildPeople(engine::Scene&) {
    engine::GameObject::Create("StreetPeople").AddComponent<StreetPeople>();
}

}  // namespace

void RegisterPeopleParts(SceneParts& parts) {
    const std::string game = game::core::Constants::SceneName(game::core::Constants::Scenes::Game);
    // After the traffic director, whose sidewalk map they walk.
    parts.Add(game, PartOrder::Traffic, "people", BuildPeople);
}

}  // namespace content
