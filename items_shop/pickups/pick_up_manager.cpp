/*
 * Places pickups in the scene and remembers which ones the player has taken. The placing methods
 * choose a template from the public lists and pass it to PlacePickupPrefab, which takes a copy
 * from the pool. DropItem4Boss sits on top of them and picks one by a random number. A copy's
 * address stays in the taken set until that copy is placed again or removed explicitly.
 */
#include "items_shop/pickups/pick_up_manager.h"

#include <string>

#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "player/body/player_manager.h"

namespace game::items_shop {

const char* HealthPackTypeName(HealthPackType type) {
    switch (type) {
        case HealthPackType::Random:
            return "Random";
        case HealthPackType::Small:
            return "Small";
        case HealthPackType::Medium:
            return "Medium";
        case HealthPackType::Large:
            return "Large";
    }
    // Reached only by a value outside the enum, which then reads as Random.
    return "Random";
}

void PickUpManager::GenerateMoneyOnPoint(engine::Vector3 point) {
    if (MoneyPickups.empty() || !MoneyPickups.front().IsSet()) {
        engine::Log::Error("Pickup Money not assigned!");
        return;
    }
    PlacePickupPrefab(MoneyPickups.front(), point);
}

void PickUpManager::GenerateHealthPackOnPoint(engine::Vector3 point, HealthPackType type) {
    HealthPackType drawn = type;
    // The upper bound is exclusive, so the draw gives 0, 1 or 2, the values of Small, Medium and
    // Large. Changing those enum values means changing this range.
    if (drawn == HealthPackType::Random)
        drawn = static_cast<HealthPackType>(engine::World::Current().random.Range(0, 3));
    for (const HealthPackTemplate& pack : HealthPackPickups) {
        if (pack.Type == drawn && pack.Prefab.IsSet()) {
            PlacePickupPrefab(pack.Prefab, point);
            return;
        }
    }
    // Names the requested type: a Random request is logged as Random whichever size was drawn.
    engine::Log::Error(std::string("Pickup for Helathpack type of ") + HealthPackTypeName(type) + " not assigned!");
}

void PickUpManager::DropItem4Boss(const engine::Transform& boss) {
    engine::Random& random = engine::World::Current().random;
    // Both offsets are whole numbers from 3 to 14. They are drawn before the kind is chosen, so
    // each drop uses these three numbers even when the point goes unused.
    const int a = random.Range(3, 15);
    const int b = random.Range(3, 15);
    const int d = random.Range(0, 100);
    const engine::Vector3 point =
        boss.Position() + boss.Right() * static_cast<float>(a) + boss.Forward() * static_cast<float>(b);
    // The number runs from 0 to 99: 24 gives a health pack, 25 energy, 50 money and 75 ammunition.
    if (d < 25) {
        GenerateHealthPackOnPoint(point, HealthPackType::Random);
    } else if (d < 50) {
        GenerateEnergyOnPoint(point);
    } else if (d < 75) {
        GenerateMoneyOnPoint(point);
    } else {
        const player::PlayerManager* players = player::PlayerManager::Instance();
        const combat::WeaponController* weapons = players != nullptr ? players->WeaponController.Get() : nullptr;
        const combat::Weapon* weapon = weapons != nullptr ? weapons->CurrentWeapon() : nullptr;
        // Without a ranged weapon in hand this quarter of the drops gives nothing.
        if (weapon != nullptr && weapon->Archetype == combat::WeaponArchetype::Ranged)
            GenerateBulletsOnPoint(boss.Position() + boss.Forward(), weapon->AmmoType);
    }
}

void PickUpManager::GenerateEnergyOnPoint(engine::Vector3 point) {
    if (EnergyPickups.empty() || !EnergyPickups.back().IsSet()) {
        engine::Log::Error("Energy prefab not assigned!");
        return;
    }
    PlacePickupPrefab(EnergyPickups.back(), point);
}

void PickUpManager::GenerateBulletsOnPoint(engine::Vector3 point, combat::AmmoTypes type) {
    // Returns before the search, so the missing template is not logged as an error.
    if (type == combat::AmmoTypes::LaserEyes) return;
    for (const BulletsTemplate& bullets : BulletsPickups) {
        if (bullets.Type == type && bullets.Prefab.IsSet()) {
            PlacePickupPrefab(bullets.Prefab, point);
            return;
        }
    }
    engine::Log::Error(std::string("Pickup bullets for weapon ") + combat::AmmoTypeName(type) + " not assigned!");
}

void PickUpManager::PlacePickupPrefab(const engine::Prefab& prefab, engine::Vector3 point) {
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) {
        engine::Log::Error("No pool manager for pickup '" + prefab.name + "'");
        return;
    }
    // With every copy of the kind lying out, this one is not placed (the pool warns): a drop on
    // a death must not break the death.
    engine::GameObject* pickup = pools->TryGetFromPool(prefab, point, engine::Quaternion(1, 0, 0, 0));
    if (pickup == nullptr) return;
    // Pooled copies are reused at the same address, so a copy taken earlier would still count as
    // taken when it lies out again.
    if (const PickUp* kind = pickup->GetComponent<PickUp>()) taken.erase(kind);
}

}  // namespace game::items_shop
