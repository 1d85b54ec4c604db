/*
 * Builds the game scene's factions, streets and street furniture, registered as three separate
 * steps. The streets step creates the city object, and the dressing step finds it by name and
 * fills the same grid with lamp posts, benches and money points. Positions come from StreetCentre,
 * so they follow the grid constants. Lamp posts are also entered in a LOD list that the helper and
 * its manager share.
 */
#include <string>
#include <vector>

#include "city/activities/custom_lod_helper.h"
#include "city/activities/custom_lod_manager.h"
#include "city/activities/double_render_lod.h"
#include "city/factions/factions_manager.h"
#include "city/factions/relation_manager.h"
#include "city/traffic/traffic_manager.h"
#include "content/scenes/city_layout.h"
#include "content/scenes/city_road_maps.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_parts.h"
#include "core/scenes/constants.h"
#include "core/world/object_respawner.h"
#include "core/world/pseudo_dynamic_object.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "player/world/entity_manager.h"

namespace content {
namespace {

using game::core::Constants;

// The factions manager with the authored relation tables; the entity registry is made with it.
void BuildFactions(engine::Scene&) {
    engine::World& world = engine::World::Current();
    auto table = world.resources.LoadJson("Tables/Factions");
    // If the table cannot be loaded, the manager gets an empty RelationManager, so
    // m_RelationManager is never null on that path.
    auto relations = table ? game::city::RelationManager::FromTable(*table, "Tables/Factions")
                           : std::make_shared<game::city::RelationManager>();
    engine::GameObject::Create("FactionsManager").AddComponentWith<game::city::FactionsManager>([&](auto& m) {
        m.m_RelationManager = relations;
    });
    game::player::EntityManager::Instance();
}

void BuildStreets(engine::Scene&) {
    // BuildCityLayout looks the city up by name and uses this object as its root.
    engine::GameObject::Create(kCity);
    BuildCityLayout();
}

// Creates an empty object at a position local to the parent. Props, lamp renderers, pickup points
// and the LOD holder all start here.
engine::GameObject& Placed(const std::string& name, engine::Transform& parent, engine::Vector3 position) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.GetTransform().SetParent(&parent, false);
    g.GetTransform().SetLocalPosition(position);
    return g;
}

// A prop that stands as a kinematic body until something hits it hard enough.
engine::GameObject& Prop(const std::string& name, engine::Transform& parent, engine::Vector3 position,
                         engine::Vector3 size, int mass, float stayImpulse) {
    engine::GameObject& g = Placed(name, parent, position);
    g.SetLayer(std::max(0, engine::LayerMask::NameToLayer("SmallDynamic")));
    auto& box = g.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    // Raised by half the height so that the given position is the foot of the prop: a post 5 high
    // has its box centred at 2.5 and stands on the ground.
    box.SetCenter({0, size.y / 2, 0});
    g.AddComponent<engine::Rigidbody>();
    game::core::PdoConfiguration* config = PropConfiguration(engine::World::Current()).get();
    g.AddComponentWith<game::core::PseudoDynamicObject>([&](game::core::PseudoDynamicObject& p) {
        p.bodyMass = mass;
        p.StayImpulse = stayImpulse;
        p.m_Config = config;
    });
    return g;
}

// A lamp post's lamp is drawn only while the main camera sees the post, the far model never.
game::city::DoubleRenderLod& LampLod(engine::GameObject& post) {
    auto& lod = post.AddComponent<game::city::DoubleRenderLod>();
    // The sphere is centred halfway up the post and reaches from -0.5 to 5.5, which encloses the
    // whole post of height 5. A taller prop would need both values changed.
    lod.cullingOffset = {0, 2.5f, 0};
    lod.cullingRadius = 3;
    auto& lamp = Placed("Lamp", post.GetTransform(), {0, 5, 0}).AddComponent<engine::MeshRenderer>();
    lamp.mesh = "LampPostLamp";
    auto& far = Placed("LampFar", post.GetTransform(), {0, 5, 0}).AddComponent<engine::MeshRenderer>();
    far.mesh = "LampPostLampFar";
    // Both renderers must exist before they are linked here, as the LOD switches the very
    // components made above.
    lod.nearLod.Reset(&lamp);
    lod.farLod.Reset(&far);
    return lod;
}

// Lamp posts along the north-south streets, benches along the east-west ones, and money on
// every other crossing, all on the pavements of the generated grid.
void BuildStreetDressing(engine::Scene&) {
    engine::GameObject* city = engine::GameObject::Find(kCity);
    // Without the streets step there is no parent for the props, so nothing is placed.
    if (city == nullptr) return;
    engine::Transform& root = city->GetTransform();
    engine::GameObject& lodObjects = Placed("CityLods", root, {0, 0, 0});
    auto& lods = lodObjects.AddComponent<game::city::CustomLodHelper>();
    // The manager is tied to the helper while its list is still empty; the lamp loop below fills
    // it.
    lodObjects.AddComponent<game::city::CustomLodManager>().lodHelper.Reset(&lods);
    // Distance from a street's centre line to the props: 16 / 2 - 2 = 6, two units inside the
    // street's edge.
    const float pavement = CityStreetWidth / 2 - 2;
    // Half the distance between two crossings, 28, which puts a prop beside the middle of a block.
    const float midBlock = (CityBlockSize + CityStreetWidth) / 2;
    // Streets 1 to 5 get posts, the two outer streets none. With six blocks along each street that
    // makes 30 posts. LampPost_1_0 stands at x = -112 + 6 = -106 and z = -168 + 28 = -140.
    for (int i = 1; i < CityBlocks; ++i) {
        for (int j = 0; j < CityBlocks; ++j) {
            const engine::Vector3 at{StreetCentre(i) + pavement, 0, StreetCentre(j) + midBlock};
            engine::GameObject& post =
                Prop("LampPost_" + std::to_string(i) + "_" + std::to_string(j), root, at, {0.4f, 5, 0.4f}, 120, 4000);
            // Registers the lamp with the helper; a post left out here would not be in the list
            // its manager works from.
            lods.Entities.emplace_back(&LampLod(post));
        }
    }
    for (int j = 1; j < CityBlocks; ++j) {
        for (int i = 0; i < CityBlocks; ++i) {
            // Keeps the places whose numbers add up to an even sum, a checkerboard of 15 benches
            // out of 30. Bench_1_1 lands at x = -112 + 28 = -84 and z = -112 - 6 = -118, on the
            // south side of its street.
            if ((i + j) % 2 != 0) continue;
            const engine::Vector3 at{StreetCentre(i) + midBlock, 0, StreetCentre(j) - pavement};
            Prop("Bench_" + std::to_string(i) + "_" + std::to_string(j), root, at, {2, 1, 0.6f}, 60, 2500);
        }
    }
    for (int i = 1; i < CityBlocks; ++i) {
        for (int j = 1; j < CityBlocks; ++j) {
            // The same checkerboard over the 25 inner crossings leaves 13 points. The first,
            // PickupPoint_1_1, is at the crossing's centre, (-112, 0.5, -112).
            if ((i + j) % 2 != 0) continue;
            Placed("PickupPoint_" + std::to_string(i) + "_" + std::to_string(j), root,
                   {StreetCentre(i), 0.5f, StreetCentre(j)})
                .AddComponentWith<game::core::ObjectRespawner>([](game::core::ObjectRespawner& r) {
                    r.ObjectPrefab = {kMoneyPickupTemplate};
                    r.ObjectType = game::core::RespawnedObjectType::Pickup;
                    r.RespawnTime = 60;
                });
        }
    }
}

}  // namespace

void RegisterCityParts(SceneParts& parts) {
    const std::string game = Constants::SceneName(Constants::Scenes::Game);
    parts.Add(game, PartOrder::Factions, "factions", BuildFactions);
    parts.Add(game, PartOrder::City, "streets", BuildStreets);
    // Must run after the streets step, because it only looks for the city and does not create it.
    parts.Add(game, PartOrder::Dressing, "street dressing", BuildStreetDressing);
}

}  // namespace content
