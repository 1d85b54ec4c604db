#include <iterator>
#include <string>

#include "content/prefabs/npc_prefabs.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_parts.h"
#include "content/scenes/street_people.h"
#include "core/pools/pool_manager.h"
#include "core/scenes/constants.h"
#include "core/world/object_respawner.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace content {
namespace {

// A gang member on guard down the street behind the hero's start, who goes for anyone coming
// near (walkers of the south pavement among them).
constexpr engine::Vector3 kGangGuardPost{-5, 0, 62};

// A gang's corner on the quay street east of the ports: four with pistols and fists and one
// with his fists only, who go for anyone coming near.
struct CornerGuard {
    const char* name;
    const char* prefab;
    engine::Vector3 position;
};
constexpr CornerGuard kGangCorner[] = {
    {"GangCornerGuard1", kGangBrawlerTemplate, {147, 0, 171}}, {"GangCornerGuard2", kGangGunmanTemplate, {156, 0, 173}},
    {"GangCornerGuard3", kGangGunmanTemplate, {165, 0, 170}},  {"GangCornerGuard4", kGangGunmanTemplate, {158, 0, 163}},
    {"GangCornerGuard5", kGangGunmanTemplate, {161, 0, 175}},
};

void AddGuardPost(const char* name, const char* prefab, engine::Vector3 position) {
    engine::GameObject& post = engine::GameObject::Create(name);
    post.GetTransform().SetPosition(position);
    post.AddComponentWith<game::core::ObjectRespawner>([prefab](game::core::ObjectRespawner& r) {
        r.ObjectPrefab = {prefab};
        r.ObjectType = game::core::RespawnedObjectType::Entity;
        r.SpawnGuardNpc = true;
        r.RespawnTime = 60;
    });
}

// The city's pedestrians round the hero's start and up its street, and the guards.
void BuildPeople(engine::Scene&) {
    engine::GameObject::Create("StreetPeople").AddComponent<StreetPeople>();
    AddGuardPost("GangGuardPost", kGangTemplate, kGangGuardPost);
}

// The gang's corner, built before the stash so that it switches the posts with their sector:
// each post puts its guard out when the sector comes alive.
void BuildGangCorner(engine::Scene&) {
    // A copy for each of the corner's guards, ready before their posts first ask.
    if (game::core::PoolManager* pools = game::core::PoolManager::Instance()) {
        pools->InitPoolingPrefab({kGangGunmanTemplate}, static_cast<int>(std::size(kGangCorner)));
        pools->InitPoolingPrefab({kGangBrawlerTemplate}, 1);
    }
    for (const CornerGuard& guard : kGangCorner) AddGuardPost(guard.name, guard.prefab, guard.position);
}

}  // namespace

void RegisterPeopleParts(SceneParts& parts) {
    const std::string game = game::core::Constants::SceneName(game::core::Constants::Scenes::Game);
    // After the traffic director, whose sidewalk map they walk.
    parts.Add(game, PartOrder::Traffic, "people", BuildPeople);
    parts.Add(game, PartOrder::Dressing, "gang corner", BuildGangCorner);
}

}  // namespace content
