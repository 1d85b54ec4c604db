#pragma once

#include <set>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"
#include "items_shop/pickups/pick_up.h"
#include "vocabulary/combat/weapon_types.h"

namespace engine {
class Transform;
}

namespace game::items_shop {

// Random only as a request.
enum class HealthPackType { Random = -1, Small = 0, Medium = 1, Large = 2 };

const char* HealthPackTypeName(HealthPackType type);

// The scene's pickups. (So far: the money, health-pack, energy and ammunition templates placed
// at points, and which pickups the player has taken.)
class PickUpManager : public engine::Behaviour {
public:
    // A health-pack template and its size.
    struct HealthPackTemplate {
        HealthPackType Type = HealthPackType::Small;
        engine::Prefab Prefab;
    };
    // An ammunition template and the type it gives.
    struct BulletsTemplate {
        combat::AmmoTypes Type = combat::AmmoTypes::mm9;
        engine::Prefab Prefab;
    };

    using Behaviour::Behaviour;

    static PickUpManager* Instance() { return engine::Instance<PickUpManager>::Get(); }
    static PickUpManager* InstanceOrNull() { return engine::Instance<PickUpManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<PickUpManager>::Exists(); }

    // Places the first money template at the point (an error and nothing without one).
    void GenerateMoneyOnPoint(engine::Vector3 point);
    // Places the health pack of the type (Random draws Small, Medium or Large) at the point (an
    // error and nothing without a template of that type).
    void GenerateHealthPackOnPoint(engine::Vector3 point, HealthPackType type);
    // Places the last energy template at the point (an error and nothing without one).
    void GenerateEnergyOnPoint(engine::Vector3 point);
    // Places the first ammunition template of the type at the point; the laser eyes drop
    // nothing, and a type without a template gives an error and nothing.
    void GenerateBulletsOnPoint(engine::Vector3 point, combat::AmmoTypes type);
    // A killed boss's random drop a few metres to its right and front: a health pack, energy,
    // money, or ammunition for the player's ranged weapon (in front of the boss), each a quarter.
    void DropItem4Boss(const engine::Transform& boss);
    // A taken pickup joins the taken set.
    void OnTakedPickup(const PickUp& pickup) { taken.insert(&pickup); }

    // Whether the pickup is in the set taken by the player.
    bool PickupWasTaked(const PickUp* pickup) const { return pickup != nullptr && taken.count(pickup) > 0; }
    // The player took the pickup (its collection step reports it before the pickup goes back).
    void AddTaken(const PickUp* pickup) { taken.insert(pickup); }
    void RemoveTaken(const PickUp* pickup) { taken.erase(pickup); }

    std::vector<engine::Prefab> MoneyPickups;
    std::vector<HealthPackTemplate> HealthPackPickups;
    std::vector<engine::Prefab> EnergyPickups;
    std::vector<BulletsTemplate> BulletsPickups;

protected:
    void Awake() override { engine::Instance<PickUpManager>::Claim(*this); }

private:
    // A pooled copy of the template at the point, unrotated; it is no longer counted as taken.
    // Nothing is placed while every copy of the kind is out.
    void PlacePickupPrefab(const engine::Prefab& prefab, engine::Vector3 point);

    std::set<const PickUp*> taken;
};

}  // namespace game::items_shop
