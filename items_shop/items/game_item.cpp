/*
 * Gives the item kinds their behaviour: reading stats from prefabs, matching search keys and
 * deciding whether a bonus may be bought. The weapon and vehicle Init methods read their prefabs
 * through copies under inactive holders and feed the extremes kept in one shared ItemMaxima. The
 * SameParametrWithOther overrides take their key from the front of the list through First, where
 * an empty list or a wrong type means no match rather than an error.
 */
#include "items_shop/items/game_item.h"

#include <algorithm>

#include "combat/weapons/ammo_manager.h"
#include "combat/weapons/weapon.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/transform.h"
#include "items_shop/items/game_item_skin.h"
#include "items_shop/items/game_item_vehicle.h"
#include "player/progress/player_info_manager.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::items_shop {

namespace {
// The class-wide maxima, for the World: they keep the values of the scene that computed them.
struct ItemMaxima {
    float maxDamage = 0;
    // 0 stands for no weapon seen yet; GameItemWeapon::Init replaces it with the first delay it
    // reads.
    float minAttackDelay = 0;
    float maxSpeed = 0;
    float maxAcceleration = 0;
};

ItemMaxima& Maxima() {
    return engine::Instance<ItemMaxima>::Require();
}

// The pointer form of any_cast gives null unless the stored type is exactly T, so a key stored as
// a plain Weapon* does not match const Weapon*.
template <class T>
const T* First(const GameItem::Parametrs& parametrs) {
    return parametrs.empty() ? nullptr : std::any_cast<T>(&parametrs.front());
}
}  // namespace

float& GameItemWeapon::maxDamage() {
    return Maxima().maxDamage;
}

float& GameItemWeapon::minAttackDelay() {
    return Maxima().minAttackDelay;
}

const combat::Weapon* GameItemWeapon::WeaponTemplate() const {
    // Kept after the first use because SameParametrWithOther compares addresses: the copy has to
    // stay the same object between calls.
    if (!templateCopy && Weapon.IsSet()) {
        // Made under an inactive holder, so the copy never wakes up.
        engine::GameObject& holder = engine::GameObject::Create("WeaponTemplate");
        holder.SetActive(false);
        holder.GetTransform().SetParent(&GetTransform(), false);
        if (engine::GameObject* copy = engine::Instantiate(Weapon, &holder.GetTransform())) {
            templateCopy.Reset(copy->GetComponent<combat::Weapon>());
        }
    }
    return templateCopy.Get();
}

void GameItemWeapon::Init() {
    const combat::Weapon* weapon = WeaponTemplate();
    if (weapon == nullptr) return;
    float& damage = maxDamage();
    // With the limit at 300, a weapon of 450 raises the maximum only to 300; one of 120 leaves an
    // earlier maximum of 200 alone.
    damage = std::min(std::max(damage, weapon->Damage), DamageLimit);
    float& delay = minAttackDelay();
    // Without this the starting 0 would win against any positive delay. Delays of 0.5 and then 0.2
    // take the value from 0 to 0.5 to 0.2.
    if (delay == 0) delay = weapon->AttackDelay;
    delay = std::min(delay, weapon->AttackDelay);
}

bool GameItemWeapon::SameParametrWithOther(const Parametrs& parametrs) const {
    const combat::Weapon* const* weapon = First<const combat::Weapon*>(parametrs);
    return weapon != nullptr && *weapon != nullptr && *weapon == WeaponTemplate();
}

void GameItemAmmo::Init() {
    if (combat::AmmoManager* ammo = combat::AmmoManager::Instance()) ammo->CreateContainer(this);
}

bool GameItemAmmo::SameParametrWithOther(const Parametrs& parametrs) const {
    const combat::AmmoTypes* type = First<combat::AmmoTypes>(parametrs);
    return type != nullptr && *type == AmmoType;
}

bool GameItemPack::SameParametrWithOther(const Parametrs& parametrs) const {
    const auto* const* list = First<const std::vector<engine::Ref<GameItem>>*>(parametrs);
    // Compares addresses: another vector holding the same items is no match.
    return list != nullptr && *list == &PackedItems;
}

bool GameItemBonus::CanBeBought() const {
    const player::PlayerInfoManager* wallet = player::PlayerInfoManager::Instance();
    switch (BonusType) {
        case BonusTypes::Money: {
            if (wallet == nullptr) return false;
            // Summed in 64 bits, since 2,000,000,000 held plus a bonus of 500,000,000 would not
            // fit in 32.
            const int64_t after = static_cast<int64_t>(player::PlayerInfoManager::Money()) + BonusValue;
            return wallet->GetMaxValue(player::PlayerInfoType::Money) >= after;
        }
        case BonusTypes::VIP:
            // With a BonusValue of 3 it can be bought at level 2 but not at level 3.
            return player::PlayerInfoManager::VipLevel() < BonusValue;
        case BonusTypes::WeaponSlot:
        case BonusTypes::EXP:
            return true;
    }
    return true;
}

bool GameItemBonus::SameParametrWithOther(const Parametrs& parametrs) const {
    const BonusTypes* type = First<BonusTypes>(parametrs);
    if (type == nullptr) return false;
    // (Money, 500) matches only a money bonus of 500, while (Money) alone matches any amount. A
    // second entry that is not an int32_t fails the match.
    if (parametrs.size() == 2) {
        const int32_t* value = std::any_cast<int32_t>(&parametrs[1]);
        return *type == BonusType && value != nullptr && *value == BonusValue;
    }
    return parametrs.size() == 1 && *type == BonusType;
}

bool GameItemAccessory::SameParametrWithOther(const Parametrs& parametrs) const {
    const engine::Prefab* model = First<engine::Prefab>(parametrs);
    return model != nullptr && *model == ModelPrefab;
}

float& GameItemVehicle::maxSpeed() {
    return Maxima().maxSpeed;
}

float& GameItemVehicle::maxAcceleration() {
    return Maxima().maxAcceleration;
}

void GameItemVehicle::Init() {
    if (!VehiclePrefab.IsSet()) return;
    // Read off a copy made under an inactive holder, so it never wakes up, and dropped at once.
    engine::GameObject& holder = engine::GameObject::Create("VehicleTemplate");
    holder.SetActive(false);
    if (engine::GameObject* copy = engine::Instantiate(VehiclePrefab, &holder.GetTransform())) {
        if (const auto* vehicle = copy->GetComponentInChildren<vehicles::DrivableVehicle>(true)) {
            Speed = vehicle->MaxSpeed;
            Accelation = vehicle->Acceleration;
        }
    }
    // The copy goes with its holder, so the speed and acceleration must have been read out by
    // here.
    engine::DestroyImmediate(&holder);
    // If the copy holds no DrivableVehicle, the item's existing Speed and Accelation go into the
    // maxima.
    maxSpeed() = std::max(maxSpeed(), Speed);
    maxAcceleration() = std::max(maxAcceleration(), Accelation);
}

bool GameItemVehicle::SameParametrWithOther(const Parametrs& parametrs) const {
    const engine::Prefab* vehicle = First<engine::Prefab>(parametrs);
    return vehicle != nullptr && *vehicle == VehiclePrefab;
}

}  // namespace game::items_shop
