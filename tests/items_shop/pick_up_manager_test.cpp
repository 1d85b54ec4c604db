#include "items_shop/pickups/pick_up_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "interface/log/in_game_log_manager.h"
#include "items_shop/pickups/bullets_pickup.h"
#include "items_shop/pickups/energy_pickup.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"

namespace game::items_shop {
namespace {

using combat::AmmoTypes;

// Pools, a manager with two energy templates and a 9 mm one, the message log and the hero.
struct Shelf {
    engine::LogCapture log;
    engine::World world;
    core::PoolManager* pools = nullptr;
    PickUpManager* manager = nullptr;
    interface::InGameLogManager* messages = nullptr;
    player::Player* hero = nullptr;

    Shelf() {
        for (const char* name : {"EnergyA", "EnergyB"}) {
            world.prefabs.Register(name, [name]() -> engine::GameObject& {
                engine::GameObject& g = engine::GameObject::Create(name);
                g.AddComponent<EnergyPickup>();
                return g;
            });
        }
        world.prefabs.Register("Bullets9", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Bullets9");
            g.AddComponentWith<BulletsPickup>([](BulletsPickup& p) { p.BulletType = AmmoTypes::mm9; });
            return g;
        });
        pools = &engine::GameObject::Create("Pools").AddComponent<core::PoolManager>();
        manager = &engine::GameObject::Create("Pickups").AddComponentWith<PickUpManager>([](PickUpManager& m) {
            m.EnergyPickups = {{"EnergyA"}, {"EnergyB"}};
            m.BulletsPickups = {{AmmoTypes::mm9, {"Bullets9"}}};
        });
        messages = &engine::GameObject::Create("Log").AddComponent<interface::InGameLogManager>();
        hero = &engine::GameObject::Create("Hero").AddComponent<player::Player>();
        engine::GameObject::Create("Players").AddComponentWith<player::PlayerManager>(
            [this](player::PlayerManager& m) { m.Player = hero; });
        world.Step();
    }
    std::vector<PickUp*> Out() const {
        PickUp* items[8];
        const int count = pools->GetItemInUse(items, 8);
        return {items, items + count};
    }
    std::string TemplateOf(const PickUp* p) const { return pools->PrefabOf(&p->GetGameObject()).name; }
};

TEST(PickUpManager, EnergyIsTheLastTemplateAndAnErrorWithoutOne) {
    Shelf s;
    s.manager->GenerateEnergyOnPoint({1, 0, 2});
    ASSERT_EQ(s.Out().size(), 1u);
    EXPECT_EQ(s.TemplateOf(s.Out()[0]), "EnergyB");
    EXPECT_EQ(s.Out()[0]->GetTransform().Position(), engine::Vector3(1, 0, 2));

    s.manager->EnergyPickups.clear();
    s.manager->GenerateEnergyOnPoint({0, 0, 0});
    EXPECT_EQ(s.Out().size(), 1u);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "Energy prefab not assigned!"));
}

TEST(PickUpManager, AmmunitionByTypeNothingForTheLaserEyes) {
    struct Case {
        AmmoTypes type;
        const char* placed;
        const char* error;
    };
    for (const Case& c : {Case{AmmoTypes::mm9, "Bullets9", nullptr}, Case{AmmoTypes::LaserEyes, nullptr, nullptr},
                          Case{AmmoTypes::cal12, nullptr, "Pickup bullets for weapon cal12 not assigned!"}}) {
        Shelf s;
        s.manager->GenerateBulletsOnPoint({0, 0, 3}, c.type);
        const auto out = s.Out();
        ASSERT_EQ(out.size(), c.placed != nullptr ? 1u : 0u) << combat::AmmoTypeName(c.type);
        if (c.placed != nullptr) {
            EXPECT_EQ(s.TemplateOf(out[0]), c.placed);
        }
        EXPECT_EQ(s.log.Count(engine::LogLevel::Error), c.error != nullptr ? 1 : 0) << combat::AmmoTypeName(c.type);
        if (c.error != nullptr) {
            EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, c.error));
        }
    }
}

TEST(PickUpManager, TakenEnergyAndAmmunitionAreLoggedCountedAndPutBack) {
    Shelf s;
    player::CharacterStat& stamina = s.hero->stats.stamina;
    stamina.Max = 100;
    stamina.Current = 90;
    s.manager->GenerateEnergyOnPoint({0, 0, 0});
    s.manager->GenerateBulletsOnPoint({0, 0, 0}, AmmoTypes::mm9);
    const std::vector<PickUp*> out = s.Out();
    ASSERT_EQ(out.size(), 2u);
    for (PickUp* p : out) p->TakePickUp();
    // Held at the maximum.
    EXPECT_FLOAT_EQ(stamina.Current, 100);
    std::vector<std::string> lines = s.messages->Queued();
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"+35 enegry", "mm9 ammo"}));
    EXPECT_TRUE(s.Out().empty());
    for (PickUp* p : out) EXPECT_TRUE(s.manager->PickupWasTaked(p));
}

}  // namespace
}  // namespace game::items_shop
