#include <string>

#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_assets.h"
#include "content/scenes/scene_parts.h"
#include "core/pools/pool_manager.h"
#include "core/scenes/constants.h"
#include "core/world/explosion.h"
#include "core/world/pdo_configuration.h"
#include "core/world/pdo_manager.h"
#include "core/world/sector_manager.h"
#include "core/world/stash_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "items_shop/pickups/bullets_pickup.h"
#include "items_shop/pickups/energy_pickup.h"
#include "items_shop/pickups/health_pickup.h"
#include "items_shop/pickups/pick_up.h"
#include "items_shop/pickups/pick_up_manager.h"
#include "player/body/explosion_sfx.h"
#include "player/body/hit_effects.h"

namespace content {
namespace {

using game::core::Constants;

// The health packs by size.
struct HealthPackKind {
    const char* name;
    game::items_shop::HealthPackType type;
};
constexpr HealthPackKind kHealthPacks[] = {{"HealthPackSmall", game::items_shop::HealthPackType::Small},
                                           {"HealthPackMedium", game::items_shop::HealthPackType::Medium},
                                           {"HealthPackLarge", game::items_shop::HealthPackType::Large}};

// The touch zone of a pickup.
void AddPickupTrigger(engine::GameObject& g) {
    auto& trigger = g.AddComponent<engine::SphereCollider>();
    trigger.SetRadius(0.8f);
    trigger.SetIsTrigger(true);
}

engine::GameObject& WithParticles(const char* name) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.AddComponent<engine::ParticleSystem>();
    return g;
}

// The templates the pool manager copies: the blast and its effect, the pickups, the
// positional sound objects and the ambient zones' looping sources.
void RegisterTemplates(engine::World& world) {
    auto add = [&world](const char* name, engine::PrefabBuilder builder) {
        if (!world.prefabs.Has(name)) world.prefabs.Register(name, std::move(builder));
    };
    add(kExplosionFxTemplate, []() -> engine::GameObject& { return WithParticles(kExplosionFxTemplate); });
    add(kExplosionTemplate, []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create(kExplosionTemplate);
        g.AddComponentWith<game::core::Explosion>([](game::core::Explosion& e) {
            e.AffectedLayerMask = engine::LayerMask::GetMask({"Default", "Character", "SmallDynamic", "BigDynamic"});
            e.ExplosionBlockerLayerMask = engine::LayerMask::GetMask({"SimpleStaticObject", "ComplexStaticObject"});
            e.ExplosionFxPrefab = {kExplosionFxTemplate};
        });
        return g;
    });
    add(kMoneyPickupTemplate, []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create(kMoneyPickupTemplate);
        g.AddComponent<game::items_shop::PickUp>();
        AddPickupTrigger(g);
        return g;
    });
    add(kEnergyPickupTemplate, []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create(kEnergyPickupTemplate);
        g.AddComponent<game::items_shop::EnergyPickup>();
        AddPickupTrigger(g);
        return g;
    });
    // The three sizes of health pack a hurt hero finds where people die.
    for (const HealthPackKind& kind : kHealthPacks) {
        add(kind.name, [kind]() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create(kind.name);
            g.AddComponentWith<game::items_shop::HealthPickup>(
                [kind](game::items_shop::HealthPickup& p) { p.Type = kind.type; });
            AddPickupTrigger(g);
            return g;
        });
    }
    // Every ammunition type but the laser eyes, which never drop.
    for (int32_t i = 0; i < static_cast<int32_t>(game::combat::AmmoTypes::LaserEyes); ++i) {
        const auto type = static_cast<game::combat::AmmoTypes>(i);
        const std::string name = std::string(kBulletsPickupTemplatePrefix) + game::combat::AmmoTypeName(type);
        add(name.c_str(), [name, type]() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create(name);
            g.AddComponentWith<game::items_shop::BulletsPickup>(
                [type](game::items_shop::BulletsPickup& p) { p.BulletType = type; });
            AddPickupTrigger(g);
            return g;
        });
    }
    for (const char* name : {kPointSoundTemplate, kPointSound3DTemplate, kAmbientPointTemplate}) {
        add(name, [name]() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create(name);
            auto& source = g.AddComponent<engine::AudioSource>();
            source.playOnAwake = false;
            source.loop = std::string_view(name) == kAmbientPointTemplate;
            return g;
        });
    }
}

