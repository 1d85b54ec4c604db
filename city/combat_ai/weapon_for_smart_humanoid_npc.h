#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::combat {
class Weapon;
}

namespace game::city {

class BaseNPC;
class SmartHumanoidWeaponController;

// A pooled set of NPC weapons: its hand placeholders go into the NPC's hands while it fights,
// and a reused set starts with the ammunition reserves it had at its first use.
class WeaponForSmartHumanoidNPC : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Into the NPC's hands; the set's weapons join the parent's list.
    void Init(BaseNPC& controlledNPC, SmartHumanoidWeaponController& parentWeaponController);
    // Out of the hands; the parent's list is emptied.
    void DeInit();
    // First use: finds the weapons and their reserves; later uses: restores the reserves.
    void WeaponsInitialize();
    // Re-parents the placeholder, keeping its local placement.
    static void MovePlaceholder(engine::GameObject* placeholder, engine::Transform* toTransform);

    engine::Ref<engine::GameObject> RightHandWeaponPlaceholder;
    engine::Ref<engine::GameObject> LeftHandWeaponPlaceholder;
    const std::vector<engine::Ref<combat::Weapon>>& WeaponsInCase() const { return weaponsInCase; }

private:
    bool weaponsFound = false;
    std::vector<engine::Ref<combat::Weapon>> weaponsInCase;
    std::vector<int> weaponsStartAmmo;
    engine::Ref<SmartHumanoidWeaponController> currentWeaponController;
};

}  // namespace game::city
