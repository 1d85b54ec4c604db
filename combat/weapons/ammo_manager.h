#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "vocabulary/combat/weapon_types.h"

namespace game::items_shop {
class GameItemAmmo;
}

namespace game::combat {

class JointAmmoContainer;

// The scene's keeper of the player's reserves, one container per ammunition type among its
// children. Nothing is loaded before the first call of an operation.
class AmmoManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The cached manager, else the scene's one (which is then cached), else null.
    static AmmoManager* Instance();
    static AmmoManager* InstanceOrNull();
    static bool InstanceExists();

    // Once: every container below the manager joins and loads its stored count.
    void Init();
    // The first container of the type; null when there is none.
    JointAmmoContainer* GetContainer(AmmoTypes type);
    // A container for the item's type unless one exists, holding the stored count of the item
    // (one stack when none is stored).
    void CreateContainer(items_shop::GameItemAmmo* item);
    // The container of the item gains a stack; without one, one is made.
    void AddContainer(items_shop::GameItemAmmo* item);
    // One stack of the type (pickups, rewards), kept at once; the HUD follows when the gun in
    // hand uses it.
    void AddAmmo(AmmoTypes type);
    // The type's container reloads its stored count (after a purchase).
    void UpdateAmmo(AmmoTypes type);

    std::vector<engine::Ref<JointAmmoContainer>> ammoContainers;
    bool inited = false;

protected:
    // Takes the instance (the first one stays), so that a search that found none before the
    // scene had a manager does not hide this one.
    void Awake() override;

private:
    void RefreshTextFor(AmmoTypes type);
};

}  // namespace game::combat