// The pool manager with the blast pool made ahead, the effect players of hits and blasts, and
// the props' configuration.
void BuildPools(engine::Scene&) {
    engine::World& world = engine::World::Current();
    RegisterTemplates(world);
    auto& pools = engine::GameObject::Create("PoolManager").AddComponent<game::core::PoolManager>();
    pools.InitPoolingPrefab({kExplosionTemplate}, 2);
    engine::GameObject& blasts = WithParticles("ExplosionSFX");
    blasts.AddComponent<game::player::ExplosionSFX>();
    engine::GameObject& sparks = engine::GameObject::Create("SparksHitEffect");
    engine::GameObject& sparkParticles = WithParticles("Sparks");
    sparkParticles.GetTransform().SetParent(&sparks.GetTransform(), false);
    sparks.AddComponentWith<game::player::SparksHitEffect>([&](game::player::SparksHitEffect& e) {
        e.m_Particles.emplace_back(sparkParticles.GetComponent<engine::ParticleSystem>());
        e.countEmit = 6;
    });
    // What falls where people die: money (a health pack for a hurt hero), a gun's ammunition, a
    // robot's energy.
    engine::GameObject::Create("PickUpManager")
        .AddComponentWith<game::items_shop::PickUpManager>([](game::items_shop::PickUpManager& m) {
            m.MoneyPickups.push_back({kMoneyPickupTemplate});
            for (const HealthPackKind& kind : kHealthPacks) m.HealthPackPickups.push_back({kind.type, {kind.name}});
            m.EnergyPickups.push_back({kEnergyPickupTemplate});
            for (int32_t i = 0; i < static_cast<int32_t>(game::combat::AmmoTypes::LaserEyes); ++i) {
                const auto type = static_cast<game::combat::AmmoTypes>(i);
                m.BulletsPickups.push_back(
                    {type, {std::string(kBulletsPickupTemplatePrefix) + game::combat::AmmoTypeName(type)}});
            }
        });
    game::core::PdoConfiguration& props = *PropConfiguration(world);
    engine::GameObject::Create("PDOManager").AddComponentWith<game::core::PDOManager>([&](game::core::PDOManager& m) {
        m.m_PdoConfigs.push_back(&props);
    });
}

// The sector grid centred on the city (25 by 25 sectors of 40 m: the invasion's spawn points lie
// beyond one sector from the camera, and a boss must come within 50 m of the hero), and the stash
// that switches the placed props and respawn points with their sectors.
void BuildSectors(engine::Scene&) {
    engine::GameObject::Create("SectorManager")
        .AddComponentWith<game::core::SectorManager>([](game::core::SectorManager& m) {
            m.SectorSize = 40;
            m.SectorLineCount = 25;
        });
    engine::GameObject* city = engine::GameObject::Find(kCity);
    engine::GameObject& stash = engine::GameObject::Create("StashManager");
    auto& manager = stash.AddComponent<game::core::StashManager>();
    manager.RootCity = city;
    // The list the stash manages is prepared as the scene is built.
    manager.UpdateObjects();
    stash.AddComponent<game::core::StashHelper>();
}

}  // namespace

std::shared_ptr<game::core::PdoConfiguration> PropConfiguration(engine::World& world) {
    return SceneAssets::Of(world).Named<game::core::PdoConfiguration>("PdoConfiguration", [] {
        auto config = std::make_shared<game::core::PdoConfiguration>();
        config->OnEnable();
        return config;
    });
}

void RegisterWorldParts(SceneParts& parts) {
    const std::string game = Constants::SceneName(Constants::Scenes::Game);
    parts.Add(game, PartOrder::Pools, "pools", BuildPools);
    parts.Add(game, PartOrder::Sectors, "sectors and stash", BuildSectors);
}

}  // namespace content
