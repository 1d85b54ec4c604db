#include <string>

#include "content/prefabs/npc_prefabs.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_parts.h"
#include "content/scenes/street_people.h"
#include "core/scenes/constants.h"
#include "core/world/object_respawner.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace content {
namespace {

// A gang member on guard down the street behind the hero's start, who goes for anyone coming
// near (walkers of the south pavement among them).
constexpr engine::Vector3 kGangGuardPost{-5, 0, 62};

// The city's pedestrians round the hero's start and up its street, and the guard.
void BuildPeople(engine::Scene&) {
    engine::GameObject::Create("StreetPeople").AddComponent<StreetPeople>();
    engine::GameObject& post = engine::GameObject::Create("GangGuardPost");
    post.GetTransform().SetPosition(kGangGuardPost);
    post.AddComponentWith<game::core::ObjectRespawner>([](game::core::ObjectRespawner& r) {
        r.ObjectPrefab = {kGangTemplate};
        r.ObjectType = game::core::RespawnedObjectType::Entity;
        r.SpawnGuardNpc = true;
        r.RespawnTime = 60;
    });
}

}  // namespace

void RegisterPeopleParts(SceneParts& parts) {
    const std::string game = game::core::Constants::SceneName(game::core::Constants::Scenes::Game);
    // After the traffic director, whose sidewalk map they walk.
    parts.Add(game, PartOrder::Traffic, "people", BuildPeople);
}

}  // namespace content
