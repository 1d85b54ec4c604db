#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::items_shop {
class GameItemAmmo;
}

namespace game::combat {

// The reserve of one ammunition type, shared by every gun of that type; its count is the owned
// count of the type's ammunition item in the shop's money table.
class JointAmmoContainer : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    virtual int32_t GetAmmoCount() const { return ammoCount; }
    int32_t AmmoCount() const { return GetAmmoCount(); }
    void SetAmmoCount(int32_t value) { ammoCount = value; }
    // Stores the count as the item's owned count.
    void SaveAmmo();
    // Loads the stored count (0 when absent) and refreshes the HUD when the gun in hand uses it.
    void UpdateAmmo();

    engine::Ref<items_shop::GameItemAmmo> GameItemAmmo;
    int32_t ammoCount = 0;
};

}  // namespace game::combat
