/*
 * Follows a pickup from the request to the hero: the manager picks a template for a point, the
 * pool lends a copy, and taking that copy changes the hero's stats, queues a message and hands the
 * copy back. Each test builds its own fixture and judges the outcome through the pool's items in
 * use, the log and the message queue. Requests that place nothing are covered too, and the tests
 * tell an error, a warning and silence apart.
 */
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
#include "items_shop/pickups/health_pickup.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"

namespace game::items_shop {
namespace {

using combat::AmmoTypes;

// Pools, a manager with two energy templates and a 9 mm one, the message log and the hero.
struct Shelf {
    // Declared before the world, so it is built first and also catches what is logged while the
    // constructor sets up the scene.
    engine::LogCapture log;
    engine::World world;
    core::PoolManager* pools = nullptr;
    PickUpManager* manager = nullptr;
    interface::InGameLogManager* messages = nullptr;
    player::Player* hero = nullptr;

    Shelf() {
        // The factories run later than this loop, so each one copies the name; the pointer stays
        // good because it refers to a string literal.
        for (const char* name : {"EnergyA", "EnergyB"}) {
            world.prefabs.Register(name, [name]() -> engine::GameObject& {
                engine::GameObject& g = engine::GameObject::Create(name);
                g.AddComponent<EnergyPickup>();
                return g;
            });
        }
        for (const HealthPackType type : {HealthPackType::Small, HealthPackType::Medium, HealthPackType::Large}) {
            const std::string name = std::string("Health") + HealthPackTypeName(type);
            world.prefabs.Register(name, [name, type]() -> engine::GameObject& {
                engine::GameObject& g = engine::GameObject::Create(name);
                g.AddComponentWith<HealthPickup>([type](HealthPickup& p) { p.Type = type; });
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
            // Only 9 mm has an entry, and the ammunition test needs that gap: asking for cal12 has
            // to find no template.
            m.BulletsPickups = {{AmmoTypes::mm9, {"Bullets9"}}};
            m.HealthPackPickups = {{HealthPackType::Small, {"HealthSmall"}},
                                   {HealthPackType::Medium, {"HealthMedium"}},
                                   {HealthPackType::Large, {"HealthLarge"}}};
        });
        messages = &engine::GameObject::Create("Log").AddComponent<interface::InGameLogManager>();
        hero = &engine::GameObject::Create("Hero").AddComponent<player::Player>();
        engine::GameObject::Create("Players").AddComponentWith<player::PlayerManager>(
            [this](player::PlayerManager& m) { m.Player = hero; });
        // One step after the last object exists, so the components start with each other in place
        // and a test can make requests at once.
        world.Step();
    }
    // Reads at most eight items, enough for the tests that look at single pickups; the full-pool
    // test has 30 out and asks the pool's configuration for the count instead.
    std::vector<PickUp*> Out() const {
        PickUp* items[8];
        const int count = pools->GetItemInUse(items, 8);
        // The braces choose the iterator-pair constructor, because a pointer to PickUp* is no
        // PickUp* element; a count of 0 gives an empty vector.
        return {items, items + count};
    }
    // Asks the pool which template a copy came from, which the pickup's type alone could not tell:
    // EnergyA and EnergyB make the same component.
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
    // The one item still out is from the first request; the failed one added none.
    EXPECT_EQ(s.Out().size(), 1u);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "Energy prefab not assigned!"));
}

TEST(PickUpManager, AmmunitionByTypeNothingForTheLaserEyes) {
    struct Case {
        AmmoTypes type;
        const char* placed;
        const char* error;
    };
    // Three outcomes: mm9 has a template and is placed, LaserEyes places nothing and counts as no
    // error, cal12 places nothing and is reported.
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

// With every copy of a kind lying out, one more of that kind is not placed (the pool warns); the
// caller's death or drop goes on, and other kinds are still placed.
TEST(PickUpManager, AKindWhosePoolIsFullIsNotPlacedAndTheRestGoesOn) {
    Shelf s;
    // The fixture sets no limit, so the pool's own maximum of 30 applies; thirty requests use it
    // up exactly.
    for (int i = 0; i < 30; ++i) s.manager->GenerateEnergyOnPoint({static_cast<float>(i), 0, 0});
    ASSERT_EQ(s.pools->GetConfig("EnergyB")->ItemsInUse(), 30);
    s.log.Clear();
    s.manager->GenerateEnergyOnPoint({0, 0, 5});
    EXPECT_EQ(s.pools->GetConfig("EnergyB")->ItemsInUse(), 30);
    EXPECT_TRUE(
        s.log.Contains(engine::LogLevel::Warning, "PoolManager: pool, named EnergyB exceed maximum object count 30"));
    EXPECT_EQ(s.log.Count(engine::LogLevel::Error), 0);
    s.manager->GenerateBulletsOnPoint({0, 0, 5}, AmmoTypes::mm9);
    ASSERT_NE(s.pools->GetConfig("Bullets9"), nullptr);
    EXPECT_EQ(s.pools->GetConfig("Bullets9")->ItemsInUse(), 1);
}

TEST(PickUpManager, TakenEnergyAndAmmunitionAreLoggedCountedAndPutBack) {
    Shelf s;
    player::CharacterStat& stamina = s.hero->stats.stamina;
    stamina.Max = 100;
    // 35 on top of 90 would be 125, so the result is held at 100, while the message still names
    // the full 35.
    stamina.Current = 90;
    s.manager->GenerateEnergyOnPoint({0, 0, 0});
    s.manager->GenerateBulletsOnPoint({0, 0, 0}, AmmoTypes::mm9);
    // A copy of the list, because taking a pickup removes it from the pool's items in use; the
    // same pointers are asked about again after both are back.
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

// Each size gives its share of the maximum; at full health the pack stays with no message.
TEST(PickUpManager, AHealthPackGivesItsShareOfTheMaximumAndStaysAtFullHealth) {
    struct Case {
        HealthPackType type;
        float health;
        float after;
        const char* line;  // nullptr: no message, the pack stays
    };
    // The line names the percentage, not the points: Small adds 20 % of 200, so 50 becomes 90, and
    // Medium adds 80 for 130. Large would add 160 to 150 and is held at 200.
    for (const Case c :
         {Case{HealthPackType::Small, 50, 90, "+20HP"}, Case{HealthPackType::Medium, 50, 130, "+40HP"},
          Case{HealthPackType::Large, 150, 200, "+80HP"}, Case{HealthPackType::Small, 200, 200, nullptr}}) {
        SCOPED_TRACE(HealthPackTypeName(c.type));
        Shelf s;
        s.hero->Health.Setup(c.health, 200);
        s.manager->GenerateHealthPackOnPoint({0, 0, 0}, c.type);
        const std::vector<PickUp*> out = s.Out();
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(s.TemplateOf(out[0]), std::string("Health") + HealthPackTypeName(c.type));
        out[0]->TakePickUp();
        EXPECT_FLOAT_EQ(s.hero->Health.Current, c.after);
        if (c.line != nullptr) {
            EXPECT_EQ(s.messages->Queued(), (std::vector<std::string>{c.line}));
            EXPECT_TRUE(s.Out().empty());
        } else {
            EXPECT_TRUE(s.messages->Queued().empty());
            EXPECT_EQ(s.Out().size(), 1u);
        }
    }
    // A random request draws one of the three and names the request only when none is set.
    Shelf s;
    s.manager->GenerateHealthPackOnPoint({0, 0, 0}, HealthPackType::Random);
    ASSERT_EQ(s.Out().size(), 1u);
    s.manager->HealthPackPickups.clear();
    s.manager->GenerateHealthPackOnPoint({0, 0, 0}, HealthPackType::Random);
    EXPECT_EQ(s.Out().size(), 1u);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "Pickup for Helathpack type of Random not assigned!"));
}

}  // namespace
}  // namespace game::items_shop
